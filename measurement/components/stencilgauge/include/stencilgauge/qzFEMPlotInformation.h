// qzFEMPlotInformation.h - what the fast eye-mask graph keeps beside its drawing: the framework's
// plot information on the fast eye-mask attributes and its four value ranges (never widened by
// data in this component, so they stay at their defaults)
#pragma once

#include "qzframework/graph/qzGLPlotInformation.h"
#include "qzframework/graphics/qzGLMatrix.h"

class CqzFEMMeasModelAttributes;

class CqzFEMPlotInformation : public CqzGLPlotInformation<CqzFEMMeasModelAttributes> {
 public:
  using CqzGLPlotInformation::CqzGLPlotInformation;

  // Point count 0 and the four ranges empty.
  void Reset();
  // The ranges of a graph without points: time -span..span, voltage -1..1 (when it spans
  // nothing), the third 0..1, the fourth 1e-8..1.
  void SetDefaultRanges(double span);
  NqzTools::CqzGLAxisRange& TimeRange() { return time_; }
  NqzTools::CqzGLAxisRange& VoltageRange() { return voltage_; }
  NqzTools::CqzGLAxisRange& ThirdRange() { return third_; }
  NqzTools::CqzGLAxisRange& FourthRange() { return fourth_; }

 private:
  NqzTools::CqzGLAxisRange time_;
  NqzTools::CqzGLAxisRange voltage_;
  NqzTools::CqzGLAxisRange third_;
  NqzTools::CqzGLAxisRange fourth_;
};
