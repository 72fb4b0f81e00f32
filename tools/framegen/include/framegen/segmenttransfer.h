// segmenttransfer.h - frames written into a generator segment lane by lane, and the analyzer's
// capture read back as lane texts
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "winlite/types.h"

class CFramegenApp;
struct PortEntry;

// The four bit lanes of an XAUI frame: one bit a word, as the character '0' or '1'.
using XauiBitLanes = std::array<const std::int32_t*, 4>;

// Makes the segment anew (deleting one of the name) with its coding; created tells whether the
// segment exists afterwards. The first failing call's status, else 0.
std::int32_t CreateSegment(std::int32_t session, const std::string& name, const char* coding,
                           std::int32_t& handle, bool& created);
// Appends one frame's four lanes of bits each; first adds the four traces. The last status.
std::int32_t DownloadXaui(std::int32_t session, const XauiBitLanes& lanes, int bits, std::int32_t handle,
                          bool first);
// Appends a bit stream (bytes, first bit most significant) to the one lane; first adds the
// trace. A failed data write closes the segment. The last status.
std::int32_t DownloadSerial(std::int32_t session, const unsigned char* buffer, int bits, std::int32_t handle,
                            bool first);

// Two upper-case hexadecimal digits for every 8 bits, the first bit most significant; the last
// byte filled up with 0 bits.
std::string BitsToHex(const unsigned char* buffer, int bits);
std::string BitCharsToHex(const std::int32_t* lane, int bits);

// Opens the analyzer's capture segment of the XAUI and the 10G port in use and reads its state
// set, length and width into their entries; the port table, or null (a failure is reported,
// but a missing capture is not).
std::vector<PortEntry>* OpenCaptureSegments(CFramegenApp& app, winlite::HWND owner = nullptr);

// Reads vectors 0 to count - 1 of one lane as state characters into output, which holds count
// characters and the NUL, in parts of 16384 binary (8192 four-state) vectors, one query each;
// answer digits beyond a part are ignored, and a part answered short ends the lane. The
// characters written plus one; the status of a failed query; the count when no answer buffer
// could be made; 0 without output.
std::int32_t ReadLaneText(std::int32_t session, int lane, char* output, int count, const char* stateSet,
                          std::int32_t handle);
