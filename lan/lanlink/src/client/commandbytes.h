// commandbytes.h - the command byte sequences the client operations send on the emulated bus
#pragma once

#include <cstdint>

namespace lanlink {

// At most eight bytes in order.
struct CommandBytes {
  std::uint8_t bytes[8] = {};
  int count = 0;

  CommandBytes& Add(std::uint8_t byte);
  // A secondary address byte unless it is none (255).
  CommandBytes& Secondary(int secondary);
  CommandBytes& Talk(int address);
  CommandBytes& Listen(int address);
};

// Talk address of the talker with its secondary, unlisten, listen address of the listener with its
// secondary: a talker and one listener addressed.
CommandBytes Addressing(int talker, int talkerSecondary, int listener, int listenerSecondary);
// Unlisten, listen address of the controller, serial poll enable, talk address of the device
// with its secondary.
CommandBytes SerialPollAddressing(int myAddress, int device, int secondary);

}  // namespace lanlink
