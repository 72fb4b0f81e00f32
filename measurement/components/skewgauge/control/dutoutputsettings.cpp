// dutoutputsettings.cpp - the output timing control's view and analysis settings of its own: the
// BER threshold, the scale and the jitter levels (the attributes) and the conversion context
#include "skewgauge/qzMeasureDUTOutputControl.h"

namespace id = dutdispid;

namespace {

// At or below it a BER threshold means "no threshold": the edges lie at the first errors.
constexpr double kSmallestThreshold = 1e-100;

}  // namespace

HRESULT CqzMeasureDUTOutput::get_BERThreshold(double* value) {
  return Read(value, [&] { *value = model_->GetDUTAttributes().GetBERThreshold().Value(); });
}

// A threshold too small to mean one is not stored: the edges are put at the first errors
// instead (CalcMeasParams Errors, with its own notices), and this member's notices follow.
HRESULT CqzMeasureDUTOutput::put_BERThreshold(double value) {
  return Guarded([&] {
    CqzDUTMeasModelAttributes::DoubleSubject& threshold = model_->GetDUTAttributes().GetBERThreshold();
    if (threshold.Value() == value) return S_OK;
    HRESULT stored = S_OK;
    const HRESULT changed = Change(id::kBERThreshold, Kind::kSetup, [&] {
      if (value > kSmallestThreshold) {
        threshold.SetValue(value);
        return;
      }
      stored = put_CalcMeasParams(Errors);
      if (FAILED(stored)) throw stored;
    });
    return changed == S_OK ? stored : changed;
  });
}

HRESULT CqzMeasureDUTOutput::ChangeContext(DISPID dispid,
                                           const std::function<void(CqzDUTDataFormatter::ConversionContext&)>& change) {
  return ChangeLocked(dispid, Kind::kSetup, model_->GetDUTAttributes().GetConversionContext(), change);
}

HRESULT CqzMeasureDUTOutput::get_SamplingDelay(SamplingDelayEnums* value) {
  return Read(value, [&] { *value = model_->GetDUTAttributes().IsRelativeDelay() ? Relative : Absolute; });
}
HRESULT CqzMeasureDUTOutput::put_SamplingDelay(SamplingDelayEnums value) {
  return Guarded([&] {
    CheckRange(value, Absolute, "SamplingDelay");
    return ChangeContext(id::kSamplingDelay,
                         [&](CqzDUTDataFormatter::ConversionContext& context) { context.relative = value == Relative; });
  });
}

HRESULT CqzMeasureDUTOutput::get_TimingUnits(TimingUnitEnums* units) {
  return Read(units, [&] { *units = TimingUnitEnums(model_->GetDUTAttributes().GetContext().timingUnit); });
}
HRESULT CqzMeasureDUTOutput::put_TimingUnits(TimingUnitEnums units) {
  return Guarded([&] {
    CheckRange(units, Seconds, "TimingUnits");
    if (model_->GetDUTAttributes().GetContext().timingUnit == units) return S_OK;
    return ChangeContext(id::kTimingUnits,
                         [&](CqzDUTDataFormatter::ConversionContext& context) { context.timingUnit = units; });
  });
}

HRESULT CqzMeasureDUTOutput::get_Scale(ScaleEnums* value) {
  return Read(value, [&] { *value = ScaleEnums(model_->GetSetup().GetLogScale()); });
}

// The unchanged test comes before the range check.
HRESULT CqzMeasureDUTOutput::put_Scale(ScaleEnums value) {
  return Guarded([&] {
    CqzDUTMeasSetup& setup = model_->GetSetup();
    if ((setup.GetLogScale() == Logarithmic) == (value == Logarithmic)) return S_OK;
    CheckRange(value, Linear, "Scale");
    return Change(id::kScale, Kind::kSetup, [&] { setup.SetLogScale(value); });
  });
}

HRESULT CqzMeasureDUTOutput::get_MinBERForRJDJ(double* value) {
  return Read(value, [&] { *value = model_->GetDUTAttributes().GetMinBERForRJDJ().Value(); });
}
HRESULT CqzMeasureDUTOutput::put_MinBERForRJDJ(double value) {
  return Guarded([&] {
    return Change(id::kMinBERForRJDJ, Kind::kSetup, [&] { model_->GetDUTAttributes().GetMinBERForRJDJ().SetValue(value); });
  });
}

HRESULT CqzMeasureDUTOutput::get_ResBERForTJ(TotalJitterEnums* level) {
  return Read(level, [&] { *level = TotalJitterEnums(model_->GetDUTAttributes().GetResBERForTJValue()); });
}
HRESULT CqzMeasureDUTOutput::put_ResBERForTJ(TotalJitterEnums level) {
  return Guarded([&] {
    CheckRange(level, TJ_EMinusFifthteen, "ResBERForTJ");
    return Change(id::kResBERForTJ, Kind::kSetup, [&] { model_->GetDUTAttributes().GetResBERForTJ().SetValue(level); });
  });
}
