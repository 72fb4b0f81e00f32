// capturefile.h - the offline analyzers' captures taken from a file of played bits
#pragma once

#include <string>

// Where post processing needs frames the generators did not play, the simulated device under
// test answers the offline analyzers' captured data from a capture file instead: a text of
//   segment PATH        a segment file the frame generator wrote (relative to the capture file)
//   lane N              the column of its vector lines, 0 the last (default 0)
//   offset N            the bit the capture starts at (default 0); the bits loop
//   flip BIT,BIT,...    bits of the capture that arrive inverted
// with "#" comments. The firmware server loads the file VYRKESSCAPTURE names.
namespace simulateddut {

// Reads the capture file and keeps it; false with "PATH: line N: reason" (or "PATH: cannot
// read") when it cannot be used, and the capture as it was.
bool LoadCaptureFile(const std::string& path, std::string& problem);
void ClearCaptureFile();

// `bits` captured bits packed as the analyzer packs its memories (the first bit in 0x80 of the
// first byte); false when no capture file is loaded.
bool CaptureFileBits(unsigned long bits, std::string& packed);

}  // namespace simulateddut
