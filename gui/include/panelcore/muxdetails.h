// muxdetails.h - what the multiplexer details dialog of a multiplier row is handed, and the
// multiplier it gives back when the user confirms
#pragma once

#include "basetypes/dstring.h"

class NDColor;

struct MuxinfoDetailsTransferBuffer {
  Dstring label;              // the row's short label
  NDColor* rowColor = nullptr;
  double systemMux = 0.0;
  double lowerLimit = 0.0;    // of the row multiplier
  double upperLimit = 0.0;
  unsigned bigMemory = 0;
  double systemPeriod = 0.0;
  double minPeriod = 0.0;     // of the row's front end
  unsigned opr = 0;
  double multiplier = 0.0;    // in: the row's; out: the chosen one
};
