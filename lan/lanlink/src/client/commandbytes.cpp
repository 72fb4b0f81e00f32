// commandbytes.cpp - the command byte sequences the client operations send on the emulated bus
#include "client/commandbytes.h"

#include "bus/busmessages.h"

namespace lanlink {

namespace {

constexpr int kNoSecondary = 255;
constexpr std::uint8_t kPrimaryAddressBits = 0x1F;

}  // namespace

CommandBytes& CommandBytes::Add(std::uint8_t byte) {
  if (count < static_cast<int>(sizeof bytes)) bytes[count++] = byte;
  return *this;
}

CommandBytes& CommandBytes::Secondary(int secondary) {
  if (secondary != kNoSecondary) Add(static_cast<std::uint8_t>(kCommandSecondaryBase | (secondary & kPrimaryAddressBits)));
  return *this;
}

CommandBytes& CommandBytes::Talk(int address) {
  return Add(static_cast<std::uint8_t>(kCommandTalkBase | (address & kPrimaryAddressBits)));
}

CommandBytes& CommandBytes::Listen(int address) {
  return Add(static_cast<std::uint8_t>(kCommandListenBase | (address & kPrimaryAddressBits)));
}

CommandBytes Addressing(int talker, int talkerSecondary, int listener, int listenerSecondary) {
  CommandBytes sequence;
  sequence.Talk(talker).Secondary(talkerSecondary).Add(kCommandUnlisten).Listen(listener).Secondary(listenerSecondary);
  return sequence;
}

CommandBytes SerialPollAddressing(int myAddress, int device, int secondary) {
  CommandBytes sequence;
  sequence.Add(kCommandUnlisten).Listen(myAddress).Add(kCommandSerialPollEnable).Talk(device).Secondary(secondary);
  return sequence;
}

}  // namespace lanlink
