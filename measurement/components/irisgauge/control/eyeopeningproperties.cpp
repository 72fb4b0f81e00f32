// eyeopeningproperties.cpp - the eye-opening control's own settings: the BER threshold, the
// conversion context and the eye setup's threshold range in volts
#include <cmath>

#include "irisgauge/qzMeasureEyeOpeningControl.h"

HRESULT CqzMeasureEyeOpening::get_VoltageResolution(double* value) {
  return GetScan(kEyeScanMembers.resolution, value, nullptr);
}
HRESULT CqzMeasureEyeOpening::put_VoltageResolution(double value) {
  return SetScan(eyedispid::kVoltageResolution, kEyeScanMembers.resolution, value, Volts);
}
HRESULT CqzMeasureEyeOpening::get_SampleLowLevelVoltage(double* value) {
  return GetScan(kEyeScanMembers.low, value, nullptr);
}
HRESULT CqzMeasureEyeOpening::put_SampleLowLevelVoltage(double value) {
  return SetScan(eyedispid::kSampleLowLevelVoltage, kEyeScanMembers.low, value, Volts);
}
HRESULT CqzMeasureEyeOpening::get_SampleHighLevelVoltage(double* value) {
  return GetScan(kEyeScanMembers.high, value, nullptr);
}
HRESULT CqzMeasureEyeOpening::put_SampleHighLevelVoltage(double value) {
  return SetScan(eyedispid::kSampleHighLevelVoltage, kEyeScanMembers.high, value, Volts);
}

HRESULT CqzMeasureEyeOpening::get_BERThreshold(double* value) {
  return Read(value, [&] { *value = model_->GetAttributes().GetBERThreshold().Value(); });
}

// A threshold not above 1e-100 switches the calculation to the error-free area instead.
HRESULT CqzMeasureEyeOpening::put_BERThreshold(double value) {
  return Guarded([&] {
    NqzTools::CqzSimpleSubject<double>& subject = model_->GetAttributes().GetBERThreshold();
    if (std::isnan(value) || subject.Value() == value) return S_OK;
    HRESULT stored = S_OK;
    const HRESULT changed = Change(eyedispid::kBERThreshold, Kind::kPlain, [&] {
      if (value > 1e-100)
        subject.SetValue(value);
      else
        stored = put_CalcMeasParams(Errors);
    });
    return FAILED(stored) ? stored : changed;
  });
}

HRESULT CqzMeasureEyeOpening::get_SamplingDelay(SamplingDelayEnums* value) {
  return Read(value, [&] { *value = model_->GetConversionContext().IsRelativeDelay() ? Relative : Absolute; });
}

HRESULT CqzMeasureEyeOpening::put_SamplingDelay(SamplingDelayEnums value) {
  return Guarded([&] {
    CheckRange(value, Absolute, "SamplingDelay");
    return ChangeLocked(eyedispid::kSamplingDelay, Kind::kPlain, model_->GetConversionContextSubject(),
                        [&](auto& context) { context.relativeDelay = value == Relative ? 1 : 0; });
  });
}

HRESULT CqzMeasureEyeOpening::get_TimingUnits(TimingUnitEnums* units) {
  return Read(units, [&] { *units = TimingUnitEnums(model_->GetConversionContext().unitType); });
}

HRESULT CqzMeasureEyeOpening::put_TimingUnits(TimingUnitEnums units) {
  return Guarded([&] {
    CheckRange(units, Seconds, "TimingUnits");
    if (model_->GetConversionContext().unitType == units) return S_OK;
    return ChangeLocked(eyedispid::kTimingUnits, Kind::kPlain, model_->GetConversionContextSubject(),
                        [&](auto& context) { context.unitType = units; });
  });
}
