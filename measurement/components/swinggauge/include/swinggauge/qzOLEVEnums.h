// qzOLEVEnums.h - the output level component's automation enumerations: analysis values and
// pass/fail switches and limits, numbered from 0 in declaration order
#pragma once

#include <cstdint>

// The numbers double as indexes: LevelAnalysisValues::ValueOf takes 0 to 21 and gives 0 for other
// terms. AT_AllAnalysis (22) follows the last value and, as a pass/fail term, asks whether every
// flag passed.
enum AnalysisFieldEnums : std::int32_t {
  AT_OneLevel = 0,
  AT_ZeroLevel,
  AT_MeanLevel,
  AT_OpticalModAmp,
  AT_ThresholdMargin,
  AT_ExtinctionRatio,
  AT_OneLevelStdDev,
  AT_ZeroLevelStdDev,
  AT_PeakPeakNoise,
  AT_SignalNoiseRatioRMS,
  AT_SignalNoiseRatioPP,
  AT_QFactor,
  AT_QOptimumThreshold,
  AT_QResidualBer,
  AT_QOneLevel,
  AT_QOneLevelStdDev,
  AT_QOneLevelNrPts,
  AT_QOneLevelRSquared,
  AT_QZeroLevel,
  AT_QZeroLevelStdDev,
  AT_QZeroLevelNrPts,
  AT_QZeroLevelRSquared,
  AT_AllAnalysis
};

// Indexes the switch array, which PFE_Count (15) sizes. The order differs from the analysis
// values: extinction ratio is 5 in both, but threshold margin is 6 here and 4 there, so never cast
// between them.
enum PassFailUseEnums : std::int32_t {
  PFE_LevelPassFail = 0,
  PFE_OneLevel,
  PFE_ZeroLevel,
  PFE_MeanLevel,
  PFE_OpticalModeAmp,
  PFE_ExtinctionRatio,
  PFE_ThresholdMargin,
  PFE_SignalNoisePassFail,
  PFE_SignalNoiseRatioRMS,
  PFE_SignalNoiseRatioPP,
  PFE_PeakPeakNoise,
  PFE_QFactorPassFail,
  PFE_QFactor,
  PFE_QResidualBER,
  PFE_QOptimumThreshold,
  PFE_Count
};

// Indexes the limits array, sized by PFV_Count (17). Some values have one bound only, so a limit's
// index can't be computed from its value's.
enum PassFailValueEnums : std::int32_t {
  PFV_OneLevelMin = 0,
  PFV_OneLevelMax,
  PFV_ZeroLevelMin,
  PFV_ZeroLevelMax,
  PFV_MeanLevelMin,
  PFV_MeanLevelMax,
  PFV_OpticalModeAmpMin,
  PFV_OpticalModeAmpMax,
  PFV_ThresholdMarginMin,
  PFV_ExtinctionRatioMin,
  PFV_PeakPeakNoiseMax,
  PFV_SignalNoiseRatioRMSMin,
  PFV_SignalNoiseRatioPPMin,
  PFV_QFactorMin,
  PFV_QOptimumThresholdMin,
  PFV_QOptimumThresholdMax,
  PFV_QResidualBERMax,
  PFV_Count
};

enum ViewTypeEnums : std::int32_t { BERvsThreshold = 0, dBERvsThreshold, qBERvsThreshold };
// Logarithmic is 0, whereas the model's log scale flag is true for logarithmic; a plain cast would
// swap the scales.
enum ScaleEnums : std::int32_t { Logarithmic = 0, Linear };
