// qfactor.cpp - Q from BER, the straight-line fit of Q points and the values of a result block
#include <cmath>

#include "swinggauge/qzOLEVEnums.h"
#include "swinggauge/qzOLEVLevelAnalysis.h"

double QFactorFromBER(double ber) {
  if (!(ber > 0)) return 0;
  const double l = std::log10(ber);
  return 1.192 - 0.6681 * l - 0.0162 * l * l;
}

void CqzLineFit::Fit(const std::vector<QFactorDataPoint>& points) {
  const double n = static_cast<double>(points.size());
  if (n == 0) return;
  double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
  for (const QFactorDataPoint& p : points) {
    sx += p.x;
    sy += p.q;
    sxy += p.x * p.q;
    sxx += p.x * p.x;
    syy += p.q * p.q;
  }
  const double dxx = sxx - sx * sx / n;
  if (dxx == 0) return;  // every point at one threshold: no line
  const double dxy = sxy - sx * sy / n;
  const double b = dxy / dxx;
  const double a = sy / n - (sx / n) * b;
  double r = 0;
  if (n > 1) r = std::sqrt(dxy * dxy / ((syy - sy * sy / n) * dxx));
  intercept = a;
  slope = b;
  correlation = r;
  numPoints = n;
  level = -a / b;
  stdDev = std::fabs(1 / b);
}

bool LevelAnalysisValues::IsQFactorValid() const {
  return qValid && oneLevelQFit.RSquared() >= 0.75 && zeroLevelQFit.RSquared() >= 0.75;
}

double LevelAnalysisValues::ResidualBERFromQ() const {
  const double q = qFactor;
  return std::exp(-q * q / 2) / (std::sqrt(2 * 3.141592654) * q);
}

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
