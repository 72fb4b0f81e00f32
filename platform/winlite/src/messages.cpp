// messages.cpp - sending, posting and getting messages; timers on the backend's clock
#include <algorithm>
#include <chrono>
#include <utility>

#include "core.h"
#include "display/backend.h"
#include "display/services.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace {

using core::Sent;
using core::ThreadQueue;

std::int64_t Now() { return Backend().GetClock().NowMs(); }

// Runs the first message another thread sent to this one; false when none waits.
bool HandleOneSent(ThreadQueue& queue) {
  std::shared_ptr<Sent> item;
  {
    std::lock_guard<std::mutex> hold(queue.lock);
    if (queue.sent.empty()) return false;
    item = std::move(queue.sent.front());
    queue.sent.pop_front();
  }
  LRESULT result = 0;
  if (item->work)
    item->work();
  else
    result = CallWindowProc(item->msg.hwnd, item->msg.message, item->msg.wParam, item->msg.lParam);
  {
    std::lock_guard<std::mutex> hold(item->replyTo->lock);
    item->result = result;
    item->done = true;
  }
  item->replyTo->changed.notify_all();
  return true;
}

// Queues the item among what is sent to the thread and wakes the thread; the item's reply
// goes to replyTo (null: to the thread itself, when nobody waits for it).
void HandOver(std::thread::id thread, const std::shared_ptr<Sent>& item, std::shared_ptr<ThreadQueue> replyTo) {
  std::shared_ptr<ThreadQueue> target = core::QueueOf(thread);
  item->replyTo = replyTo ? std::move(replyTo) : target;
  {
    std::lock_guard<std::mutex> hold(target->lock);
    target->sent.push_back(item);
  }
  core::Wake(thread, *target);
}

// Hands the item to the thread's queue and handles what is sent to this thread until the
// item is done; gives up when the window it is meant for has gone.
LRESULT SendAcross(std::thread::id thread, HWND hwnd, const std::shared_ptr<Sent>& item) {
  ThreadQueue& own = core::OwnQueue();
  HandOver(thread, item, core::QueueOf(std::this_thread::get_id()));
  for (;;) {
    {
      std::unique_lock<std::mutex> hold(own.lock);
      own.changed.wait_for(hold, std::chrono::milliseconds(100),
                           [&] { return item->done || !own.sent.empty(); });
      if (item->done) return item->result;
    }
    if (!HandleOneSent(own) && hwnd && !IsWindow(hwnd)) return 0;
  }
}

std::thread::id ThreadOf(HWND hwnd, bool& found) {
  core::Registry& reg = core::Reg();
  std::lock_guard<std::mutex> hold(reg.lock);
  const auto w = reg.windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
  found = w != reg.windows.end();
  return found ? w->second->thread : std::thread::id();
}

bool TakeDueTimer(ThreadQueue& queue, MSG& msg) {
  if (queue.timers.empty()) return false;
  const std::int64_t now = Now();
  for (core::Timer& timer : queue.timers) {
    if (timer.due > now) continue;
    timer.due = now + timer.period;
    msg = {timer.hwnd, WM_TIMER, timer.id, 0};
    return true;
  }
  return false;
}

std::int64_t NextTimerDue(const ThreadQueue& queue) {
  std::int64_t due = -1;
  for (const core::Timer& timer : queue.timers) due = due < 0 ? timer.due : std::min(due, timer.due);
  return due;
}

// The character of the letter key taken last, which comes right after its key-down.
bool TakeTyped(ThreadQueue& queue, MSG& msg) {
  if (!queue.typedPending) return false;
  queue.typedPending = false;
  msg = queue.typedChar;
  return true;
}

bool TakePosted(ThreadQueue& queue, MSG& msg) {
  std::lock_guard<std::mutex> hold(queue.lock);
  if (!queue.posted.empty()) {
    msg = queue.posted.front();
    queue.posted.pop_front();
    return true;
  }
  if (!queue.quit) return false;
  queue.quit = false;
  msg = {nullptr, WM_QUIT, WPARAM(queue.quitCode), 0};
  return true;
}

bool IsGuiThread() { return core::Reg().guiThread == std::this_thread::get_id(); }

// The next message; waits for one when wait is set, else false when none is there.
bool Next(MSG& msg, bool wait) {
  ThreadQueue& queue = core::OwnQueue();
  for (;;) {
    if (HandleOneSent(queue)) continue;
    if (TakeTyped(queue, msg)) return true;
    if (TakePosted(queue, msg)) return true;
    display::InputEvent input;
    const bool gui = IsGuiThread() && core::Reg().backend;
    if (gui && Backend().Pump().Wait(Now(), input) == display::WaitResult::Event) {
      if (core::TranslateInput(input, msg)) return true;
      continue;
    }
    if (TakeDueTimer(queue, msg)) return true;
    if (core::PaintDirty()) continue;
    if (!wait) return false;
    const std::int64_t due = NextTimerDue(queue);
    if (gui) {
      const display::WaitResult result = Backend().Pump().Wait(due, input);
      if (result == display::WaitResult::Event) {
        if (core::TranslateInput(input, msg)) return true;
        continue;
      }
      if (result != display::WaitResult::Idle) continue;
    }
    std::unique_lock<std::mutex> hold(queue.lock);
    const auto ready = [&] { return !queue.sent.empty() || !queue.posted.empty() || queue.quit; };
    if (due < 0)
      queue.changed.wait(hold, ready);
    else
      queue.changed.wait_for(hold, std::chrono::milliseconds(std::max<std::int64_t>(due - Now(), 0)), ready);
  }
}

}  // namespace

LRESULT CallWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  core::Window* w = core::Find(hwnd);
  if (!w || !w->proc) return 0;
  core::ShowSpy({hwnd, message, wParam, lParam});
  return w->proc(hwnd, message, wParam, lParam);
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  bool found = false;
  const std::thread::id thread = ThreadOf(hwnd, found);
  if (!found) return 0;
  if (thread == std::this_thread::get_id()) return CallWindowProc(hwnd, message, wParam, lParam);
  auto item = std::make_shared<Sent>();
  item->msg = {hwnd, message, wParam, lParam};
  return SendAcross(thread, hwnd, item);
}

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  bool found = false;
  const std::thread::id thread = ThreadOf(hwnd, found);
  if (!found) return false;
  std::shared_ptr<ThreadQueue> queue = core::QueueOf(thread);
  {
    std::lock_guard<std::mutex> hold(queue->lock);
    queue->posted.push_back({hwnd, message, wParam, lParam});
  }
  core::Wake(thread, *queue);
  return true;
}

void PostQuitMessage(int exitCode) {
  ThreadQueue& queue = core::OwnQueue();
  std::lock_guard<std::mutex> hold(queue.lock);
  queue.quit = true;
  queue.quitCode = exitCode;
}

bool GetMessage(MSG& msg) {
  Next(msg, true);
  return msg.message != WM_QUIT;
}

bool PeekMessage(MSG& msg, bool remove) {
  if (!Next(msg, false)) return false;
  if (!remove) {
    // Back to the front of the queue, where the next look finds it first.
    ThreadQueue& queue = core::OwnQueue();
    std::lock_guard<std::mutex> hold(queue.lock);
    if (msg.message == WM_QUIT)
      queue.quit = true;
    else
      queue.posted.push_front(msg);
  }
  return true;
}

LRESULT DispatchMessage(const MSG& msg) {
  // A window paints only in the paint pass, which gives it its context: a posted paint request
  // (another thread's) marks it for that pass.
  if (msg.message == WM_PAINT) {
    InvalidateRect(msg.hwnd);
    return 0;
  }
  return CallWindowProc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

void ProcessPending() {
  MSG msg;
  while (PeekMessage(msg)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(int(msg.wParam));
      return;
    }
    if (!TranslateDialogMessage(msg)) DispatchMessage(msg);
  }
}

void RunOnThread(std::thread::id thread, const std::function<void()>& work) {
  if (thread == std::this_thread::get_id()) return work();
  auto item = std::make_shared<Sent>();
  item->work = work;
  SendAcross(thread, nullptr, item);
}

void PostToThread(std::thread::id thread, const std::function<void()>& work) {
  auto item = std::make_shared<Sent>();
  item->work = work;
  HandOver(thread, item, nullptr);
}

void SetTimer(HWND hwnd, std::uintptr_t id, int periodMs) {
  KillTimer(hwnd, id);
  core::OwnQueue().timers.push_back({hwnd, id, std::max(periodMs, 1), Now() + std::max(periodMs, 1)});
}

void KillTimer(HWND hwnd, std::uintptr_t id) {
  std::erase_if(core::OwnQueue().timers, [&](const core::Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

}  // namespace winlite
