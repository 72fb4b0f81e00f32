// qzBERPlotInformation.h - what the bit-error-ratio graph keeps beside its drawing: the
// framework's plot information on the bit-error-ratio attributes and its three value ranges
// (never widened by data in this component, so they stay at their defaults)
#pragma once

#include "qzframework/graph/qzGLPlotInformation.h"
#include "qzframework/graphics/qzGLMatrix.h"

class CqzBERMeasModelAttributes;

class CqzBERPlotInformation : public CqzGLPlotInformation<CqzBERMeasModelAttributes> {
 public:
  using CqzGLPlotInformation::CqzGLPlotInformation;

  // Point count 0 and the three ranges empty.
  void Reset();
  // The ranges of a graph without points: time -span..span, y 0..1, the third 1e-8..1.
  void SetDefaultRanges(double span);
  NqzTools::CqzGLAxisRange& TimeRange() { return time_; }
  NqzTools::CqzGLAxisRange& YRange() { return y_; }
  NqzTools::CqzGLAxisRange& ThirdRange() { return third_; }

 private:
  NqzTools::CqzGLAxisRange time_;
  NqzTools::CqzGLAxisRange y_;
  NqzTools::CqzGLAxisRange third_;
};
