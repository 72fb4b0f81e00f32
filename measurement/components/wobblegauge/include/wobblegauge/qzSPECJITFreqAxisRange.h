// qzSPECJITFreqAxisRange.h - the shown frequency axis: its edges in Hz and whether it is the
// entire range or a zoom
#pragma once

#include <cstdint>

#include "wobblegauge/qzSPECJITEnums.h"

struct sFreqAxisRange {
  double minFrequency = 0.0;
  double maxFrequency = 1000000000.0;
  std::int32_t rangeType = AFT_EntireRange;
  bool operator==(const sFreqAxisRange& other) const {
    return minFrequency == other.minFrequency && maxFrequency == other.maxFrequency && rangeType == other.rangeType;
  }
};
