// d488.h - the shared bus-device layer: sessions in the shared table, requests, reads and writes
#pragma once

#include <cstdint>

namespace lanbridge {

struct D488Request;
struct D488Session;
struct D488Device;

// Opens a session of the named instrument (address -1 an interface session; becomes 32 for a
// LAN-mode instrument). 0 with device number and slot, or 9, 20 or 21.
int D488_open(const char* name, int busAddress, int* address, int* deviceNumber, int* slot);
void D488_close(int deviceNumber, int slot);

// Request codes 100..119 on an open session; a status.
int D488_control(int deviceNumber, int slot, int code, D488Request* request);
// Between requests 100 and 101: the bytes moved; status and reason go into the transfer state.
int D488_read(int deviceNumber, int slot, char* buffer, int count);
int D488_write(int deviceNumber, int slot, const char* buffer, int count);

// The records of an open slot, or null.
D488Device* DeviceAt(int deviceNumber);
D488Session* SessionAt(int deviceNumber, int slot);

}  // namespace lanbridge
