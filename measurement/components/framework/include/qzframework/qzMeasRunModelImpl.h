// qzMeasRunModelImpl.h - a component's model as its control's run worker and support objects see
// it: the parts they drive, the terminals' run marks, the run times, the control's event freeze
// and its events
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>

#include "qzframework/qzMeasRunModel.h"
#include "qzframework/qzTavMeasEventBaseSupport.h"

// Model is the component's model: it gives GetPlugNPlay(), GetPlugNPlayState(), GetMeasMgr(),
// GetSetup(), LockUpdates(), UnlockUpdates(), SetSyncState(bool), SaveMeasurement(file),
// LoadMeasurement(file), ShowMessage(...), SetLastError, GetLastError, GetDataMgr().Terminals()
// (terminals with IsInvolved(), SetDataPending(bool) and ClearData()) and GetAttributes() (with
// GetStartTime(), GetStopTime(), GetPrecision(), SetPrecision(digits) and GetThresholdUnits()).
// The measurement period is the component's own (SetMeasPeriod, GetMeasPeriod).
template <class Model>
class CqzMeasRunModelImpl : public Model, public IqzMeasRunModel {
 public:
  using Model::Model;

  decltype(std::declval<Model&>().GetPlugNPlay()) GetPlugNPlay() override { return Model::GetPlugNPlay(); }
  CqzPlugNPlayState& GetPlugNPlayState() override { return Model::GetPlugNPlayState(); }
  decltype(std::declval<Model&>().GetMeasMgr()) GetMeasMgr() override { return Model::GetMeasMgr(); }
  decltype(std::declval<Model&>().GetSetup()) GetSetup() override { return Model::GetSetup(); }
  bool AreEventsFrozen() override { return freezeCount_ > 0; }
  void LockUpdates() override { Model::LockUpdates(); }
  void UnlockUpdates() override { Model::UnlockUpdates(); }
  bool HasInvolvedTerminals() override {
    for (auto* terminal : this->GetDataMgr().Terminals())
      if (terminal->IsInvolved()) return true;
    return false;
  }
  void MarkAllDataPending() override {
    for (auto* terminal : this->GetDataMgr().Terminals()) terminal->SetDataPending(true);
  }
  void ClearAllData() override {
    Model::LockUpdates();
    for (auto* terminal : this->GetDataMgr().Terminals()) terminal->ClearData();
    Model::UnlockUpdates();
  }
  void SetStartTime() override { this->GetAttributes().GetStartTime().SetValue(std::int32_t(std::time(nullptr))); }
  void SetStopTime() override { this->GetAttributes().GetStopTime().SetValue(std::int32_t(std::time(nullptr))); }
  std::int32_t GetGridPrecision() override { return this->GetAttributes().GetPrecision(); }
  void SetGridPrecision(std::int32_t precision) override { this->GetAttributes().SetPrecision(precision); }
  std::int32_t GetThresholdUnits() override { return this->GetAttributes().GetThresholdUnits().Value(); }
  void SetThresholdUnits(std::int32_t units) override { this->GetAttributes().GetThresholdUnits().SetValue(units); }
  // true leaves the data as they are; false: they belong to the settings only while none are held.
  void SetSetupChanged(bool changed) override { this->SetSyncState(changed); }
  HRESULT SaveMeasurement(const std::string& file) override { return Model::SaveMeasurement(file); }
  HRESULT LoadMeasurement(const std::string& file) override { return Model::LoadMeasurement(file); }
  winlite::HWND GetControlWindow() override { return controlWindow_; }
  void SetControlWindow(winlite::HWND window) override { controlWindow_ = window; }
  int ShowMessage(const std::string& text, const std::string& caption, unsigned type, int answer) override {
    return Model::ShowMessage(text, caption, type, answer);
  }
  void SetLastError(std::int32_t code, const std::string& text) override { Model::SetLastError(code, text); }
  std::int32_t GetLastError(std::string& text) const override { return Model::GetLastError(text); }
  void OnMeasurementComplete(std::int32_t value) override {
    if (proxy_ != nullptr) proxy_->FireMeasurementComplete(value);
  }
  void OnMeasDataAvailable(std::int32_t value) override {
    if (proxy_ != nullptr) proxy_->FireMeasDataAvailable(value);
  }
  void OnMeasurementState(std::int32_t state) override {
    if (proxy_ != nullptr) proxy_->FireMeasurementState(state);
  }
  void OnMeasurementProgress(std::int32_t type, const std::string& text, double progress) override {
    if (proxy_ != nullptr) proxy_->FireMeasurementProgress(type, text, progress);
  }

  // The control's events go through its proxy (not owned); none are fired without one.
  void SetEventProxy(CqzMeasEventProxy* proxy) { proxy_ = proxy; }
  // The container's freeze of the control's events, counted.
  void FreezeEvents(bool freeze) { freezeCount_ += freeze ? 1 : (freezeCount_ > 0 ? -1 : 0); }

 protected:
  CqzMeasEventProxy* GetEventProxy() const { return proxy_; }

 private:
  CqzMeasEventProxy* proxy_ = nullptr;
  int freezeCount_ = 0;
  winlite::HWND controlWindow_ = nullptr;
};
