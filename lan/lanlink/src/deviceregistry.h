// deviceregistry.h - devices in the driver table: create, find by name, remove
#pragma once

#include <cstdint>

namespace lanlink {

struct DeviceRecord;

struct DeviceSpec {
  const char* lanName;  // null or empty: none
  int lanUnit;          // -1: none
  const char* gpibName;
  int gpibUnit;
  int busAddress;
  int inputCapacity;  // items
  int outputSize;     // bytes
  int maxSessions;
};

// Registers a device in state "being created"; runs with the driver table mutex held.
int CreateDevice(const DeviceSpec& spec, int* number, std::uint32_t* serverPid, DeviceRecord** record);

enum RemoveMode { kRemoveClose = 1, kRemoveFailedOpen = 2, kRemoveProcessEnd = 3 };
// Unlinks and closes the device; frees it when no session is open (the last close frees it then).
int RemoveDevice(DeviceRecord* device, int mode);
// Frees the device's blocks and its device number; unlinks it first when it is still listed.
void FreeDevice(DeviceRecord* device);

enum FindMode { kLanMode = 1, kGpibAddressed = 2, kGpibUnaddressed = 3 };
struct FoundDevice {
  int number = -1;
  int busAddress = 0;
  int mode = 0;
  DeviceRecord* record = nullptr;
};
// Finds an open device by name or logical unit; runs with the driver table mutex held.
int FindDevice(const char* name, int instrumentAddress, FoundDevice* found);

// The first device record of the list and the one after a record; null at the end.
DeviceRecord* FirstDevice();
DeviceRecord* NextDevice(const DeviceRecord* device);

// More devices than the table has numbers for: a longer walk means a damaged list.
constexpr int kMaxDeviceWalk = 64;

// Calls visit(device) for every listed device until it returns false; visit may unlink it.
template <class Visit>
void ForEachDevice(Visit visit) {
  int walked = 0;
  for (DeviceRecord* device = FirstDevice(); device != nullptr && walked < kMaxDeviceWalk; ++walked) {
    DeviceRecord* next = NextDevice(device);
    if (!visit(device)) return;
    device = next;
  }
}

}  // namespace lanlink
