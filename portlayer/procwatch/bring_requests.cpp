// bring_requests.cpp - requests to bring windows to the front, as a named event per process id
#include "bring_requests.h"

#include "procwatch/bring_to_top.h"

#include "process_files.h"

#include "namedsync/namedevent.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Named objects are private to the user, so only the user's own processes can ask.
std::string RequestEventName(int pid) {
  return "procwatch.bring-to-top." + std::to_string(pid);
}

// The watcher of this process: it waits on its own request event until the process ends.
struct Watcher {
  namedsync::NamedEvent requests;
  std::thread thread;
  std::atomic<bool> stopping{false};
  int process = 0;  // a child forked from it has no watcher thread
};

Watcher*& OwnWatcher() {
  static Watcher* watcher = nullptr;
  return watcher;
}

void StopWatcherAtExit() {
  Watcher* watcher = OwnWatcher();
  if (watcher->process != OwnProcessId()) return;
  watcher->stopping = true;
  watcher->requests.Set();
  watcher->thread.join();
  watcher->requests.Close();
  delete watcher;
  OwnWatcher() = nullptr;
}

}  // namespace

void AskToBringWindowsToTop(int pid) {
  namedsync::NamedEvent requests;
  bool existed = false;
  // An event this call had to make has nobody listening; closing it removes it again.
  if (requests.Open(RequestEventName(pid), &existed) == namedsync::kOk && existed) requests.Set();
  requests.Close();
}

bool ListenForBringWindowsToTop(void (*bring)()) {
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  if (OwnWatcher()) return true;
  auto* watcher = new Watcher;
  watcher->process = OwnProcessId();
  if (watcher->requests.Open(RequestEventName(OwnProcessId())) != namedsync::kOk) {
    delete watcher;
    return false;
  }
  watcher->thread = std::thread([watcher, bring] {
    while (watcher->requests.Wait(0) == namedsync::kOk && !watcher->stopping) bring();
  });
  OwnWatcher() = watcher;
  std::atexit(StopWatcherAtExit);
  return true;
}
