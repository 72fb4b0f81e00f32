// lumipanel.h - the serial tester's USB front panel: twelve LEDs, eight knobs and a key queue
#pragma once

#include <vector>

// The panel's calls: a handle from USB_OpenDevice (0 when it cannot be opened, with the reason
// in status), requests and reads that answer 0 for success, and USB_CloseHandle. This machine
// has no panel: one in-memory panel stands in, and the lumipanel namespace drives it.
using PanelHandle = unsigned long;

// request: byte 0 is 0, byte 1 the LED index 0 to 11, byte 2 1 for on, 0 for off.
PanelHandle USB_OpenDevice(int device, int* status);
int USB_SetLED(PanelHandle handle, const unsigned char request[3]);
// buffer (at least 9 + 64 bytes): bytes 0 to 7 the knob values (signed), byte 8 the number of
// queued keys, then the key codes; the queue is emptied.
int USB_ReadRPGs(PanelHandle handle, unsigned char* buffer);
int USB_CloseHandle(PanelHandle handle);

namespace lumipanel {

constexpr int kLedCount = 12;
constexpr int kKnobCount = 8;
constexpr int kMaxKeys = 64;

// Back to all LEDs off, knobs 0, no keys, no failures, no open handles.
void Reset();
std::vector<bool> Leds();
void SetKnob(int knob, signed char value);
void PressKey(unsigned char code);
// Nonzero values make the next calls fail with them: the open call's status, LED requests
// (after the given number of successful ones) and knob reads.
void FailOpen(int status);
void FailSetLed(int result, int after = 0);
void FailRead(int result);
int OpenHandles();

}  // namespace lumipanel
