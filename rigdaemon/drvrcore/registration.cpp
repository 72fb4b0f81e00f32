// registration.cpp - notification routines and the registered handle value of a link
#include "coreinternal.h"

#include <cstring>

namespace {

constexpr char kModuleName[] = "drvrcore";

using Plain = void (*)();

// Runs body under the control lock; the status of entering or of body.
template <typename Body>
int UnderControlLock(DriverHandle* link, int op, Body body) {
  CoreHandle* h = static_cast<CoreHandle*>(link);
  core::Held held;
  int status = core::Enter(h, core::kControlLock, op, held);
  if (status == 0) {
    status = body(h);
    core::Exit(h, core::kControlLock, op, held);
  }
  return status == 0 ? 0 : CoreReportError(CoreHandleIsLive(h) ? h : nullptr, status, op, 0, "registration");
}

}  // namespace

int CoreRegisterFunction(DriverHandle* link, const char* name, Plain routine, void* argument) {
  return UnderControlLock(link, core::opRegisterFunction, [&](CoreHandle* h) {
    if (name == nullptr) return static_cast<int>(DRV_PARAMETER);
    if (std::strcmp(name, "DCASNotify") == 0) {
      h->dcasNotify = reinterpret_cast<void (*)(void*)>(routine);
      h->dcasArgument = argument;
    } else if (std::strcmp(name, "ErrorNotify") == 0) {
      h->errorNotify = reinterpret_cast<void (*)(int, int, const char*, int, void*)>(routine);
      h->errorArgument = argument;
    } else if (std::strcmp(name, "SRQCNotify") == 0) {
      h->srqcNotify = reinterpret_cast<void (*)(int, void*)>(routine);
      h->srqcArgument = argument;
    } else {
      return static_cast<int>(DRV_PARAMETER);
    }
    return 0;
  });
}

Plain CoreGetFunction(DriverHandle* link, const char* name, void** argument) {
  Plain found = nullptr;
  UnderControlLock(link, core::opGetFunction, [&](CoreHandle* h) {
    if (name != nullptr && std::strcmp(name, "DCASNotify") == 0) {
      found = reinterpret_cast<Plain>(h->dcasNotify);
      if (argument != nullptr) *argument = h->dcasArgument;
    } else if (name != nullptr && std::strcmp(name, "ErrorNotify") == 0) {
      found = reinterpret_cast<Plain>(h->errorNotify);
      if (argument != nullptr) *argument = h->errorArgument;
    } else if (name != nullptr && std::strcmp(name, "SRQCNotify") == 0) {
      found = reinterpret_cast<Plain>(h->srqcNotify);
      if (argument != nullptr) *argument = h->srqcArgument;
    } else {
      return static_cast<int>(DRV_PARAMETER);
    }
    return 0;
  });
  return found;
}

int CoreRegisterHandle(DriverHandle* link, const char* module, std::intptr_t value) {
  return UnderControlLock(link, core::opRegisterHandle, [&](CoreHandle* h) {
    if (module == nullptr || std::strcmp(module, kModuleName) != 0) return static_cast<int>(DRV_PARAMETER);
    h->registeredHandle = value;
    return 0;
  });
}

std::intptr_t CoreGetHandle(DriverHandle* link, const char* module) {
  std::intptr_t value = 0;
  UnderControlLock(link, core::opGetHandle, [&](CoreHandle* h) {
    if (module != nullptr && std::strcmp(module, kModuleName) == 0) value = h->registeredHandle;
    return 0;
  });
  return value;
}
