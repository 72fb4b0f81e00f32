// qzSPECJITEnums.h - the spectral-jitter component's automation enumerations
#pragma once

#include <cstdint>

enum ViewTypeEnums : std::int32_t { AbsPowerVsFreq = 0, TrueRelPowerVsFreq = 1, RelRefPowerVsFreq = 2 };
enum ScaleEnums : std::int32_t { Logarithmic = 0, Linear = 1 };
// Part of the 25-byte range record (8 + 8 + 1 + 4 + 4), so renumbering changes what stored ranges
// mean.
enum FreqRangeTypeEnums : std::int32_t { FRT_MidBandwidth = 0, FRT_MinMax = 1 };
enum FreqRangePowerEnums : std::int32_t { FRP_TotalPower = 0, FRP_PeakPower = 1 };
enum AxisFreqRangeTypeEnums : std::int32_t { AFT_EntireRange = 0, AFT_ZoomMinMax = 1 };
// Only the ends of the eight ranges are named; range 3 is AT_FreqRange1 + 2.
enum AnalysisFieldEnums : std::int32_t {
  AT_FreqRange1 = 0,
  AT_FreqRange8 = 7,
  AT_BitErrorRate = 8,
  AT_TotalPower = 9,
  AT_NoisePower = 10,
  AT_AllAnalysis = 11
};
// Matches AnalysisFieldEnums up to 10, but 11 means something else there.
enum PassFailUseEnums : std::int32_t {
  PFE_FreqRange1 = 0,
  PFE_FreqRange8 = 7,
  PFE_BitErrorRate = 8,
  PFE_TotalPower = 9,
  PFE_NoisePower = 10,
  PFE_FreqRange = 11
};
// Bit error ratio takes two slots, so total power is 10 here but 9 in PassFailUseEnums; a plain
// cast picks the wrong limit.
enum PassFailValueEnums : std::int32_t {
  PFV_FreqRange1 = 0,
  PFV_FreqRange8 = 7,
  PFV_BitErrorRateMin = 8,
  PFV_BitErrorRateMax = 9,
  PFV_TotalPowerMax = 10,
  PFV_NoisePowerMax = 11
};
// n stands for 16 Kbit x 2^n, from AD_16_Kbit (0) to AD_32_Mbit (11).
enum AcquisitionDepthEnums : std::int32_t { AD_16_Kbit = 0, AD_32_Mbit = 11 };
