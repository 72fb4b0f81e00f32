// transport_choice.h - the transport libraries the I/O layer may bind when it chooses a transport
#pragma once

class accDLL;

// When the first Io object of the process is made, the I/O layer chooses its transport:
// the simulated module bus when the I/O configuration asks for it first; the USB transport
// when the USB interface is configured; else the instrument-control-library transport when
// that library suite is installed, else the VISA transport. Where no hardware transport
// library can be bound, the simulated module bus serves unless the configuration switches
// it off; then, and when a USB transport does not get ready, the offline stub serves.
//
// The hardware transports do not exist on this platform: their makers are null unless a
// test installs one. A maker returns null when its library cannot be bound.
struct TransportMakers {
  accDLL* (*usb)() = nullptr;   // portcable
  accDLL* (*wexl)() = nullptr;  // portwexl
  accDLL* (*visa)() = nullptr;  // portvisa
  // Whether the library of that name ("wexl32", "visa32") can be loaded; null looks for a
  // shared library lib<name>.so.
  bool (*libraryPresent)(const char* name) = nullptr;
};

// Installs the makers used by the next transport choice and returns the previous ones.
TransportMakers SetTransportMakers(const TransportMakers& makers);
