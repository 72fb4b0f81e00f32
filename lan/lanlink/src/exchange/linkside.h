// linkside.h - which process runs a step on a device: the server's, or a client's through its session
#pragma once

#include <cstdint>

namespace lanlink {

struct DeviceRecord;
struct SessionRecord;

// The same step runs in either process; it must use the handles of the process it runs in.
struct LinkSide {
  DeviceRecord* device;
  SessionRecord* session;  // null: the server's process

  std::uint32_t DeviceWaitEvent() const;
  std::uint32_t ClientWaitEvent() const;
};

// Posts the device's notification of that slot (NotificationIndex) to the device's channel when
// a function is registered; the state changes carry value.
void Notify(const LinkSide& side, int slot, std::uint32_t value = 0);
// Asks the device's channel to tell every session with an enabled handler of a service request.
void PostServiceRequest(const LinkSide& side);
// Clears the client wait bits of mask and signals the client wait event when one was set.
void WakeClients(const LinkSide& side, unsigned mask);
// Wakes the device side when it waits for room in the output.
void WakeOutputWriter(const LinkSide& side);

}  // namespace lanlink
