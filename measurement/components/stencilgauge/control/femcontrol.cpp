// femcontrol.cpp - the fast eye-mask control's event interface, its enumerated properties by
// DISPID, the creation with a measurement type and the precisions
#include "com/variant.h"
#include "qzframework/qzMeasControlProtocol.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

const IID& FastEyeMaskEventsIid() { return kMeasureFastEyeMaskEventsIid; }

HRESULT CqzMeasureFastEyeMask::GetProperty(std::int32_t dispid, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  HRESULT result = S_OK;
  if (GetCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  switch (dispid) {
    case femdispid::kResolutionType:
      return GetNumber(value, &CqzMeasureFastEyeMask::get_ResolutionType);
    case femdispid::kThresholdInputType:
      return GetNumber(value, &CqzMeasureFastEyeMask::get_ThresholdInputType);
    case femdispid::kAnalyzeErrors:
      return GetNumber(value, &CqzMeasureFastEyeMask::get_AnalyzeErrors);
    case femdispid::kDisplayTimingUnits:
      return GetNumber(value, &CqzMeasureFastEyeMask::get_DisplayTimingUnits);
    case femdispid::kDataSetupThresholdUnits:
      return GetNumber(value, &CqzMeasureFastEyeMask::get_DataSetupThresholdUnits);
    default:
      return CqzTavMeasurementBaseImpl::GetProperty(dispid, value);
  }
}

HRESULT CqzMeasureFastEyeMask::PutProperty(std::int32_t dispid, const VARIANT& value) {
  HRESULT result = S_OK;
  if (PutCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  switch (dispid) {
    case femdispid::kResolutionType:
      return PutNumber(value, &CqzMeasureFastEyeMask::put_ResolutionType);
    case femdispid::kThresholdInputType:
      return PutNumber(value, &CqzMeasureFastEyeMask::put_ThresholdInputType);
    case femdispid::kAnalyzeErrors:
      return PutNumber(value, &CqzMeasureFastEyeMask::put_AnalyzeErrors);
    case femdispid::kDisplayTimingUnits:
      return PutNumber(value, &CqzMeasureFastEyeMask::put_DisplayTimingUnits);
    case femdispid::kDataSetupThresholdUnits:
      return PutNumber(value, &CqzMeasureFastEyeMask::put_DataSetupThresholdUnits);
    default:
      return CqzTavMeasurementBaseImpl::PutProperty(dispid, value);
  }
}

HRESULT CqzMeasureFastEyeMask::GetTimeDisplayAbsolute(VARIANT_BOOL* absolute) {
  return GetFlag(absolute, [&] { return model_->GetSetup().RefreshTimeDisplayAbsolute(); });
}

HRESULT CqzMeasureFastEyeMask::CreateMeasurementEx(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem,
                                                   BSTR delaySystem, double delay, MeasTypeEnums type) {
  const HRESULT created = CreateMeasurement(server, port, analyzerSystem, generatorSystem, delaySystem, delay);
  return FAILED(created) ? created : put_MeasurementType(LONG(type));
}

HRESULT CqzMeasureFastEyeMask::GetMeasThresholdPrecision(ThresholdUnitEnums units, double* value) {
  return GetSetupSupport().GetMeasThresholdPrecision(units, value);
}

HRESULT CqzMeasureFastEyeMask::GetMeasTimingPrecision(TimingUnitEnums units, double* value) {
  return GetSetupSupport().GetMeasTimingPrecision(units, value);
}
