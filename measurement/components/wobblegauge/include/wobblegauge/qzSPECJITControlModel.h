// qzSPECJITControlModel.h - the spectral-jitter model as its control's run worker and support
// objects see it: the parts they drive, the run times, the control's event freeze and its events
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzMeasRunModel.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

class CqzMeasEventProxy;

class CqzSPECJITControlModel : public CqzSPECJITMeasModel, public IqzMeasRunModel {
 public:
  using CqzSPECJITMeasModel::CqzSPECJITMeasModel;

  CqzSPECJITPlugNPlay& GetPlugNPlay() override { return CqzSPECJITMeasModel::GetPlugNPlay(); }
  CqzPlugNPlayState& GetPlugNPlayState() override { return CqzSPECJITMeasModel::GetPlugNPlayState(); }
  CqzSPECJITMeasMgr& GetMeasMgr() override { return CqzSPECJITMeasModel::GetMeasMgr(); }
  CqzSPECJITMeasSetup& GetSetup() override { return CqzSPECJITMeasModel::GetSetup(); }
  bool AreEventsFrozen() override { return freezeCount_ > 0; }
  void LockUpdates() override { CqzSPECJITMeasModel::LockUpdates(); }
  void UnlockUpdates() override { CqzSPECJITMeasModel::UnlockUpdates(); }
  bool HasInvolvedTerminals() override { return GetDataMgr().HasInvolvedTerminals(); }
  void MarkAllDataPending() override { GetDataMgr().SetAllDataPending(); }
  void ClearAllData() override;
  void SetStartTime() override;
  void SetStopTime() override;
  // A spectrum has no measurement period of its own.
  void SetMeasPeriod(double) override {}
  double GetMeasPeriod() override { return 0.0; }
  std::int32_t GetGridPrecision() override { return GetAttributes().GetPrecision(); }
  void SetGridPrecision(std::int32_t precision) override { GetAttributes().SetPrecision(precision); }
  // Powers have no threshold units.
  std::int32_t GetThresholdUnits() override { return 0; }
  void SetThresholdUnits(std::int32_t) override {}
  void SetSetupChanged(bool changed) override { SetSyncState(changed); }
  HRESULT SaveMeasurement(const std::string& file) override { return CqzSPECJITMeasModel::SaveMeasurement(file); }
  HRESULT LoadMeasurement(const std::string& file) override { return CqzSPECJITMeasModel::LoadMeasurement(file); }
  winlite::HWND GetControlWindow() override { return nullptr; }
  int ShowMessage(const std::string& text, const std::string& caption, unsigned type, int answer) override {
    return CqzSPECJITMeasModel::ShowMessage(text, caption, type, answer);
  }
  void SetLastError(std::int32_t code, const std::string& text) override {
    CqzSPECJITMeasModel::SetLastError(code, text);
  }
  std::int32_t GetLastError(std::string& text) const override { return CqzSPECJITMeasModel::GetLastError(text); }
  void OnMeasurementComplete(std::int32_t value) override;
  void OnMeasDataAvailable(std::int32_t value) override;
  void OnMeasurementState(std::int32_t state) override;
  // The manager's and the terminals' progress, kept by the model and fired as the event.
  void OnMeasurementProgress(std::int32_t type, const std::string& text, double progress) override;
  void ReportProgress(const std::string& text, std::int32_t type, double value) override;

  // The control's events go through its proxy (not owned); none are fired without one.
  void SetEventProxy(CqzMeasEventProxy* proxy) { proxy_ = proxy; }
  // The container's freeze of the control's events, counted.
  void FreezeEvents(bool freeze) { freezeCount_ += freeze ? 1 : (freezeCount_ > 0 ? -1 : 0); }

 private:
  CqzMeasEventProxy* proxy_ = nullptr;
  int freezeCount_ = 0;
};
