// clienthandle.h - what the client operations share about a handle and its bus
#pragma once

#include "lanlink/l488.h"

#include <cstdint>

namespace lanlink {

struct BusRecord;
struct CommandBytes;
struct SessionRecord;

SessionRecord* HandleSession(const L488Handle* handle);
// The emulated bus when the handle's session or its device has one; null otherwise.
BusRecord* HandleBus(const L488Handle* handle);
bool GpibMode(const L488Handle* handle);
// The clients' own bus address: the bus record's when there is one.
int MyAddress(const L488Handle* handle);

bool ValidAddress(int address);
bool ValidSecondary(int secondary);

// The controller half's roles.
bool ActiveController(const BusRecord& bus);
bool SystemController(const BusRecord& bus);

// A read's reason bits (end, count, termination character) as the client API gives them.
int MapReadReason(unsigned reason);

// Sends the command bytes as the active controller (else 8), acting on their events with mask.
int SendCommands(const L488Handle* handle, long timeoutMs, const CommandBytes& bytes, bool standby, unsigned mask);
// Sets ATN as told when it differs, acting on its events with mask, and updates the handshake.
int SetAtn(const L488Handle* handle, long timeoutMs, BusRecord& bus, bool on, unsigned mask);
// Waits out a time-out the bus cannot meet: timeoutMs (none when 0 or less); then 15.
int SleepTimeout(long timeoutMs);

// The operations the handle's table holds that are not exported: the universal device clear and
// the handler setters.
int SendDeviceClear(L488Handle* handle, long timeoutMs);
int SetServiceRequestHandler(L488Handle* handle, L488ServiceRequestHandler function, void* argument);
int SetInterruptHandler(L488Handle* handle, L488InterruptHandler function, void* argument);

}  // namespace lanlink
