// eyeopening.cpp - contour, completeness, spans and bilinear BER of one terminal's points
#include "irisgauge/qzEYEOpening.h"

#include <cmath>
#include <iterator>
#include <map>
#include <set>

#include "qzframework/graphics/qzEyeStrips.h"

namespace {

using Segment = NqzTools::CqzContourSegment<CqzEYEDataPoint>;

// The extent of a segment's two ends along one coordinate.
CqzValueRange SegmentRange(const Segment& segment, int coordinate) {
  // The ends may come in either order; the range sorts them, so later code can work from low to
  // high.
  CqzValueRange range;
  range.Include(segment.first[coordinate]);
  range.Include(segment.second[coordinate]);
  return range;
}

// For every contour value v of `values` inside `along`, the value on the diagonal of the
// segment's box at v, included into spans[v] when finite.
void AddSpans(const std::set<double>& values, const CqzValueRange& along, const CqzValueRange& across,
              std::map<double, CqzValueRange>& spans) {
  // Values equal to either end are kept, so a segment that extends along this coordinate
  // contributes at least its own two ends.
  const auto last = values.upper_bound(along.GetHigh());
  for (auto v = values.lower_bound(along.GetLow()); v != last; ++v) {
    // For a segment whose box runs from 10 to 20 along and from 0.2 to 0.6 across, the value 15
    // gives 0.2 + 5 / 10 * 0.4 = 0.4.
    const double other = across.GetLow() + (*v - along.GetLow()) / along.GetSpan() * across.GetSpan();
    // A segment with no extent along this coordinate divides zero by zero; the NaN is dropped here
    // and adds no span.
    if (std::isfinite(other)) spans[*v].Include(other);
  }
}

// Both comparisons are strict: a contour that touches the edge of the measured area may continue
// beyond it and does not count as inside.
bool Inside(const CqzValueRange& contour, const CqzValueRange& measured) {
  return measured.GetLow() < contour.GetLow() && contour.GetHigh() < measured.GetHigh();
}

}  // namespace

CqzEYEOpeningOutcome CalculateEyeOpening(const std::vector<CqzEYEDataPoint>& points,
                                         const NqzTools::CqzPointIndex& index, double level,
                                         CqzEYEOpeningResults& results) {
  // Results of an earlier run are cleared before any return. The measured ranges are input, filled
  // by the caller, and must stay as they are.
  results.contourDelay.Reset();
  results.contourThreshold.Reset();
  results.timeOpening.Reset();
  results.thresholdOpening.Reset();
  results.valid = false;
  const std::list<Segment> segments = NqzTools::TraceLevel(points, index, level);
  if (segments.empty()) return CqzEYEOpeningOutcome::NoContour;

  // The coordinates of the segment ends form the grid on which the contour is cut: its width is
  // taken at each threshold found here and its height at each delay.
  std::set<double> delays, thresholds;
  for (const Segment& segment : segments) {
    for (const CqzEYEDataPoint* end : {&segment.first, &segment.second}) {
      delays.insert(end->GetDelay());
      thresholds.insert(end->GetThreshold());
      results.contourDelay.Include(end->GetDelay());
      results.contourThreshold.Include(end->GetThreshold());
    }
  }
  // The contour box stays in the results on this return, while the openings remain empty and valid
  // remains false.
  if (!Inside(results.contourDelay, results.measuredDelay) ||
      !Inside(results.contourThreshold, results.measuredThreshold))
    return CqzEYEOpeningOutcome::Incomplete;

  std::map<double, CqzValueRange> delaySpans;      // threshold -> delays inside the contour
  std::map<double, CqzValueRange> thresholdSpans;  // delay -> thresholds inside the contour
  for (const Segment& segment : segments) {
    const CqzValueRange x = SegmentRange(segment, 0);
    const CqzValueRange y = SegmentRange(segment, 1);
    // The swapped arguments give the two directions: thresholds at fixed delays here, delays at
    // fixed thresholds in the next call.
    AddSpans(delays, x, y, thresholdSpans);
    AddSpans(thresholds, y, x, delaySpans);
  }
  // This happens when no segment extends along one of the coordinates, so no width or no height
  // can be measured.
  if (delaySpans.empty() || thresholdSpans.empty()) return CqzEYEOpeningOutcome::NoContour;
  // A time opening is a horizontal cut, so its start and end share one threshold.
  for (const auto& [threshold, span] : delaySpans)
    results.timeOpening.Include({span.GetSpan(), span.GetLow(), threshold, span.GetHigh(), threshold, true});
  // A threshold opening is a vertical cut, so its start and end share one delay.
  for (const auto& [delay, span] : thresholdSpans)
    results.thresholdOpening.Include({span.GetSpan(), delay, span.GetLow(), delay, span.GetHigh(), true});
  results.valid = true;
  return CqzEYEOpeningOutcome::Valid;
}

namespace {

// The points of a row just before and at or after the delay; false when either is missing.
bool Bracket(const std::vector<CqzEYEDataPoint>& points, const std::map<double, int>& row, double delay,
             CqzEYEDataPoint& before, CqzEYEDataPoint& after) {
  // A delay equal to the row's first point has no point before it and is refused; one equal to a
  // later point is accepted, with that point as the one after.
  const auto later = row.lower_bound(delay);
  if (later == row.end() || later == row.begin()) return false;
  after = points[std::size_t(later->second)];
  before = points[std::size_t(std::prev(later)->second)];
  return true;
}

}  // namespace

bool InterpolateBER(const std::vector<CqzEYEDataPoint>& points, const NqzTools::CqzPointIndex& index,
                    double delay, double threshold, double& ber) {
  // The index maps threshold to a row and delay to a position in the points. A threshold equal to
  // the lowest row has no row below and is refused.
  const auto upper = index.lower_bound(threshold);
  if (upper == index.end() || upper == index.begin()) return false;
  const auto lower = std::prev(upper);
  CqzEYEDataPoint upperBefore, upperAfter, lowerBefore, lowerAfter;
  if (!Bracket(points, upper->second, delay, upperBefore, upperAfter) ||
      !Bracket(points, lower->second, delay, lowerBefore, lowerAfter))
    return false;
  // k is the weight of the lower row: with rows at 1.0 and 2.0, a threshold of 1.25 gives (1.25 -
  // 2) / (1 - 2) = 0.75.
  const double k = (threshold - upper->first) / (lower->first - upper->first);
  const CqzEYEDataPoint left = upperBefore * (1 - k) + lowerBefore * k;
  const CqzEYEDataPoint right = upperAfter * (1 - k) + lowerAfter * k;
  // The rows may bracket the delay with different points, so the blended delays are used. With
  // left at 10 and right at 20, a delay of 12 gives the left point a weight of 0.8.
  const double k2 = (delay - right.GetDelay()) / (left.GetDelay() - right.GetDelay());
  const double value = (right * (1 - k2) + left * k2).GetBER();
  // The caller's ber is left untouched on this and the earlier failures.
  if (!std::isfinite(value)) return false;
  ber = value;
  return true;
}
