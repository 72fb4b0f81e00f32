// messageexchange.h - the table-driven message exchange control that detects the protocol errors
#pragma once

#include <cstdint>

namespace lanlink {

struct DeviceRecord;
struct LinkSide;

enum ExchangeEvent : unsigned {
  kEventClientSends = 0, kEventInputExhausted = 1, kEventQuery = 2, kEventMessageEnd = 3, kEventOutputFull = 4,
  kEventReadStarts = 5, kEventResponseRead = 6, kEventInputFull = 7, kEventCount = 8,
};

enum PendingCondition : std::uint8_t {
  kPendingNone = 0, kPendingDeviceClear = 1, kPendingDeadlock = 2, kPendingUnterminated = 3,
};

// Action results beside 0.
enum ExchangeResult : int { kResultInterrupted = 1, kResultUnterminated = 2, kResultDeadlock = 3 };

constexpr std::uint16_t kExchangeOff = 9;
constexpr std::uint16_t kNoKeptEvent = 0;

// Runs the action of the device's state and the event, with the handle mutex held by the
// caller; events 8 and above do nothing. The action's result.
int RaiseEvent(const LinkSide& side, unsigned event);
// The same for the device side, taking the handle mutex without limit around it.
int RaiseEventLocked(DeviceRecord* device, unsigned event);

// Both input buffers are flagged: the device side used up all input and waits for more.
bool DeviceWaitsForInput(const DeviceRecord* device);

// Input is left in the read side or waits in the fill side.
bool InputPending(const DeviceRecord* device);

// Under the mutex: a pending deadlock discards the output first, any other pending condition
// leaves the clients asleep; then every waiting client is woken.
void WakeClientsAfterCondition(const LinkSide& side);
// The device side's acknowledgement of the pending condition; takes the handle mutex.
void AcknowledgeCondition(DeviceRecord* device);

}  // namespace lanlink
