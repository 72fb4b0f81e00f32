// clientoperation.h - what every client operation on a device does around its work
#pragma once

#include <cstdint>

namespace lanlink {

struct DeviceRecord;
struct SessionRecord;

// Client operations, as the device record's operation field names them.
enum ClientOperation : std::uint32_t {
  kOperationWrite = 4, kOperationRead = 5, kOperationSerialPoll = 6, kOperationTrigger = 7, kOperationClear = 8,
  kOperationGoRemote = 9, kOperationGoLocal = 10, kOperationTransaction = 15,
};

// Interface state bits that the operations set beside the kept remote and lockout bits.
enum InterfaceBit : std::uint8_t {
  kInterfaceTalker = 1u << 1, kInterfaceListener = 1u << 2, kInterfaceAddressed = 1u << 5,
  kInterfaceLockout = 1u << 6, kInterfaceRemote = 1u << 7,
};

// The session's device, or null when the record names none.
DeviceRecord* DeviceOf(const SessionRecord* session);

// Locks the handle mutex for timeoutMs, checks that the device is open (else 3), marks the
// session as in progress with the operation and sets the interface state byte to its remote and
// lockout bits plus interfaceBits, telling a registered My Address Change of a change of bits
// 1, 2 or 5. Holds the mutex on 0 only.
int BeginClientOperation(SessionRecord* session, long timeoutMs, std::uint32_t operation, std::uint8_t interfaceBits);
// Clears the session in progress and unlocks.
void EndClientOperation(SessionRecord* session);

// Before a write, trigger, clear or read: waits for the device side to acknowledge a pending
// device clear (or an unterminated or interrupted condition); drops the output of a deadlock.
// Under the mutex; 0 or the wait's status (the mutex is then let go).
int SettleCondition(SessionRecord* session, long timeoutMs);

}  // namespace lanlink
