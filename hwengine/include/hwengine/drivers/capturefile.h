// capturefile.h - the offline analyzers' captures taken from a file of played bits
#pragma once

#include <string>

// Where post processing needs frames the generators did not play, the simulated device under
// test answers the offline analyzers' captured data from a capture file instead: a text of
//   segment PATH               a segment file the frame generator wrote (relative to the file)
//   lane N                     the column of its vector lines every connector captures unless
//                              listed, 0 the last (default 0)
//   terminal CONNECTOR N       the column the analyzer connector captures (one lane per terminal
//                              of a four-terminal port)
//   offset N                   the bit the capture starts at (default 0); the bits loop
//   flip BIT,BIT,... [N]       bits of the capture that arrive inverted (only in column N)
//   sync CONNECTOR STATE DELAY the connector's synchronisation answer (NYSY, SUCC, REQ, FAIL or
//                              NAV) and the sampling delay it found, in seconds
// with "#" comments. The firmware server loads the file VYRKESSCAPTURE names. While a file is
// loaded a start of the system runs as a capture does: its first state read answers running,
// the later ones finished (the capture memory is full) until the next start.
namespace simulateddut {

// Reads the capture file and keeps it; false with "PATH: line N: reason" (or "PATH: cannot
// read") when it cannot be used, and the capture as it was.
bool LoadCaptureFile(const std::string& path, std::string& problem);
void ClearCaptureFile();

// `bits` bits the analyzer connector captures, packed as the analyzer packs its memories (the
// first bit in 0x80 of the first byte); false when no capture file is loaded.
bool CaptureFileBits(const std::string& connector, unsigned long bits, std::string& packed);

// The connector's synchronisation state (its index in NYSY, SUCC, REQ, FAIL, NAV) and sampling
// delay; false when no file is loaded or the file lists no answer for the connector.
bool CaptureFileSync(const std::string& connector, unsigned long& state, double& delay);

// A start of the system whose clock module's run/stop property is `run`.
void CaptureRunStarted(const void* run);
// The run state of that system while its central module runs (3 running, 5 finished); false
// when no capture file is loaded.
bool CaptureRunState(const void* run, unsigned long& state);

}  // namespace simulateddut
