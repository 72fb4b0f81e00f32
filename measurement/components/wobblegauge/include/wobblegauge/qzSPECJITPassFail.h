// qzSPECJITPassFail.h - the pass/fail limits of a spectral-jitter measurement (bit error ratio,
// total power, noise power, eight frequency ranges) and the twelve verdicts they give
#pragma once

#include <cstdint>

#include "qzframework/persist/qzMeasurePersist.h"
#include "wobblegauge/qzSPECJITDataFormatter.h"
#include "wobblegauge/qzSPECJITEnums.h"
#include "wobblegauge/qzSPECJITErrors.h"

// Every verdict true when new or reset; combined by AND.
class CqzSPECJITDataPassFailAnalysisResults {
 public:
  CqzSPECJITDataPassFailAnalysisResults() { Reset(); }
  virtual ~CqzSPECJITDataPassFailAnalysisResults() = default;
  CqzSPECJITDataPassFailAnalysisResults(const CqzSPECJITDataPassFailAnalysisResults&) = default;
  CqzSPECJITDataPassFailAnalysisResults& operator=(const CqzSPECJITDataPassFailAnalysisResults&) = default;

  void Reset();
  bool AllPass() const;
  void Combine(const CqzSPECJITDataPassFailAnalysisResults& other);
  bool IsEqual(const CqzSPECJITDataPassFailAnalysisResults& other) const;
  bool operator==(const CqzSPECJITDataPassFailAnalysisResults& other) const { return IsEqual(other); }

  bool overallPass;
  bool berPass;
  bool totalPowerPass;
  bool noisePowerPass;
  bool freqRangePass[NqzSPECJIT::kRangeCount];
};

// What a verdict needs of a port or terminal; powers relative to the terminal's reference.
struct CqzSPECJITAnalysisFigures {
  bool partOfCalculation = false;
  bool calculable = false;
  bool isPort = false;
  double ber = 0.0;
  double relativeTotalPower = 0.0;
  double noisePower = 0.0;
  // Each range's total or peak power by its power type.
  double freqRangeValue[NqzSPECJIT::kRangeCount] = {};
};

class CqzSPECJITDataPassFailAnalysis : public IqzMeasurePersist {
 public:
  CqzSPECJITDataPassFailAnalysis();
  CqzSPECJITDataPassFailAnalysis(const CqzSPECJITDataPassFailAnalysis&) = default;
  CqzSPECJITDataPassFailAnalysis& operator=(const CqzSPECJITDataPassFailAnalysis&) = default;

  // The flags and limits, each formatter framed by its class tag; the range count written is 8.
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  // An excluded or incalculable object, and any port, passes everything. Bounds are inclusive;
  // powers are compared by their magnitude. A NaN figure fails its switched-on check.
  CqzSPECJITDataPassFailAnalysisResults Evaluate(const CqzSPECJITAnalysisFigures& figures) const;
  bool IsEqual(const CqzSPECJITDataPassFailAnalysis& other) const;
  bool operator==(const CqzSPECJITDataPassFailAnalysis& other) const { return IsEqual(other); }

  // PassFailUseEnums index; E_INVALIDARG for any other. The getter answers -1 or 0.
  HRESULT SetUse(std::int32_t index, std::int16_t flag);
  HRESULT GetUse(std::int32_t index, std::int16_t* flag) const;
  void SetBERMinimum(double value) { berMinimum_ = value; }
  double GetBERMinimum() const { return berMinimum_; }
  void SetBERMaximum(double value) { berMaximum_ = value; }
  double GetBERMaximum() const { return berMaximum_; }
  void SetTotalPowerMaximum(double value, std::int32_t unit) { totalPowerMaximum_.SetPowerValue(value, unit); }
  void GetTotalPowerMaximum(double& value, PowerUnitsEnums& unit) const { totalPowerMaximum_.GetPowerValue(value, unit); }
  void SetNoisePowerMaximum(double value, std::int32_t unit) { noisePowerMaximum_.SetPowerValue(value, unit); }
  void GetNoisePowerMaximum(double& value, PowerUnitsEnums& unit) const { noisePowerMaximum_.GetPowerValue(value, unit); }
  // range 0 to 7; E_INVALIDARG for another.
  HRESULT SetFreqRangeMaximum(std::int32_t range, double value, std::int32_t unit);
  HRESULT GetFreqRangeMaximum(std::int32_t range, double& value, PowerUnitsEnums& unit) const;

  // A linear limit as it stands; a dB limit as 10^(value/10).
  static double LimitValue(const CqzSPECJITDataFormatter& limit);

 private:
  bool* UseFlag(std::int32_t index);

  bool useBER_ = false;
  double berMinimum_ = 0.0;
  double berMaximum_ = 0.0;
  bool useTotalPower_ = false;
  CqzSPECJITDataFormatter totalPowerMaximum_;
  bool useNoisePower_ = false;
  CqzSPECJITDataFormatter noisePowerMaximum_;
  bool useFreqRange_[NqzSPECJIT::kRangeCount] = {};
  CqzSPECJITDataFormatter freqRangeMaximum_[NqzSPECJIT::kRangeCount];
};
