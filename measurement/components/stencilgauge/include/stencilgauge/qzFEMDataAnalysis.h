// qzFEMDataAnalysis.h - what a fast eye-mask port or terminal adds to the data analysis
// interface: its points' thresholds and ratios, its verdicts and its colour
#pragma once

#include <cstdint>

#include "qzSubject.h"
#include "qzframework/analysis/qzDataAnalysis.h"
#include "qzframework/qzValueFormat.h"
#include "stencilgauge/qzFEMDataPoint.h"
#include "stencilgauge/qzFEMPassFail.h"

class IqzFEMDataAnalysis : public IqzDataAnalysisBase {
 public:
  using PassFailSubject = NqzTools::CqzClassSubject<CqzFEMDataPassFailAnalysisResults>;

  // Value 0, reference 0, the context's own unit.
  CqzValueFormat GetDelayFormatter() const { return CqzValueFormat(0.0, 0.0, -1); }
  // A point index 0 .. count - 1 (a port has none: 0.0); callers check it.
  virtual double GetPointThreshold(std::int32_t index) const = 0;
  // The ratio of the point's error kind.
  virtual double GetPointBER(std::int32_t index) const = 0;
  virtual std::int16_t GetPointCount() const = 0;
  virtual PassFailSubject& GetPassFailResults() = 0;
  virtual const PassFailSubject& GetPassFailResults() const = 0;
  // Packed 0x00BBGGRR; 0xFF000000 while none was chosen.
  virtual std::uint32_t GetColor() const = 0;
  virtual void SetColor(std::uint32_t colour) = 0;
};
