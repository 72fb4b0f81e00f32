// threads.cpp - threads with a priority, and sleeping
#include "inetos/inetos.h"

#include "inetos/drivercodes.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <new>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// Nice levels for one step of priority.
constexpr int kNiceStep = 5;

// What the handle and the running thread share: the handle may be closed first.
struct ThreadState {
  void (*procedure)(void*) = nullptr;
  void* argument = nullptr;
  int priority = 0;
  std::atomic<bool> running{true};
};

void SetOwnPriority(int priority) {
  if (priority == 0) return;
  const int nice = getpriority(PRIO_PROCESS, 0) - priority * kNiceStep;
  // Refused without the right to raise a priority; the thread then runs at normal priority.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
}

}  // namespace

struct InetThread {
  std::shared_ptr<ThreadState> state;
};

InetThread* inet_createThread(void (*procedure)(void*), void* argument, int priority, unsigned) {
  if (procedure == nullptr) return nullptr;
  InetThread* thread = new (std::nothrow) InetThread;
  if (thread == nullptr) return nullptr;
  try {
    thread->state = std::make_shared<ThreadState>();
    thread->state->procedure = procedure;
    thread->state->argument = argument;
    thread->state->priority = priority;
    std::thread([state = thread->state] {
      SetOwnPriority(state->priority);
      state->procedure(state->argument);
      state->running = false;
    }).detach();
  } catch (const std::exception&) {
    delete thread;
    return nullptr;
  }
  return thread;
}

int inet_threadRunning(InetThread* thread) {
  return thread != nullptr && thread->state->running ? 1 : 0;
}

int inet_closeThreadHandle(InetThread* thread) {
  if (thread == nullptr) return DRV_IO_ERROR;
  delete thread;
  return DRV_OK;
}

void inet_sleep(long milliseconds) {
  if (milliseconds > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return;
  }
  for (;;) pause();
}
