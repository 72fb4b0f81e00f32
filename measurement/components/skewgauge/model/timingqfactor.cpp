// timingqfactor.cpp - the Q-factor fits of a terminal's two eye edges and the jitter values
// derived from them
#include <cmath>

#include "skewgauge/qzDUTTimingAnalysis.h"

namespace {

// The residual BERs of the estimated total jitter, by TotalJitterEnums.
constexpr double kResidualBER[] = {1e-6, 1e-7, 1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};

// The delay at which an edge's line reaches q.
double DelayAtQ(const CqzLineFit& fit, double q) { return (q - fit.intercept) / fit.slope; }

}  // namespace

// Everything is reset first, so an early return leaves no results of an earlier run.
void CqzDUTTimingAnalysis::CalculateQFactor(double minBER, double maxBER) {
  qValid_ = false;
  leftFit_ = CqzLineFit();
  rightFit_ = CqzLineFit();
  qFactor_ = 0;
  decisionDelay_ = 0;
  fittedQ_.clear();
  rawQ_.clear();
  zQFactorDataSet& left = leftQ_;
  zQFactorDataSet& right = rightQ_;
  left.clear();
  right.clear();
  if (points_.size() < 2) return;
  left.reserve(points_.size() / 2);
  right.reserve(points_.size() / 2);
  // Written as a negation so that a limit that is not a number ends the run too.
  if (!(maxBER > minBER)) return;
  const double centre = GetEdgeMeanCentre();
  for (const CqzDUTDataPoint& p : points_) {
    const double b = p.GetSelectedValue();
    // Both limits are exclusive. The selected error kind decides whether a point takes part, while
    // its Q value comes from kind 0.
    if (!(minBER < b && b < maxBER)) continue;
    (p.delay < centre ? left : right).push_back({p.delay, QFactorFromBER(p.GetBER(0))});
  }
  leftFit_.numPoints = static_cast<double>(left.size());
  rightFit_.numPoints = static_cast<double>(right.size());
  // A line needs two points on each edge.
  qValid_ = left.size() >= 2 && right.size() >= 2;
  if (!qValid_) return;
  try {
    leftFit_.Fit(left);
    rightFit_.Fit(right);
  } catch (bool) {
    qValid_ = false;
    return;
  }
  // Levels 0.2 and 0.8 with deviations 0.01 and 0.03 give a Q of 0.6 / 0.04 = 15 and a decision
  // delay of 0.014 / 0.04 = 0.35, nearer the edge with the smaller spread.
  const double sigmas = leftFit_.stdDev + rightFit_.stdDev;
  qFactor_ = std::fabs(rightFit_.level - leftFit_.level) / sigmas;
  decisionDelay_ = (rightFit_.stdDev * leftFit_.level + leftFit_.stdDev * rightFit_.level) / sigmas;
  if (IsQFactorValid()) BuildQDataSets();
}

double CqzDUTTimingAnalysis::GetDeterministicJitter(double period) const {
  const double dj = period - (rightFit_.level - leftFit_.level);
  return dj < 0 ? 0 : dj;
}

// An index outside the table falls back to q = 0.
double CqzDUTTimingAnalysis::GetEstTotalJitter(double period, int resBERForTJ) const {
  const bool known = resBERForTJ >= TJ_EMinusSix && resBERForTJ <= TJ_EMinusFifthteen;
  const double q = known ? QFactorFromBER(kResidualBER[resBERForTJ]) : 0;
  return period - (DelayAtQ(rightFit_, q) - DelayAtQ(leftFit_, q));
}

// The fitted curve runs from the left edge over its peak at the decision delay to the right edge;
// the raw set has no peak.
void CqzDUTTimingAnalysis::BuildQDataSets() {
  fittedQ_.reserve(leftQ_.size() + 1 + rightQ_.size());
  for (const QFactorDataPoint& p : leftQ_) fittedQ_.push_back({p.x, leftFit_.At(p.x)});
  fittedQ_.push_back({decisionDelay_, qFactor_});
  for (const QFactorDataPoint& p : rightQ_) fittedQ_.push_back({p.x, rightFit_.At(p.x)});
  rawQ_ = leftQ_;
  rawQ_.insert(rawQ_.end(), rightQ_.begin(), rightQ_.end());
}
