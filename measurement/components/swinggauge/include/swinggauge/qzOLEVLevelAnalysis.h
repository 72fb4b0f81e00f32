// qzOLEVLevelAnalysis.h - levels of one output from its BER-versus-threshold curve: threshold
// crossings, derivative statistics, Q-factor line fits and the values derived from them
#pragma once

#include <cstdint>
#include <vector>

#include "com/comtypes.h"
#include "qzframework/analysis/qzQFactorFit.h"

struct IStream;

// A measured threshold: compared bits and the errors of all bits, of bits where 0s and where 1s
// were expected, with their BERs; category selects the BER the analysis reads.
struct CqzOLEVDataPoint {
  // Threshold, extrapolated flag, category, compared bits, the three error counts.
  static constexpr std::uint32_t kRecordSize = 45;

  double threshold = 0;
  bool extrapolated = false;
  std::int32_t category = 0;
  double comparedBits = 0;
  double errors[3] = {0, 0, 0};
  double ber[3] = {0, 0, 0};

  CqzOLEVDataPoint() = default;
  CqzOLEVDataPoint(double at, double bits, double errorsAll, double errors0s, double errors1s, bool extrapolatedPoint);
  double Ber() const { return ber[category]; }
  // A category outside 0-2 is refused with the stream's corrupt-file code.
  HRESULT PersistSave(IStream* stream) const;
  HRESULT PersistLoad(IStream* stream);
};

// |dBER/dthreshold| between two neighbouring points, per error category, at their midpoint.
struct DerivativeBERDataPoint {
  double threshold = 0;
  bool extrapolated = false;
  int category = 0;
  double value[3] = {0, 0, 0};

  DerivativeBERDataPoint() = default;
  explicit DerivativeBERDataPoint(double at) : threshold(at) {}
  DerivativeBERDataPoint(const CqzOLEVDataPoint& p1, const CqzOLEVDataPoint& p2);
  double Value() const { return value[category]; }
};

// The analysis results of a terminal; its getters compute on each call, unguarded.
struct LevelAnalysisValues {
  double lowerIntersection = 0;
  double upperIntersection = 0;
  bool lowerFound = false;
  bool upperFound = false;
  bool qValid = false;
  double qFactor = 0;
  double qOptimumThreshold = 0;
  CqzLineFit zeroLevelStats;
  CqzLineFit oneLevelStats;
  CqzLineFit zeroLevelQFit;
  CqzLineFit oneLevelQFit;

  bool IsQFactorValid() const;
  double GetOneLevel() const { return oneLevelStats.level; }
  double GetZeroLevel() const { return zeroLevelStats.level; }
  double GetMeanLevel() const { return (GetZeroLevel() + GetOneLevel()) / 2; }
  double GetOpticalModAmp() const { return GetOneLevel() - GetZeroLevel(); }
  double GetThresholdMargin() const { return upperIntersection - lowerIntersection; }
  double GetExtinctionRatio() const { return GetOneLevel() / GetZeroLevel(); }
  double GetPeakPeakNoise() const { return GetOpticalModAmp() - GetThresholdMargin(); }
  double GetSignalNoiseRatioRMS() const {
    return GetOpticalModAmp() / (zeroLevelStats.stdDev + oneLevelStats.stdDev);
  }
  double GetSignalNoiseRatioPP() const { return GetOpticalModAmp() / GetPeakPeakNoise(); }
  double ResidualBERFromQ() const;
  // AT_OneLevel (0) to AT_QZeroLevelRSquared (21); 0 for any other term.
  double ValueOf(int term) const;

  // The 232-byte block of a terminal's record, field by field; a flag byte reads as set when
  // it is not 0, the padding is not interpreted.
  static constexpr std::uint32_t kBlockSize = 232;
  void WriteBlock(unsigned char* block) const;
  static LevelAnalysisValues FromBlock(const unsigned char* block);
};

// The analysis state of one terminal over its points, which arrive in ascending threshold order.
class CqzOLEVLevelAnalysis {
 public:
  std::vector<CqzOLEVDataPoint>& Points() { return points_; }
  const std::vector<CqzOLEVDataPoint>& Points() const { return points_; }
  const std::vector<DerivativeBERDataPoint>& Derivative() const { return derivative_; }
  const std::vector<QFactorDataPoint>& QFactorLine() const { return qFactorLine_; }
  const std::vector<QFactorDataPoint>& MeasuredQ() const { return measuredQ_; }
  LevelAnalysisValues& Values() { return values_; }
  const LevelAnalysisValues& Values() const { return values_; }

  // baseCalculable: the terminal's own answer (no data pending, in the calculation, not empty).
  void CalculateValues(double minBERforQ, double berThreshold, bool baseCalculable);
  bool IsCalculable(bool baseCalculable) const {
    return baseCalculable && values_.lowerFound && values_.upperFound;
  }
  // Rebuilds the derivative and, when calculable, the level statistics.
  void CalculateDerivativeBER(bool baseCalculable);
  void CalculateDerivativeBERRMSandMean(bool baseCalculable);
  void CalculateQFactor(double minBERforQ, double berThreshold);
  // Empties points, derivative and Q lists; clears the found flags and the Q results, so that
  // every value reads invalid.
  void ClearData();

  // Rising crossings into positive, falling ones into negative.
  static void FindIntersections(const std::vector<CqzOLEVDataPoint>& points, double berThreshold,
                                std::vector<double>& positive, std::vector<double>& negative);

 private:
  std::vector<CqzOLEVDataPoint> points_;
  std::vector<DerivativeBERDataPoint> derivative_;
  std::vector<QFactorDataPoint> qFactorLine_;
  std::vector<QFactorDataPoint> measuredQ_;
  LevelAnalysisValues values_;
};
