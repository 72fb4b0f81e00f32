// messagespy.cpp - the one spy on the messages of window procedures
#include "winlite/messagespy.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "core.h"

namespace winlite {

namespace {

std::mutex spyLock;
MessageSpy spy;
// Spares every message the lock while no spy is installed.
std::atomic<bool> watching{false};

}  // namespace

MessageSpy SetMessageSpy(MessageSpy replacement) {
  std::lock_guard<std::mutex> hold(spyLock);
  std::swap(spy, replacement);
  watching = static_cast<bool>(spy);
  return replacement;
}

namespace core {

void ShowSpy(const MSG& msg) {
  if (!watching) return;
  MessageSpy current;
  {
    std::lock_guard<std::mutex> hold(spyLock);
    current = spy;
  }
  if (current) current(msg);
}

}  // namespace core

}  // namespace winlite
