// usbsimulation.h - test controls of the simulated register file behind the USB transport
#pragma once

#include <vector>

namespace usbsimulation {

// Empties every register, the byte space, both serial numbers and the faults.
void Reset();
// Every everyNth byte read back from the byte space has mask XORed in (0 switches it off).
void SetByteLoopFault(int everyNth, unsigned char mask);
// The first byte of every write to the byte space, in order.
std::vector<unsigned char> ByteWriteHeads();

}  // namespace usbsimulation
