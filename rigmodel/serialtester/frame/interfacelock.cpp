// interfacelock.cpp - the client-held firmware session of SYSTem:INTerface:LOCK
#include "serialtester/frame/interfacelock.h"

#include "basetypes/mutex.h"

void LumiInterfaceLock::Take(int client) {
  session_.Get();
  std::lock_guard<std::mutex> hold(guard_);
  client_ = client;
  thread_ = std::this_thread::get_id();
  ++depth_;
}

void LumiInterfaceLock::Give() {
  {
    std::lock_guard<std::mutex> hold(guard_);
    if (depth_ == 0 || thread_ != std::this_thread::get_id()) return;
    --depth_;
    session_.Release();
  }
  freed_.notify_all();
}

void LumiInterfaceLock::ClientGone(int client) {
  {
    std::lock_guard<std::mutex> hold(guard_);
    if (depth_ == 0 || client_ != client || thread_ != std::this_thread::get_id()) return;
    for (; depth_ > 0; --depth_) session_.Release();
  }
  freed_.notify_all();
}

bool LumiInterfaceLock::HeldByOther(int client) {
  std::lock_guard<std::mutex> hold(guard_);
  return depth_ > 0 && client_ != client;
}

void LumiInterfaceLock::WaitUntilFreeFor(int client) {
  std::unique_lock<std::mutex> hold(guard_);
  freed_.wait(hold, [&] { return depth_ == 0 || client_ == client; });
}
