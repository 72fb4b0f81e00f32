// qzSPECJITMeasModelAttributes.h - the view and analysis settings of one spectral-jitter
// measurement, each a subject, persisted after the shared attributes
#pragma once

#include <cstdint>

#include "qzframework/model/qzLimitsAttributes.h"
#include "qzframework/qzMeasModelAttributesBase.h"
#include "qzframework/qzMeasSetupBase.h"
#include "wobblegauge/qzSPECJITDataFormatter.h"
#include "wobblegauge/qzSPECJITEnums.h"
#include "wobblegauge/qzSPECJITFreqAxisRange.h"
#include "wobblegauge/qzSPECJITFreqRange.h"
#include "wobblegauge/qzSPECJITPassFail.h"

// Setters throw the component's status and keep the old value on failure.
class CqzSPECJITMeasModelAttributes : public CqzMeasModelAttributesBase,
                                      public CqzLimitsAttributes_t<CqzSPECJITDataPassFailAnalysis> {
 public:
  using BoolSubject = NqzTools::CqzSimpleSubject<bool>;
  using FormatterSubject = NqzTools::CqzClassSubject<CqzSPECJITDataFormatter>;
  using ViewTypeSubject = NqzTools::CqzSimpleSubject<ViewTypeEnums>;
  using DoubleSubject = NqzTools::CqzSimpleSubject<double>;
  using PassFailSubject = LimitsSubject;
  using PowerUnitsSubject = NqzTools::CqzClassSubject<PowerUnitsEnums>;
  using CountSubject = NqzTools::CqzClassSubject<std::int32_t>;
  using FreqRangesSubject = NqzTools::CqzClassSubject<CqzSPECJITFreqRangeAttributes>;
  using AxisRangeSubject = NqzTools::CqzClassSubject<sFreqAxisRange>;

  static constexpr const char* kClassName = "CqzSPECJITMeasModelAttributes";
  static constexpr std::int32_t kMaxTopFrequencies = 16;

  CqzSPECJITMeasModelAttributes();
  ~CqzSPECJITMeasModelAttributes() override = default;

  // The shared fields, then the spectral-jitter fields in their stored order.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // Gates every subject; the frequency ranges become eight default ranges first.
  void PublishAll() override;
  void SetPrecision(std::int32_t digits) override;
  std::int32_t GetPrecision() override { return precision_.Value(); }

  // dB as given; linear must not be negative; another unit changes nothing.
  void SetNoiseThreshold(double value, std::int32_t unit);
  void GetNoiseThreshold(double& value, PowerUnitsEnums& unit) const { noiseThreshold_.Value().GetPowerValue(value, unit); }
  double GetNoiseThresholdLinear() const;
  // 0 Hz or more.
  static void CheckRelativeReferenceFrequency(double hertz);
  void SetRelativeReferenceFrequency(double hertz);
  double GetRelativeReferenceFrequency() const { return relativeReferenceFrequency_.Value(); }
  // 0 to 16.
  void SetTopFrequencyCount(std::int32_t count);
  std::int32_t GetTopFrequencyCount() const { return topFrequencyCount_.Value(); }
  // Both 0 or more, the maximum not below the minimum; the type is kept.
  static void CheckFreqAxisRange(double minimum, double maximum);
  void SetFreqAxisRange(double minimum, double maximum);
  void GetFreqAxisRange(double& minimum, double& maximum) const;
  void SetFreqAxisRangeType(std::int32_t type);
  std::int32_t GetFreqAxisRangeType() const { return freqAxisRange_.Value().rangeType; }

  BoolSubject& GetLogScale() { return logScale_; }
  ColorSubject& GetPowerMarkerColor() { return powerMarkerColor_; }
  ColorSubject& GetFreqRangesColor() { return freqRangesColor_; }
  ColorSubject& GetGridColor() { return gridColor_; }
  FormatterSubject& GetNoiseThresholdSubject() { return noiseThreshold_; }
  ViewTypeSubject& GetViewType() { return viewType_; }
  DoubleSubject& GetRelativeReferenceFrequencySubject() { return relativeReferenceFrequency_; }
  BoolSubject& GetSwapAxes() { return swapAxes_; }
  PowerUnitsSubject& GetDisplayPowerUnits() { return displayPowerUnits_; }
  CountSubject& GetPrecisionSubject() { return precision_; }
  FreqRangesSubject& GetFreqRanges() { return freqRanges_; }
  CountSubject& GetTopFrequencyCountSubject() { return topFrequencyCount_; }
  AxisRangeSubject& GetFreqAxisRangeSubject() { return freqAxisRange_; }

 private:
  BoolSubject logScale_{true};
  ColorSubject powerMarkerColor_{0x000000FFu};
  ColorSubject freqRangesColor_{0x0080FFFFu};
  ColorSubject gridColor_;
  FormatterSubject noiseThreshold_;
  ViewTypeSubject viewType_{AbsPowerVsFreq};
  DoubleSubject relativeReferenceFrequency_{1000000.0};
  BoolSubject swapAxes_{false};
  PowerUnitsSubject displayPowerUnits_{PowerLinear};
  CountSubject precision_{3};
  FreqRangesSubject freqRanges_;
  CountSubject topFrequencyCount_{4};
  AxisRangeSubject freqAxisRange_;
};
