// qzDUTEnums.h - the output timing component's pass/fail switches and limits
#pragma once

#include <cstdint>

enum PassFailUseEnums : std::int32_t {
  PFE_DUTOutputPassFail = 0,
  PFE_ClockToDataOut,
  PFE_PhaseMargin,
  PFE_Skew,
  PFE_SampleDelay,
  PFE_JitterPassFail,
  PFE_TotalJitterRMS,
  PFE_TotalJitterPtoP,
  PFE_JitterMean,
  PFE_RandomJitterRMS,
  PFE_DeterministicJitter,
  PFE_EstTotalJitter,
  PFE_Count
};

enum PassFailValueEnums : std::int32_t {
  PFV_ClockToDataOutMin = 0,
  PFV_ClockToDataOutMax,
  PFV_PhaseMarginMin,
  PFV_SkewMax,
  PFV_SampleDelayMin,
  PFV_SampleDelayMax,
  PFV_TotalJitterRMSMax,
  PFV_TotalJitterPtoPMax,
  PFV_JitterMeanMin,
  PFV_JitterMeanMax,
  PFV_RandomJitterRMSMax,
  PFV_DeterministicJitterMax,
  PFV_EstTotalJitterMax,
  PFV_Count
};

// The figures of the value and pass queries; the terms 0-7 and 13-15 are times.
enum AnalysisFieldEnums : std::int32_t {
  SampleDelay = 0,
  Skew,
  PhaseMargin,
  ClockToMin,
  ClockToMax,
  JitterRMS,
  JitterPtoP,
  JitterMean,
  AllAnalysis,
  AT_LeftRSquared,
  AT_RightRSquared,
  AT_LeftNrPts,
  AT_RightNrPts,
  AT_DeterministicJitter,
  AT_RandomJitter,
  AT_EstTotalJitter
};
