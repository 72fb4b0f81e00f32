// statusbyte.h - the device's status byte with its service request enable mask, and serial polls
#pragma once

#include <cstdint>

namespace lanlink {

struct DeviceRecord;
struct LinkSide;
struct SessionRecord;

constexpr std::uint8_t kStatusMessageAvailable = 0x10;
constexpr std::uint8_t kStatusRequestService = 0x40;

// All under the handle mutex. Request service is kept here: set when an enabled bit becomes
// set (telling the sessions and the service request change function), cleared when no enabled
// bit is left or a serial poll reads it.
void SetStatusBits(const LinkSide& side, std::uint8_t bits);
void ClearStatusBits(const LinkSide& side, std::uint8_t bits);
// The status byte with request service when an enabled bit is set.
std::uint8_t ReadStatus(const DeviceRecord* device);
void SetServiceRequestEnable(const LinkSide& side, std::uint8_t mask);

// A controller's serial poll: the status byte as stored; reading it clears request service.
int SerialPoll(SessionRecord* session, long timeoutMs, std::uint8_t* status);

}  // namespace lanlink
