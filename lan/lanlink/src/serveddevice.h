// serveddevice.h - the device side's registration of a device with its objects and channel
#pragma once

#include <cstdint>

namespace lanlink {

struct DeviceRecord;
struct DeviceSpec;

// What the serving process puts into the device record before clients can find it: ids of its
// driver object and of its session open/close function with that function's argument.
struct DeviceOwner {
  std::uint32_t driverObject = 0;
  std::uint32_t sessionNotify = 0;
  std::uint32_t sessionArgument = 0;
};

// Creates the device, opens the device-wide objects in the server's process, starts its
// callback channel and opens it to clients; on failure nothing stays registered.
int ServeDevice(const DeviceSpec& spec, DeviceRecord** device, const DeviceOwner& owner = {});
// Removes the device (closed to clients; freed now or by its last session's close) and closes
// the server's handle mutex.
void CloseServedDevice(DeviceRecord* device);

}  // namespace lanlink
