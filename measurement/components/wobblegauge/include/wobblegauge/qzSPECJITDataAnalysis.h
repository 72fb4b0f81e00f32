// qzSPECJITDataAnalysis.h - what a spectral-jitter port or terminal adds to the data analysis
// interface: its calculations, reduction, values, verdicts and colour
#pragma once

#include <cstdint>

#include "qzSubject.h"
#include "qzframework/analysis/qzDataAnalysis.h"
#include "wobblegauge/qzSPECJITPassFail.h"

class IqzSPECJITDataAnalysis : public IqzDataAnalysisBase {
 public:
  using PassFailSubject = NqzTools::CqzClassSubject<CqzSPECJITDataPassFailAnalysisResults>;

  // threshold is a linear power.
  virtual void CalculateValues(double threshold) = 0;
  virtual void BuildReducedDataSets(bool full) = 0;
  virtual double GetBER() const = 0;
  virtual double GetRelativeTotalPower() const = 0;
  virtual double GetTotalPower() const = 0;
  virtual double GetReferencePower() const = 0;
  virtual double GetNoisePower() const = 0;
  virtual double GetFreqRangeValue(std::int32_t range) const = 0;
  virtual double GetTopFrequency(std::int32_t index) const = 0;
  virtual double GetTopFrequencyPower(std::int32_t index) const = 0;
  virtual PassFailSubject& GetPassFailResults() = 0;
  // 0x00BBGGRR.
  virtual std::uint32_t GetColor() const = 0;
  virtual void SetColor(std::uint32_t colour) = 0;
};
