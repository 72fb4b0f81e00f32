// plotmutex.cpp - the process's table of named plot locks and one holder's nested count
#include <chrono>
#include <map>
#include <utility>

#include "irisgauge/qzEYEPlotMutex.h"

namespace {

// One mutex per name for the life of the process, as a named system mutex would be.
std::shared_ptr<std::timed_mutex> NamedMutex(const std::string& name) {
  static std::mutex tableLock;
  static std::map<std::string, std::shared_ptr<std::timed_mutex>> table;
  std::lock_guard<std::mutex> hold(tableLock);
  std::shared_ptr<std::timed_mutex>& mutex = table[name];
  if (!mutex) mutex = std::make_shared<std::timed_mutex>();
  return mutex;
}

}  // namespace

CqzEYEPlotMutex::CqzEYEPlotMutex(std::string name, bool createOwned) : name_(std::move(name)) {
  if (!createOwned) return;
  mutex_ = NamedMutex(name_);
  mutex_->lock();
  count_ = 1;
}

CqzEYEPlotMutex::~CqzEYEPlotMutex() {
  if (count_ > 0) mutex_->unlock();
}

bool CqzEYEPlotMutex::Lock(std::uint32_t milliseconds) {
  if (count_ != 0) return ++count_, true;
  if (!mutex_) mutex_ = NamedMutex(name_);
  if (milliseconds == kInfinite) {
    mutex_->lock();
  } else if (!mutex_->try_lock_for(std::chrono::milliseconds(milliseconds))) {
    return false;
  }
  count_ = 1;
  return true;
}

bool CqzEYEPlotMutex::Unlock() {
  if (count_ >= 2) return --count_, true;
  if (count_ != 1 || !mutex_) return false;
  mutex_->unlock();
  count_ = 0;
  return true;
}
