// qzDUTTimingAnalysis.h - the eye edges of one output-timing terminal's BER-over-delay curve:
// threshold intersections, the jitter histogram's statistics and the Q-factor fits of both edges
#pragma once

#include <cstdint>
#include <vector>

#include "qzframework/analysis/qzQFactorFit.h"
#include "skewgauge/qzDUTDataPoint.h"
#include "skewgauge/qzDUTJitterDataPoint.h"

// Weighted mean and RMS of a range of jitter points.
struct CqzDUTJitterStatistics {
  double mean = 0;
  double rms = 0;
};

// The residual BER of the estimated total jitter: 0 (1e-6) to 9 (1e-15).
enum TotalJitterEnums : std::int32_t {
  TJ_EMinusSix = 0,
  TJ_EMinusSeven,
  TJ_EMinusEight,
  TJ_EMinusNine,
  TJ_EMinusTen,
  TJ_EMinusEleven,
  TJ_EMinusTwelve,
  TJ_EMinusThirdteen,
  TJ_EMinusFourteen,
  TJ_EMinusFifthteen
};

// The edge of a clock terminal that clocks its port's data.
enum ClockEdgeEnums : std::int32_t { EdgeNone = -1, EdgePositive = 0, EdgeNegative = 1, EdgeBoth = 2 };

class CqzDUTTimingAnalysis {
 public:
  std::vector<CqzDUTDataPoint>& Points() { return points_; }
  const std::vector<CqzDUTDataPoint>& Points() const { return points_; }
  // Every point and jitter point reads the BERs of this error kind.
  void SetKind(std::int32_t kind);
  // Empties points and jitter points.
  void ClearPoints() {
    points_.clear();
    jitter_.clear();
  }
  const std::vector<CqzDUTJitterDataPoint>& JitterPoints() const { return jitter_; }
  const CqzLineFit& LeftFit() const { return leftFit_; }
  const CqzLineFit& RightFit() const { return rightFit_; }
  const CqzDUTJitterStatistics& LeftStatistics() const { return leftStats_; }
  const CqzDUTJitterStatistics& RightStatistics() const { return rightStats_; }
  // The (delay, Q) points of the last fits, left edge then right edge.
  const zQFactorDataSet& LeftQPoints() const { return leftQ_; }
  const zQFactorDataSet& RightQPoints() const { return rightQ_; }
  // For display, made by the last Q-factor calculation when its fits are good enough and empty
  // otherwise: the fitted curve (each left point's delay on the left line, the decision point,
  // each right point's delay on the right line) and the raw Q points, left then right.
  const zQFactorDataSet& FittedQCurve() const { return fittedQ_; }
  const zQFactorDataSet& RawQPoints() const { return rawQ_; }

  void SetIsClock(bool clock) { clock_ = clock; }
  void SetClockEdge(ClockEdgeEnums edge) { clockEdge_ = edge; }
  ClockEdgeEnums GetClockEdge() const { return clockEdge_; }
  // baseCalculable: the terminal's own answer before the intersections are asked.
  void SetBaseCalculable(bool calculable) { baseCalculable_ = calculable; }

  // Intersections at the threshold (the first one below the second), jitter statistics and the
  // Q fits of the points whose BER lies strictly between minBER and the threshold.
  void CalculateValues(double minBER, double threshold);
  // Rebuilds the jitter points from neighbouring points (none for a clock), then the statistics.
  void CalculateJitter();
  void CalculateJitterRMSandMean();
  void CalculateQFactor(double minBER, double maxBER);
  // Rising crossings of the selected BER into positive, falling ones into negative.
  void FindIntersections(double threshold, std::vector<double>& positive, std::vector<double>& negative) const;

  // The clock edge (a 0.5 crossing of the chosen direction) nearest to delay, the later one at
  // equal distance; 0 and not valid without such an edge.
  double ClockIntersection(double delay);
  bool IsClockValid() const { return clockValid_; }
  // The last clock intersection found crossings only of the edge opposite to the chosen one
  // (never for EdgeBoth).
  bool FoundOnlyOtherEdge() const { return onlyOtherEdge_; }

  // Puts back intersections, jitter figures and clock validity of a stored terminal.
  void RestoreResults(double first, double second, bool firstFound, bool secondFound, double jitterRMS,
                      double jitterMean, bool clockValid);
  // Clears the found flags and the clock validity.
  void ClearFound() { firstFound_ = secondFound_ = clockValid_ = false; }
  // The last calculation found the falling crossing at or after the rising one, as on a clock.
  bool LooksLikeClock() const { return looksLikeClock_; }

  bool IsCalculable() const { return !clock_ && baseCalculable_ && firstFound_ && secondFound_; }
  double GetFirstIntersection() const { return first_; }
  double GetSecondIntersection() const { return second_; }
  bool IsFirstFound() const { return firstFound_; }
  bool IsSecondFound() const { return secondFound_; }
  double GetJitterMean() const { return jitterMean_; }
  double GetJitterRMS() const { return jitterRMS_; }
  double GetEdgeMeanCentre() const { return (leftStats_.mean + rightStats_.mean) / 2; }
  bool IsQFactorValid() const { return qValid_ && leftFit_.RSquared() >= 0.75 && rightFit_.RSquared() >= 0.75; }
  bool AreQFitsMade() const { return qValid_; }
  double GetQFactor() const { return qFactor_; }
  double GetDecisionDelay() const { return decisionDelay_; }
  double GetRandomJitter() const { return (leftFit_.stdDev + rightFit_.stdDev) / 2; }
  // period - (right edge - left edge), never negative.
  double GetDeterministicJitter(double period) const;
  // period less the distance of the two lines at the Q of the residual BER (Q 0 for an unknown one).
  double GetEstTotalJitter(double period, int resBERForTJ) const;

 private:
  // The display sets from the Q lists, the fits and the decision point.
  void BuildQDataSets();

  std::vector<CqzDUTDataPoint> points_;
  std::vector<CqzDUTJitterDataPoint> jitter_;
  bool clock_ = false;
  ClockEdgeEnums clockEdge_ = EdgePositive;
  bool clockValid_ = false;
  bool onlyOtherEdge_ = false;
  bool baseCalculable_ = true;
  double first_ = 0;
  double second_ = 0;
  bool firstFound_ = false;
  bool secondFound_ = false;
  double jitterMean_ = 0;
  double jitterRMS_ = 0;
  CqzDUTJitterStatistics leftStats_;
  CqzDUTJitterStatistics rightStats_;
  bool qValid_ = false;
  CqzLineFit leftFit_;
  CqzLineFit rightFit_;
  double qFactor_ = 0;
  double decisionDelay_ = 0;
  zQFactorDataSet leftQ_;
  zQFactorDataSet rightQ_;
  zQFactorDataSet fittedQ_;
  zQFactorDataSet rawQ_;
  bool looksLikeClock_ = false;
};
