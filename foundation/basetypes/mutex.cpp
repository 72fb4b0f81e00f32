// mutex.cpp - recursive lock on the standard library
#include "basetypes/mutex.h"

#include <mutex>

struct MutexHandle {
  std::recursive_mutex lock;
};

Mutex::Mutex() : handle_(new MutexHandle) {}

Mutex::~Mutex() { delete handle_; }

void Mutex::Get() { handle_->lock.lock(); }

void Mutex::Release() { handle_->lock.unlock(); }
