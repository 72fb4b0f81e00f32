// qzEYEValueRange.h - the extent of values seen so far, a delay-by-threshold box of two, and one
// eye opening with the points where it starts and ends
#pragma once

#include "qzframework/graphics/qzOptionalBound.h"

class CqzValueRange {
 public:
  void Include(double v) {
    high_.Include(v);
    low_.Include(v);
  }
  void Reset() {
    high_.set = false;
    low_.set = false;
  }
  bool IsSet() const { return high_.set && low_.set; }
  double GetHigh() const { return high_.value; }
  double GetLow() const { return low_.value; }
  double GetSpan() const { return high_.value - low_.value; }
  double GetSum() const { return high_.value + low_.value; }
  double GetFraction(double v) const { return (v - low_.value) / GetSpan(); }
  double Interpolate(double f) const { return low_.value + GetSpan() * f; }

  NqzTools::OptionalMax& High() { return high_; }
  NqzTools::OptionalMin& Low() { return low_; }
  const NqzTools::OptionalMax& High() const { return high_; }
  const NqzTools::OptionalMin& Low() const { return low_; }

 private:
  NqzTools::OptionalMax high_;
  NqzTools::OptionalMin low_;
};

struct CqzValueRect {
  CqzValueRange delay;
  CqzValueRange threshold;
};

// The widest span found: of equal spans the later candidate is kept.
struct CqzOpeningSpan {
  double span = 0;
  double startDelay = 0;
  double startThreshold = 0;
  double endDelay = 0;
  double endThreshold = 0;
  bool set = false;

  void Reset() { *this = CqzOpeningSpan{}; }
  void Include(const CqzOpeningSpan& candidate) {
    if (set && candidate.span < span) return;
    *this = candidate;
    set = true;
  }
};
