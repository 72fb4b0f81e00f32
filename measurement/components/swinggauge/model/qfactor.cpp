// qfactor.cpp - the values of a level analysis result block
#include <cmath>

#include "swinggauge/qzOLEVEnums.h"
#include "swinggauge/qzOLEVLevelAnalysis.h"

// Answers questions about the stored results of a level analysis: whether its Q factor holds,
// which bit error ratio follows from it, and what a single value is by its term number. The Q
// factor holds when qValid is set and both fits reach an R squared of 0.75, so one poor fit
// rejects it. ValueOf does not ask for this: it returns the Q terms as they stand.
bool LevelAnalysisValues::IsQFactorValid() const {
  return qValid && oneLevelQFit.RSquared() >= 0.75 && zeroLevelQFit.RSquared() >= 0.75;
}

// Uses the usual approximation of the Gaussian tail, which is good for larger q: q = 6 gives about
// 1.0e-9. As q nears 0 from above, the result grows without bound.
double LevelAnalysisValues::ResidualBERFromQ() const {
  const double q = qFactor;
  return std::exp(-q * q / 2) / (std::sqrt(2 * 3.141592654) * q);
}

// An unknown term gives 0, the same as a true zero.
double LevelAnalysisValues::ValueOf(int term) const {
  switch (term) {
    case AT_OneLevel: return GetOneLevel();
    case AT_ZeroLevel: return GetZeroLevel();
    case AT_MeanLevel: return GetMeanLevel();
    case AT_OpticalModAmp: return GetOpticalModAmp();
    case AT_ThresholdMargin: return GetThresholdMargin();
    case AT_ExtinctionRatio: return GetExtinctionRatio();
    case AT_OneLevelStdDev: return oneLevelStats.stdDev;
    case AT_ZeroLevelStdDev: return zeroLevelStats.stdDev;
    case AT_PeakPeakNoise: return GetPeakPeakNoise();
    case AT_SignalNoiseRatioRMS: return GetSignalNoiseRatioRMS();
    case AT_SignalNoiseRatioPP: return GetSignalNoiseRatioPP();
    case AT_QFactor: return qFactor;
    case AT_QOptimumThreshold: return qOptimumThreshold;
    case AT_QResidualBer: return ResidualBERFromQ();
    case AT_QOneLevel: return oneLevelQFit.level;
    case AT_QOneLevelStdDev: return oneLevelQFit.stdDev;
    case AT_QOneLevelNrPts: return oneLevelQFit.numPoints;
    case AT_QOneLevelRSquared: return oneLevelQFit.RSquared();
    case AT_QZeroLevel: return zeroLevelQFit.level;
    case AT_QZeroLevelStdDev: return zeroLevelQFit.stdDev;
    case AT_QZeroLevelNrPts: return zeroLevelQFit.numPoints;
    case AT_QZeroLevelRSquared: return zeroLevelQFit.RSquared();
    default: return 0;
  }
}
