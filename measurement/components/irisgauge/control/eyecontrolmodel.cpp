// eyecontrolmodel.cpp - the eye model's run side: its terminals' run marks, the run times and the
// control's events
#include "irisgauge/qzEYEControlModel.h"

#include <ctime>

#include "irisgauge/qzEYEDataTerminal.h"
#include "qzframework/qzTavMeasEventBaseSupport.h"

// Applies run-time steps to the terminals of the data manager, stamps the start and stop times
// into the attributes, and forwards measurement events to the control's event proxy. An event that
// arrives while proxy_ is null is dropped without an error.
bool CqzEYEControlModel::HasInvolvedTerminals() {
  for (CqzEYEDataTerminal* terminal : GetDataMgr().Terminals())
    if (terminal->IsInvolved()) return true;
  // With no terminals at all the answer is false too.
  return false;
}

void CqzEYEControlModel::MarkAllDataPending() {
  for (CqzEYEDataTerminal* terminal : GetDataMgr().Terminals()) terminal->SetDataPending(true);
}

void CqzEYEControlModel::ClearAllData() {
  // Updates stay locked until the last terminal is cleared, so the clearing is bracketed as one
  // change. The qualified name picks the version of CqzEYEMeasModel.
  CqzEYEMeasModel::LockUpdates();
  for (CqzEYEDataTerminal* terminal : GetDataMgr().Terminals()) terminal->ClearData();
  CqzEYEMeasModel::UnlockUpdates();
}

void CqzEYEControlModel::SetStartTime() { GetAttributes().GetStartTime().SetValue(std::int32_t(std::time(nullptr))); }

void CqzEYEControlModel::SetStopTime() { GetAttributes().GetStopTime().SetValue(std::int32_t(std::time(nullptr))); }

void CqzEYEControlModel::OnMeasurementComplete(std::int32_t value) {
  if (proxy_ != nullptr) proxy_->FireMeasurementComplete(value);
}

void CqzEYEControlModel::OnMeasDataAvailable(std::int32_t value) {
  if (proxy_ != nullptr) proxy_->FireMeasDataAvailable(value);
}

void CqzEYEControlModel::OnMeasurementState(std::int32_t state) {
  if (proxy_ != nullptr) proxy_->FireMeasurementState(state);
}

void CqzEYEControlModel::OnMeasurementProgress(std::int32_t type, const std::string& text, double progress) {
  if (proxy_ != nullptr) proxy_->FireMeasurementProgress(type, text, progress);
}
