// femsettings.cpp - the fast eye-mask control's mask set-up (sent to the instrument), its
// pass/fail setting and its display members
#include "qzSubjectLock.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

HRESULT CqzMeasureFastEyeMask::ChangeEnum(DISPID dispid, std::int32_t value, std::int32_t last, const char* name,
                                          const std::function<std::int32_t()>& current,
                                          const std::function<void()>& store, bool setup) {
  return Guarded([&] {
    CheckRange(value, last, name);
    if (value == current()) return S_OK;
    return Change(dispid, setup ? Kind::kSetup : Kind::kPlain, store);
  });
}

HRESULT CqzMeasureFastEyeMask::get_ResolutionType(TimingUnitEnums* type) {
  return Read(type, [&] { *type = TimingUnitEnums(model_->GetSetup().GetResolutionType()); });
}

HRESULT CqzMeasureFastEyeMask::put_ResolutionType(TimingUnitEnums type) {
  CqzFEMMeasSetup& setup = model_->GetSetup();
  return ChangeEnum(femdispid::kResolutionType, type, Seconds, "ResolutionType", [&] { return setup.GetResolutionType(); },
                    [&] { setup.SetResolutionType(type); }, true);
}

HRESULT CqzMeasureFastEyeMask::get_ThresholdInputType(ThresholdInputEnums* type) {
  return Read(type, [&] { *type = ThresholdInputEnums(model_->GetSetup().GetThresholdInputType()); });
}

HRESULT CqzMeasureFastEyeMask::put_ThresholdInputType(ThresholdInputEnums type) {
  CqzFEMMeasSetup& setup = model_->GetSetup();
  return ChangeEnum(femdispid::kThresholdInputType, type, ThreshPercentage, "ThresholdInputType",
                    [&] { return setup.GetThresholdInputType(); }, [&] { setup.SetThresholdInputType(type); }, true);
}

HRESULT CqzMeasureFastEyeMask::get_NumberOfPoints(LONG* count) {
  return Read(count, [&] { *count = model_->GetSetup().GetNumberOfPoints(); });
}

HRESULT CqzMeasureFastEyeMask::put_NumberOfPoints(LONG count) {
  return Guarded([&] {
    CqzFEMMeasSetup& setup = model_->GetSetup();
    if (setup.GetNumberOfPoints() == count) return S_OK;
    return Change(femdispid::kNumberOfPoints, Kind::kSetup, [&] { setup.SetNumberOfPoints(count); });
  });
}

HRESULT CqzMeasureFastEyeMask::SetPoint(SHORT index, double delay, double threshold) {
  const HRESULT result = Guarded([&] {
    model_->GetSetup().SetPoint(index - 1, delay, threshold);
    return S_OK;
  });
  model_->SetSetupChanged(false);
  return result;
}

HRESULT CqzMeasureFastEyeMask::GetPoint(SHORT index, ThresholdInputEnums type, double* delay, double* threshold) {
  if (delay == nullptr || threshold == nullptr) return E_POINTER;
  return Guarded([&] {
    model_->GetSetup().GetPoint(index - 1, type, *delay, *threshold);
    return S_OK;
  });
}

HRESULT CqzMeasureFastEyeMask::ChangePassFail(DISPID dispid,
                                              const std::function<void(CqzFEMDataPassFailAnalysis&)>& change) {
  return Guarded(
      [&] { return ChangeLocked(dispid, Kind::kPlain, model_->GetAttributes().GetPassFailAnalysis(), change); });
}

HRESULT CqzMeasureFastEyeMask::get_UseBERThreshold(VARIANT_BOOL* use) {
  return GetFlag(use, [&] {
    const CqzFEMDataPassFailAnalysis& setting = model_->GetAttributes().GetPassFailAnalysis().Value();
    return setting.judgePoints && setting.compare;
  });
}

HRESULT CqzMeasureFastEyeMask::put_UseBERThreshold(VARIANT_BOOL use) {
  return ChangePassFail(femid::kUseBERThreshold, [&](CqzFEMDataPassFailAnalysis& setting) {
    setting.judgePoints = setting.compare = use != VARIANT_FALSE;
  });
}

HRESULT CqzMeasureFastEyeMask::get_BERThreshold(double* threshold) {
  return Read(threshold, [&] { *threshold = model_->GetAttributes().GetPassFailAnalysis().Value().GetThreshold(); });
}

HRESULT CqzMeasureFastEyeMask::put_BERThreshold(double threshold) {
  CqzFEMDataPassFailAnalysis wanted = model_->GetAttributes().GetPassFailAnalysis().Value();
  wanted.SetThreshold(threshold);
  if (wanted.threshold == model_->GetAttributes().GetPassFailAnalysis().Value().threshold) return S_OK;
  return ChangePassFail(femid::kBERThreshold,
                        [&](CqzFEMDataPassFailAnalysis& setting) { setting.SetThreshold(threshold); });
}

HRESULT CqzMeasureFastEyeMask::get_AnalyzeErrors(AnalyzeEnums* kind) {
  return Read(kind, [&] { *kind = AnalyzeEnums(model_->GetAttributes().GetAnalyzeErrors().Value()); });
}

HRESULT CqzMeasureFastEyeMask::put_AnalyzeErrors(AnalyzeEnums kind) {
  return SetEnumSubject(femdispid::kAnalyzeErrors, model_->GetAttributes().GetAnalyzeErrors(), kind, ErrorsIf1s,
                        "AnalyzeErrors");
}

HRESULT CqzMeasureFastEyeMask::get_DisplayTimingUnits(TimingUnitEnums* units) {
  return Read(units,
              [&] { *units = TimingUnitEnums(model_->GetAttributes().GetConversionContext().Value().timingUnits); });
}

HRESULT CqzMeasureFastEyeMask::put_DisplayTimingUnits(TimingUnitEnums units) {
  CqzFEMMeasModelAttributes::ContextSubject& context = model_->GetAttributes().GetConversionContext();
  return ChangeEnum(femdispid::kDisplayTimingUnits, units, Seconds, "DisplayTimingUnits",
                    [&] { return context.Value().timingUnits; },
                    [&] {
                      CqzFEMMeasModelAttributes::ContextLock lock(context);
                      lock.GetObject().timingUnits = units;
                    },
                    false);
}

HRESULT CqzMeasureFastEyeMask::get_DataSetupThresholdUnits(ThresholdUnitEnums* units) {
  return Read(units, [&] { *units = model_->GetAttributes().GetDataSetupThresholdUnits().Value(); });
}

HRESULT CqzMeasureFastEyeMask::put_DataSetupThresholdUnits(ThresholdUnitEnums units) {
  return SetEnumSubject(femdispid::kDataSetupThresholdUnits, model_->GetAttributes().GetDataSetupThresholdUnits(),
                        units, dBm, "DataSetupThresholdUnits");
}
