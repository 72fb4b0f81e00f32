// statusbyte.cpp - the device's status byte with its service request enable mask, and serial polls
#include "statusbyte.h"

#include "clientoperation.h"
#include "lanlink/linkrecords.h"
#include "linkside.h"
#include "linkstatus.h"

namespace lanlink {

namespace {

constexpr std::uint8_t kWithoutRequestService = static_cast<std::uint8_t>(~kStatusRequestService);

bool EnabledBitSet(const DeviceRecord* device) {
  return (device->statusByte & device->serviceRequestEnable & kWithoutRequestService) != 0;
}

void RequestService(const LinkSide& side) {
  side.device->statusByte |= kStatusRequestService;
  PostServiceRequest(side);
  Notify(side, kServiceRequestChange, 1);
}

void WithdrawServiceRequest(const LinkSide& side) {
  side.device->statusByte &= kWithoutRequestService;
  Notify(side, kServiceRequestChange, 0);
}

}  // namespace

void SetStatusBits(const LinkSide& side, std::uint8_t bits) {
  DeviceRecord* device = side.device;
  const std::uint8_t old = device->statusByte;
  device->statusByte = static_cast<std::uint8_t>(old | (bits & kWithoutRequestService));
  if ((device->statusByte & ~old & device->serviceRequestEnable) != 0) RequestService(side);
}

void ClearStatusBits(const LinkSide& side, std::uint8_t bits) {
  DeviceRecord* device = side.device;
  device->statusByte = static_cast<std::uint8_t>(device->statusByte & ~(bits & kWithoutRequestService));
  if (!EnabledBitSet(device) && (device->statusByte & kStatusRequestService) != 0) WithdrawServiceRequest(side);
}

std::uint8_t ReadStatus(const DeviceRecord* device) {
  return static_cast<std::uint8_t>(device->statusByte | (EnabledBitSet(device) ? kStatusRequestService : 0));
}

void SetServiceRequestEnable(const LinkSide& side, std::uint8_t mask) {
  DeviceRecord* device = side.device;
  const std::uint8_t old = device->serviceRequestEnable;
  device->serviceRequestEnable = static_cast<std::uint8_t>(mask & kWithoutRequestService);
  if ((device->serviceRequestEnable & ~old & device->statusByte) != 0)
    RequestService(side);
  else if ((device->statusByte & kStatusRequestService) != 0 && !EnabledBitSet(device))
    WithdrawServiceRequest(side);
}

int SerialPoll(SessionRecord* session, long timeoutMs, std::uint8_t* status) {
  *status = 0;
  const int begun =
      BeginClientOperation(session, timeoutMs, kOperationSerialPoll, kInterfaceAddressed | kInterfaceTalker);
  if (begun != kLinkOk) return begun;
  DeviceRecord* device = DeviceOf(session);
  *status = device->statusByte;
  if ((device->statusByte & kStatusRequestService) != 0) WithdrawServiceRequest(LinkSide{device, session});
  EndClientOperation(session);
  return kLinkOk;
}

}  // namespace lanlink
