// eyeopeningproperties.cpp - the eye-opening control's own settings: the attributes, the
// conversion context, the eye setup's timing resolution and its threshold range in volts
#include <cmath>
#include <cstdint>

#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "qzSubjectLock.h"

namespace {

using ContextLock = NqzTools::CqzSubjectLock<CqzEYEMeasModelAttributes::ContextSubject>;

}  // namespace

HRESULT CqzMeasureEyeOpening::SetTimingResolution(double value, TimingUnitEnums units) {
  return Guarded([&] {
    CheckRange(units, Seconds, "TimingUnits");
    double current = 0;
    TimingUnitEnums currentUnits = UnitInterval;
    model_->GetSetup().GetTimingResolution(current, currentUnits);
    if (current == value && currentUnits == units) return S_OK;
    return Change(eyedispid::kSetTimingResolution, Kind::kSetup, [&] {
      const std::int32_t status = model_->GetSetup().SetTimingResolution(value, units);
      if (status < 0) throw HRESULT(status);
    });
  });
}

HRESULT CqzMeasureEyeOpening::GetTimingResolution(double* value, TimingUnitEnums* units) {
  return Read(value, [&] {
    TimingUnitEnums read = UnitInterval;
    model_->GetSetup().GetTimingResolution(*value, read);
    if (units != nullptr) *units = read;
  });
}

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

HRESULT CqzMeasureEyeOpening::get_DisplayedAbs(VARIANT_BOOL* absolute) {
  return GetFlag(absolute, [&] { return model_->GetSetup().GetDisplayedAbs(); });
}

HRESULT CqzMeasureEyeOpening::get_UseEdgeResOptimization(VARIANT_BOOL* use) {
  return GetFlag(use, [&] { return model_->GetSetup().GetUseEdgeResOptimization(); });
}

HRESULT CqzMeasureEyeOpening::put_UseEdgeResOptimization(VARIANT_BOOL use) {
  return Guarded([&] {
    return Change(eyedispid::kUseEdgeResOptimization, Kind::kSetup,
                  [&] { model_->GetSetup().PutUseEdgeResOptimization(use != VARIANT_FALSE); });
  });
}

HRESULT CqzMeasureEyeOpening::get_AnalyzeErrors(AnalyzeEnums* value) {
  return Read(value, [&] { *value = AnalyzeEnums(model_->GetAttributes().GetAnalyzeErrors().Value()); });
}
HRESULT CqzMeasureEyeOpening::put_AnalyzeErrors(AnalyzeEnums value) {
  return SetEnumSubject(eyedispid::kAnalyzeErrors, model_->GetAttributes().GetAnalyzeErrors(), value, ErrorsIf1s,
                        "AnalyzeErrors");
}
HRESULT CqzMeasureEyeOpening::get_ViewType(ViewTypeEnums* value) {
  return Read(value, [&] { *value = ViewTypeEnums(model_->GetAttributes().GetViewType().Value()); });
}
HRESULT CqzMeasureEyeOpening::put_ViewType(ViewTypeEnums value) {
  return SetEnumSubject(eyedispid::kViewType, model_->GetAttributes().GetViewType(), value, EqualBERatThreshold,
                        "ViewType");
}

HRESULT CqzMeasureEyeOpening::get_CalcMeasParams(CalcMeasEnums* value) {
  return Read(value, [&] { *value = model_->GetAttributes().GetCalcMeasParams().Value() ? BERThreshold : Errors; });
}

HRESULT CqzMeasureEyeOpening::put_CalcMeasParams(CalcMeasEnums value) {
  return Guarded([&] {
    CheckRange(value, BERThreshold, "CalcMeasParams");
    CqzMeasModelAttributesBase::FlagSubject& subject = model_->GetAttributes().GetCalcMeasParams();
    if (subject.Value() == (value == BERThreshold)) return S_OK;
    return Change(eyedispid::kCalcMeasParams, Kind::kPlain, [&] { subject.SetValue(value == BERThreshold); });
  });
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
    return Change(eyedispid::kSamplingDelay, Kind::kPlain, [&] {
      ContextLock lock(model_->GetConversionContextSubject());
      model_->GetConversionContextSubject().Value().relativeDelay = value == Relative ? 1 : 0;
    });
  });
}

HRESULT CqzMeasureEyeOpening::get_TimingUnits(TimingUnitEnums* units) {
  return Read(units, [&] { *units = TimingUnitEnums(model_->GetConversionContext().unitType); });
}

HRESULT CqzMeasureEyeOpening::put_TimingUnits(TimingUnitEnums units) {
  return Guarded([&] {
    CheckRange(units, Seconds, "TimingUnits");
    if (model_->GetConversionContext().unitType == units) return S_OK;
    return Change(eyedispid::kTimingUnits, Kind::kPlain, [&] {
      ContextLock lock(model_->GetConversionContextSubject());
      model_->GetConversionContextSubject().Value().unitType = units;
    });
  });
}
