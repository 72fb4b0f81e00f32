// clockintersection.cpp - the edge of a clock terminal nearest to its port's data eye
#include <algorithm>
#include <cmath>
#include <iterator>

#include "skewgauge/qzDUTTimingAnalysis.h"

double CqzDUTTimingAnalysis::ClockIntersection(double delay) {
  // A clock's BER curve crosses 0.5 at its edges.
  std::vector<double> positive, negative, candidates;
  FindIntersections(0.5, positive, negative);
  if (clockEdge_ == EdgePositive) candidates = positive;
  if (clockEdge_ == EdgeNegative) candidates = negative;
  if (clockEdge_ == EdgeBoth)
    std::merge(positive.cbegin(), positive.cend(), negative.cbegin(), negative.cend(), std::back_inserter(candidates));
  // The chosen list is the positive one for EdgePositive, else (EdgeNone too) the negative one.
  const std::vector<double>& chosen = clockEdge_ == EdgePositive ? positive : negative;
  const std::vector<double>& other = clockEdge_ == EdgePositive ? negative : positive;
  onlyOtherEdge_ = clockEdge_ != EdgeBoth && chosen.empty() && !other.empty();
  clockValid_ = !candidates.empty();
  if (!clockValid_) return 0;
  const auto q = std::lower_bound(candidates.cbegin(), candidates.cend(), delay);
  if (q == candidates.cbegin()) return *q;
  if (q == candidates.cend()) return candidates.back();
  const double p = *(q - 1);
  return std::fabs(delay - *q) > std::fabs(delay - p) ? p : *q;
}
