// outputwriter.h - the device side's records into the output ring, published after each
#pragma once

#include <cstdint>

namespace lanlink {

struct DeviceRecord;

// Data records of at most the ring's size less 20 bytes each; n = 0 writes nothing.
void PutData(DeviceRecord* device, const unsigned char* data, std::uint32_t n);
// A value above 255 ends the response; any other is one data byte.
void PutToken(DeviceRecord* device, unsigned value);
// A marker: the reader that reaches it has the device's function called with the argument.
void PutMarker(DeviceRecord* device, std::uint32_t function, std::uint32_t argument);
// A synchronisation marker; sleeps until a reader reaches it (or anything else wakes the side).
void PutSyncMarker(DeviceRecord* device);

}  // namespace lanlink
