// module_session.h - one access to a module's BIOS: open, lock, ready, command mode, transfer
#pragma once

#include <functional>
#include <string>

class Io;
class IoErrString;

namespace startsetup {

// Load state of a transport that can reach modules: neither none (0) nor the offline stub that
// stands in for a missing transport library (4).
inline bool TransportLoaded(int loadState) {
  return loadState != 0 && loadState != 4;
}

// The steps of a module access that can fail before the transfer.
enum class AccessStep { Open, Lock, Ready, Mode, Pin };

// Opens the module on the direct path (address mode 1), locks it retrying for up to 90 s,
// waits for status 0, writes 1 into the command register 32 and, when pin is not 0, the pin
// into register 127; then runs the transfer. Unlock and close follow every successful lock.
// A failing step calls failed(step, text) with the transport's message (open, lock) or the
// collected conditions (the rest) and answers false; else the transfer's result.
bool RunModuleSession(Io& io, const char* interfaceName, int logicalAddress, int pin,
                      const std::function<void(AccessStep, const std::string&)>& failed,
                      const std::function<bool(void* handle, IoErrString& errors)>& transfer);

// The parts of a module access that the transfers use.
inline constexpr unsigned long kModuleWaitSeconds = 90;
inline constexpr int kModuleAddressMode = 1;
inline constexpr unsigned long kComplexRequest = 402;
inline constexpr unsigned long kAnswerBytes = 61440;
inline constexpr unsigned long kAnswerPrefix = 4;  // the block's length word before the text

// The text of an answer block: from byte 4 up to the first zero byte within count bytes.
std::string AnswerText(const char* buffer, unsigned long count);

}  // namespace startsetup
