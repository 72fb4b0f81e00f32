// linkloaders.h - the device links whose drivers are outside libraries, loaded by name
#pragma once

struct DriverHandle;
struct ZarvMemOps;

// Each loads its library ("liblanlink.so", "libbuscard.so", "libkernlink.so") with dlopen and
// calls its open entry; none, with status 31 ("driver not found"), when the library or its entry
// is not there, or with the entry's status (31 for a status of 0) when the entry fails.
DriverHandle* inet_open(const char* lanName, int lanLogUnit, const char* gpibName, int gpibLogUnit,
                        int gpibAddress, int inputSize, int outputSize, int serverParameter,
                        ZarvMemOps* allocator, void* user, int* status);
DriverHandle* gpib_open_pci(int busAddress, int inputSize, int outputSize, ZarvMemOps* allocator, int* status);
DriverHandle* usb_Open(int inputSize, int outputSize, ZarvMemOps* allocator, int* status);
// Starts the outside LAN server program that the LAN instrument server needs on the serial
// tester's hardware, without waiting for it; what happens goes to inet.log, and a program that
// cannot be started gives it 100 ms before the server goes on.
void StartLanServerProgram();
