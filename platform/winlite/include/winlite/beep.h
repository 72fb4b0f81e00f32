// beep.h - a tone of the PC's speaker, kept in a record for tests
#pragma once

#include <vector>

namespace winlite {

struct BeepRequest {
  int frequencyHz;
  int durationMs;
  bool operator==(const BeepRequest&) const = default;
};

// Sounds the backend's beep and records the tone.
void Beep(int frequencyHz, int durationMs);
// Every tone so far, in order; ClearBeeps empties the record.
std::vector<BeepRequest> Beeps();
void ClearBeeps();

}  // namespace winlite
