// module_session.cpp - one access to a module's BIOS: open, lock, ready, command mode, transfer
#include "module_session.h"

#include "portlayer/io.h"
#include "portlayer/io_err_string.h"

#include <cstdint>
#include <cstring>

namespace startsetup {

namespace {

constexpr unsigned long kCommandModeRegister = 32;
constexpr std::uint32_t kCommandMode = 1;
constexpr unsigned long kPinRegister = 127;

}  // namespace

bool RunModuleSession(Io& io, const char* interfaceName, int logicalAddress, int pin,
                      const std::function<void(AccessStep, const std::string&)>& failed,
                      const std::function<bool(void* handle, IoErrString& errors)>& transfer) {
  void* handle = nullptr;
  ModeA24 mode = kModuleAddressMode;
  const char* message = nullptr;
  if (io.OpenHandle(IoPathVxiRbDirect, handle, interfaceName, static_cast<unsigned long>(logicalAddress), mode,
                    &message) != IoSuccess) {
    failed(AccessStep::Open, message ? message : "");
    return false;
  }
  if (io.LockHandleWithWait(IoPathVxiRbDirect, handle, &message, kModuleWaitSeconds) != IoSuccess) {
    failed(AccessStep::Lock, message ? message : "");
    io.CloseHandle(IoPathVxiRbDirect, handle, &message);
    return false;
  }
  IoErrString errors;
  // The conditions of each step alone.
  auto write = [&](unsigned long reg, std::uint32_t word) {
    errors.clear();
    return io.WrDataInRegWithWait(IoPathVxiRbDirect, handle, reg, &word, 0, errors, kModuleAddressMode,
                                  kModuleWaitSeconds, OtherStatIsError) == IoSuccess;
  };
  bool done = false;
  if (io.WaitForExpStatWithWait(IoPathVxiRbDirect, handle, 0, errors, kModuleAddressMode, kModuleWaitSeconds,
                                OtherStatIsError) != IoSuccess) {
    failed(AccessStep::Ready, errors.content());
  } else if (!write(kCommandModeRegister, kCommandMode)) {
    failed(AccessStep::Mode, errors.content());
  } else if (pin != 0 && !write(kPinRegister, static_cast<std::uint32_t>(pin))) {
    failed(AccessStep::Pin, errors.content());
  } else {
    errors.clear();
    done = transfer(handle, errors);
  }
  io.UnlockHandle(IoPathVxiRbDirect, handle, &message);
  io.CloseHandle(IoPathVxiRbDirect, handle, &message);
  return done;
}

std::string AnswerText(const char* buffer, unsigned long count) {
  const unsigned long end = count < kAnswerBytes ? count : kAnswerBytes;
  if (end <= kAnswerPrefix) return {};
  const char* text = buffer + kAnswerPrefix;
  const void* zero = std::memchr(text, 0, end - kAnswerPrefix);
  return std::string(text, zero ? static_cast<const char*>(zero) - text : end - kAnswerPrefix);
}

}  // namespace startsetup
