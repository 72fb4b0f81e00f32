// wakeups.cpp - named semaphores kept as local ids
#include "wakeups.h"

#include "bridgeprocess.h"
#include "d488records.h"
#include "inetos/inetos.h"

#include <unistd.h>

namespace lanbridge {
namespace {

std::string NameOf(const char* kind, std::uint32_t pid, std::int32_t offset) {
  return std::string("D488.") + kind + "." + std::to_string(pid) + "." + std::to_string(offset);
}

}  // namespace

std::string WaiterSemaphoreName(const D488Waiter* waiter) { return NameOf("waiter", waiter->pid, OffsetOf(waiter)); }
std::string EventSemaphoreName(const D488Session* session) {
  return NameOf("events", session->pid, OffsetOf(session));
}

std::uint32_t OpenSemaphore(const std::string& name, long maximum) {
  int status = 0;
  return LocalId(inet_createSemaphore(0, maximum, name.c_str(), &status));
}

void CloseSemaphore(std::uint32_t id) {
  if (InetSemaphore* semaphore = Local<InetSemaphore>(id); semaphore != nullptr) inet_closeSemaphore(semaphore);
  ForgetLocalId(id);
}

int WaitSemaphore(std::uint32_t id, long timeoutMs) {
  InetSemaphore* semaphore = Local<InetSemaphore>(id);
  return semaphore == nullptr ? 17 : inet_waitSemaphore(semaphore, timeoutMs);
}

void WakeSemaphore(std::uint32_t pid, std::uint32_t id, const std::string& name, long maximum) {
  if (pid == static_cast<std::uint32_t>(getpid())) {
    inet_releaseSemaphore(Local<InetSemaphore>(id), 1);
    return;
  }
  int status = 0;
  InetSemaphore* semaphore = inet_createSemaphore(0, maximum, name.c_str(), &status);
  inet_releaseSemaphore(semaphore, 1);
  if (semaphore != nullptr) inet_closeSemaphore(semaphore);
}

void ReleaseSemaphoreName(const std::string& name, long maximum) {
  int status = 0;
  if (InetSemaphore* semaphore = inet_createSemaphore(0, maximum, name.c_str(), &status); semaphore != nullptr) {
    inet_closeSemaphore(semaphore);
  }
}

}  // namespace lanbridge
