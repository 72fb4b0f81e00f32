// controlmodel.cpp - the spectral-jitter model's run side: the run times, clearing the spectra
// and the control's events
#include "wobblegauge/qzSPECJITControlModel.h"

#include <ctime>

#include "qzframework/qzTavMeasEventBaseSupport.h"

void CqzSPECJITControlModel::ClearAllData() {
  CqzSPECJITMeasModel::LockUpdates();
  for (CqzSPECJITDataTerminal* terminal : GetDataMgr().Terminals()) terminal->ClearData();
  CqzSPECJITMeasModel::UnlockUpdates();
}

void CqzSPECJITControlModel::SetStartTime() {
  GetAttributes().GetStartTime().SetValue(std::int32_t(std::time(nullptr)));
}

void CqzSPECJITControlModel::SetStopTime() { GetAttributes().GetStopTime().SetValue(std::int32_t(std::time(nullptr))); }

void CqzSPECJITControlModel::OnMeasurementComplete(std::int32_t value) {
  if (proxy_ != nullptr) proxy_->FireMeasurementComplete(value);
}

void CqzSPECJITControlModel::OnMeasDataAvailable(std::int32_t value) {
  if (proxy_ != nullptr) proxy_->FireMeasDataAvailable(value);
}

void CqzSPECJITControlModel::OnMeasurementState(std::int32_t state) {
  if (proxy_ != nullptr) proxy_->FireMeasurementState(state);
}

void CqzSPECJITControlModel::OnMeasurementProgress(std::int32_t type, const std::string& text, double progress) {
  CqzSPECJITMeasModel::OnMeasurementProgress(type, text, progress);
}

void CqzSPECJITControlModel::ReportProgress(const std::string& text, std::int32_t type, double value) {
  CqzSPECJITMeasModel::ReportProgress(text, type, value);
  if (proxy_ != nullptr) proxy_->FireMeasurementProgress(type, text, value);
}
