// registry.cpp - binding to the backend, window classes, the handle table and thread queues
#include <stdexcept>

#include "core.h"
#include "display/backend.h"
#include "display/services.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace core {

Registry& Reg() {
  static Registry registry;
  return registry;
}

Window* Find(HWND hwnd) {
  Registry& reg = Reg();
  std::lock_guard<std::mutex> hold(reg.lock);
  const auto found = reg.windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return found == reg.windows.end() ? nullptr : found->second.get();
}

std::shared_ptr<ThreadQueue> QueueOf(std::thread::id thread) {
  Registry& reg = Reg();
  std::lock_guard<std::mutex> hold(reg.lock);
  std::shared_ptr<ThreadQueue>& queue = reg.queues[thread];
  if (!queue) queue = std::make_shared<ThreadQueue>();
  return queue;
}

ThreadQueue& OwnQueue() {
  // Kept by the thread, so that its queue outlives the registry's entry.
  thread_local std::shared_ptr<ThreadQueue> own = QueueOf(std::this_thread::get_id());
  return *own;
}

void Wake(std::thread::id thread, ThreadQueue& queue) {
  queue.changed.notify_all();
  Registry& reg = Reg();
  if (thread == reg.guiThread && reg.backend) reg.backend->Pump().Wake();
}

}  // namespace core

void Startup(display::Backend& backend) {
  core::Registry& reg = core::Reg();
  {
    std::lock_guard<std::mutex> hold(reg.lock);
    reg.backend = &backend;
    reg.guiThread = std::this_thread::get_id();
  }
  core::RegisterControls();
}

void Shutdown() {
  for (HWND hwnd : TopLevelWindows()) DestroyWindow(hwnd);
  core::Registry& reg = core::Reg();
  // Made before the lock: a thread's first use of its queue takes the registry's lock itself.
  core::ThreadQueue& own = core::OwnQueue();
  std::lock_guard<std::mutex> hold(reg.lock);
  reg.windows.clear();
  reg.classes.clear();
  reg.backend = nullptr;
  reg.focus = reg.capture = nullptr;
  reg.guiThread = {};
  reg.fileDialogAsked = false;
  reg.firstInitialFolder.clear();
  reg.lastFileFolder.clear();
  own.posted.clear();
  own.timers.clear();
  own.quit = false;
}

display::Backend& Backend() {
  display::Backend* backend = core::Reg().backend;
  if (!backend) throw std::logic_error("winlite: no backend (Startup was not called)");
  return *backend;
}

std::thread::id GuiThread() {
  core::Registry& reg = core::Reg();
  std::lock_guard<std::mutex> hold(reg.lock);
  return reg.guiThread;
}

bool RegisterClass(const WNDCLASS& cls) {
  core::Registry& reg = core::Reg();
  std::lock_guard<std::mutex> hold(reg.lock);
  return reg.classes.emplace(cls.name, cls).second;
}

}  // namespace winlite
