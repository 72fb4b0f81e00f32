// servicerequest.cpp - the status byte, its enable mask and the service request on the link
#include "coreinternal.h"

#include <cstdio>

namespace core {
namespace {

constexpr std::uint8_t kRequestBit = 64;

void Withdraw(CoreHandle* h) {
  h->statusByte &= static_cast<std::uint8_t>(~kRequestBit);
  if (h->srqcNotify != nullptr) h->srqcNotify(0, h->srqcArgument);
}

// Signals the request on the connection and serial-polls at once.
void RequestService(CoreHandle* h, Held& held) {
  h->statusByte |= kRequestBit;
  if (h->srqcNotify != nullptr) h->srqcNotify(1, h->srqcArgument);
  char text[40];
  if (h->connectionType == kTelnetConnection) {
    const int length = std::snprintf(text, sizeof text, " <Service Request +%d> ", h->statusByte);
    AddOutput(h, text, static_cast<std::size_t>(length), false, held);
    SendOutput(h, false, held);
  } else if (h->ops != nullptr && h->ops->controlLine != nullptr) {
    std::snprintf(text, sizeof text, "SRQ +%d\n", h->statusByte);
    h->ops->controlLine(h, text);
  }
  Withdraw(h);
}

}  // namespace

void InternalSpollSet(CoreHandle* h, int bits, Held& held) {
  const std::uint8_t added = static_cast<std::uint8_t>(bits & ~kRequestBit & ~h->statusByte);
  h->statusByte |= added;
  if (added & h->srqEnable) RequestService(h, held);
}

void InternalSpollClear(CoreHandle* h, int bits) {
  h->statusByte &= static_cast<std::uint8_t>(~(bits & ~kRequestBit));
  if ((h->statusByte & kRequestBit) && (h->statusByte & h->srqEnable & ~kRequestBit) == 0) Withdraw(h);
}

void SetEnableMask(CoreHandle* h, int mask, Held& held) {
  const std::uint8_t before = h->srqEnable;
  h->srqEnable = static_cast<std::uint8_t>(mask & ~kRequestBit);
  const std::uint8_t set = h->statusByte & static_cast<std::uint8_t>(~kRequestBit);
  if ((set & h->srqEnable & ~before) != 0)
    RequestService(h, held);
  else if ((h->statusByte & kRequestBit) && (set & h->srqEnable) == 0)
    Withdraw(h);
}

std::uint8_t SerialPoll(CoreHandle* h) {
  const std::uint8_t status = h->statusByte;
  if (status & kRequestBit) Withdraw(h);
  return static_cast<std::uint8_t>(status & ~kRequestBit);
}

std::uint8_t StatusWithSummary(const CoreHandle* h) {
  const std::uint8_t set = h->statusByte & static_cast<std::uint8_t>(~kRequestBit);
  return static_cast<std::uint8_t>(set | ((set & h->srqEnable) != 0 ? kRequestBit : 0));
}

}  // namespace core
