// bercontrol.cpp - the bit-error-ratio control's construction, event interface, missing period
// and its run mode by DISPID
#include "com/variant.h"
#include "qzframework/qzMeasControlProtocol.h"
#include "errgauge/qzMeasureBerControl.h"

const IID& BerEventsIid() { return kMeasureBerEventsIid; }

CqzMeasureBer::CqzMeasureBer() {
  RunWorker().SetBerModel(model_.get());
  IqzTavMeasurementBaseSupport* self = this;
  exportSupport_.SetModel(self);
  exportSupport_.SetMeasModel(model_.get());
}

HRESULT CqzMeasureBer::get_MeasPeriod(double*) {
  return Guarded([&]() -> HRESULT {
    model_->SetLastError(E_NOTIMPL, "MeasPeriod is not implemented for the BER measurement.");
    return E_NOTIMPL;
  });
}

HRESULT CqzMeasureBer::GetProperty(std::int32_t dispid, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  HRESULT result = S_OK;
  if (GetCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  if (dispid == berid::kRunMode) return GetNumber(value, &CqzMeasureBer::get_RunMode);
  return CqzTavMeasurementBaseImpl::GetProperty(dispid, value);
}

HRESULT CqzMeasureBer::PutProperty(std::int32_t dispid, const VARIANT& value) {
  HRESULT result = S_OK;
  if (PutCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  if (dispid == berid::kRunMode) return PutNumber(value, &CqzMeasureBer::put_RunMode);
  return CqzTavMeasurementBaseImpl::PutProperty(dispid, value);
}

HRESULT CqzMeasureBer::CreateMeasurementEx(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem,
                                           BSTR delaySystem, double delay, MeasTypeEnums type) {
  const HRESULT created = CreateMeasurement(server, port, analyzerSystem, generatorSystem, delaySystem, delay);
  return FAILED(created) ? created : put_MeasurementType(LONG(type));
}

HRESULT CqzMeasureBer::GetMeasThresholdPrecision(ThresholdUnitEnums units, double* value) {
  return GetSetupSupport().GetMeasThresholdPrecision(units, value);
}

HRESULT CqzMeasureBer::GetMeasTimingPrecision(TimingUnitEnums units, double* value) {
  return GetSetupSupport().GetMeasTimingPrecision(units, value);
}
