// threaded_io.cpp - routing module operations by path kind: transport, offline module or nothing
#include "threaded_io.h"

#include "io_lock.h"
#include "transport_holder.h"
#include "portlayer/acc_dll.h"

#include <cstdint>
#include <cstring>

namespace {

accDLL& Transport() {
  return TransportHolder::Instance().Current();
}

void StoreZeroWord(int direction, void* data) {
  if (direction != 1 || !data) return;
  const std::uint32_t zero = 0;
  std::memcpy(data, &zero, sizeof zero);
}

}  // namespace

int ThreadedIO::Open(IoPathToken token, void*& handle, const char* interface, unsigned long address,
                     ModeA24& mode, const char** message) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().Open(handle, interface, address, mode, message);
  }
  if (token == IoPathOffline) {
    static std::uintptr_t nextOfflineHandle = 1;
    IoLockGuard lock;
    handle = reinterpret_cast<void*>(nextOfflineHandle++);
  }
  return 0;
}

int ThreadedIO::Close(IoPathToken token, void*& handle, const char** message) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().Close(handle, message);
  }
  if (token == IoPathOffline) handle = nullptr;
  return 0;
}

int ThreadedIO::Lock(IoPathToken token, void* handle, int& lockState, const char** message) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().Lock(handle, lockState, message);
  }
  if (token == IoPathOffline) lockState = 1;
  return 0;
}

int ThreadedIO::Unlock(IoPathToken token, void* handle, const char** message) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().Unlock(handle, message);
  }
  return 0;
}

int ThreadedIO::RegisterAccess(IoPathToken token, void* handle, int direction, unsigned long reg,
                               void* data, unsigned long count, unsigned long& status,
                               const char** message, ModeA24 mode) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().RegisterAccess(handle, direction, reg, data, count, status, message, mode);
  }
  if (token == IoPathOffline) {
    status = ModStatDone;
    StoreZeroWord(direction, data);
  }
  return 0;
}

int ThreadedIO::BlockRead(IoPathToken token, void* handle, unsigned long& count, void* buffer,
                          unsigned long size, unsigned long& status, const char** message,
                          ModeA24 mode) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().BlockRead(handle, count, buffer, size, status, message, mode);
  }
  if (token == IoPathOffline) {
    status = ModStatDone;
    count = 0;
  }
  return 0;
}

int ThreadedIO::ComplexWrite(IoPathToken token, void* handle, unsigned long reg,
                             unsigned long firstWord, unsigned long secondWord, void* data,
                             unsigned long count, unsigned long& status, const char** message,
                             ModeA24 mode) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().ComplexWrite(handle, reg, firstWord, secondWord, data, count, status,
                                    message, mode);
  }
  if (token == IoPathOffline) status = ModStatDone;
  return 0;
}

int ThreadedIO::ErrorQueue(IoPathToken token, void* handle, unsigned long& status, char* text,
                           const char** message, ModeA24 mode) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().ErrorQueue(handle, status, text, message, mode);
  }
  if (token == IoPathOffline) {
    status = ModStatDone;
    if (text) text[0] = '\0';
  }
  return 0;
}

int ThreadedIO::ModuleStatus(IoPathToken token, void* handle, unsigned long& status,
                             const char** message, ModeA24 mode) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().ModuleStatus(handle, status, message, mode);
  }
  if (token == IoPathOffline) status = 0;
  return 0;
}

int ThreadedIO::ExpectedStatus(IoPathToken token, void* handle, unsigned long expected,
                               unsigned long& status, const char** message, ModeA24 mode) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().ExpectedStatus(handle, expected, status, message, mode);
  }
  if (token == IoPathOffline) status = ModStatDone;
  return 0;
}

int ThreadedIO::A24Access(IoPathToken token, void* handle, int direction, unsigned long address,
                          unsigned long& value, const char** message, ModeA24 mode) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().A24Access(handle, direction, address, value, message, mode);
  }
  if (token == IoPathOffline && direction == 1) value = 0;
  return 0;
}

int ThreadedIO::Access16(IoPathToken token, void* handle, int direction, unsigned long reg,
                         unsigned short& value, const char** message) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().Access16(handle, direction, reg, value, message);
  }
  if (token == IoPathOffline && direction == 1) value = 0;
  return 0;
}

int ThreadedIO::ModuleInfo(IoPathToken token, void* handle, unsigned long& firstWord,
                           unsigned long& secondWord, const char** message) const {
  if (token == IoPathVxiRbDirect) {
    IoLockGuard lock;
    return Transport().ModuleInfo(handle, firstWord, secondWord, message);
  }
  if (token == IoPathOffline) firstWord = secondWord = 0;
  return 0;
}

int ThreadedIO::FrameInfo(IoPathToken token, const char* frame, int maximum, _INSTR_IN_FRAME* list,
                          const char** message) const {
  if (token != IoPathVxiRbDirect) return 0;
  IoLockGuard lock;
  return Transport().FrameInfo(frame, maximum, list, message);
}

int ThreadedIO::InstrumentList(IoPathToken token, const char* pattern, int maximum,
                               char (*names)[30], int& count, const char** message) const {
  if (token != IoPathVxiRbDirect) return 0;
  IoLockGuard lock;
  return Transport().InstrumentList(pattern, maximum, names, count, message);
}
