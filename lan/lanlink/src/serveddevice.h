// serveddevice.h - the device side's registration of a device with its objects and channel
#pragma once

namespace lanlink {

struct DeviceRecord;
struct DeviceSpec;

// Creates the device, opens the device-wide objects in the server's process, starts its
// callback channel and opens it to clients; on failure nothing stays registered.
int ServeDevice(const DeviceSpec& spec, DeviceRecord** device);
// Removes the device (closed to clients; freed now or by its last session's close) and closes
// the server's handle mutex.
void CloseServedDevice(DeviceRecord* device);

}  // namespace lanlink
