// clientinput.h - a client's writes into the device's input: program bytes, triggers, clears
#pragma once

namespace lanlink {

struct SessionRecord;

constexpr unsigned kWriteWithEnd = 1u << 3;

// Writes count bytes as data items, the last with END when flags has kWriteWithEnd; waits for
// room while the input is full. written: the bytes put, also when the status is not 0.
int WriteBytes(SessionRecord* session, long timeoutMs, unsigned flags, const unsigned char* data, int count,
               int* written);
// Puts a group execute trigger into the input and tells a registered trigger function.
int Trigger(SessionRecord* session, long timeoutMs);
// Device clear: replaces the pending input by a device clear, drops the output and leaves the
// condition pending until the device side acknowledges it.
int Clear(SessionRecord* session, long timeoutMs);

}  // namespace lanlink
