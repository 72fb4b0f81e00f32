// busactions.h - what the events of the emulated bus do to the instrument and the clients
#pragma once

#include <cstdint>

namespace lanlink {

struct BusEvents;
struct SessionRecord;

// Event mask bits of ActOnBusEvents.
enum BusEventMask : unsigned {
  kActTrigger = 0x0001, kActDeviceClear = 0x0002, kActRemoteLocal = 0x0004, kActDeviceControl = 0x0008,
  kActControllerTrigger = 0x0100, kActControllerControl = 0x0800, kActAll = 0xFFFF,
};

// Interrupt conditions the clients are told of.
enum BusInterrupt : std::uint32_t {
  kInterruptReceivedControl = 1, kInterruptLostControl = 2, kInterruptTriggered = 4, kInterruptInterfaceClear = 8,
};

// Makes the instrument go remote or local through the session, under the handle mutex for
// timeoutMs (closed: 3), setting the interface state byte and telling My Address Change and
// Remote Local Change when registered.
int GoRemote(SessionRecord* session, long timeoutMs, bool lockout);
int GoLocal(SessionRecord* session, long timeoutMs, bool lockout);

// Turns the events of the events selected by mask into actions on the instrument (remote, local,
// clear, trigger, control passing) and interrupts for the clients. 8 without a bus record.
int ActOnBusEvents(SessionRecord* session, long timeoutMs, BusEvents events, unsigned mask);
// Asks the device's channel to interrupt every session whose interrupt mask has the condition.
int InterruptClients(SessionRecord* session, std::uint32_t condition);

// Sends command bytes under ATN as the active controller (else 8), acting on the events of
// each with mask; with standby, ATN goes false afterwards. sent: the bytes processed, up to and
// including one whose events failed.
int SendCommandBytes(SessionRecord* session, long timeoutMs, const std::uint8_t* bytes, int count, int* sent,
                     bool standby, unsigned mask);

}  // namespace lanlink
