// qzEYEControlModel.h - the eye model as its control's run worker and support objects see it:
// the parts they drive, the run times and period, the control's event freeze and its events
#pragma once

#include <cstdint>
#include <string>

#include "irisgauge/qzEYEMeasModel.h"
#include "qzframework/qzMeasRunModel.h"

class CqzMeasEventProxy;

class CqzEYEControlModel : public CqzEYEMeasModel, public IqzMeasRunModel {
 public:
  using CqzEYEMeasModel::CqzEYEMeasModel;

  CqzEYEPlugNPlay& GetPlugNPlay() override { return CqzEYEMeasModel::GetPlugNPlay(); }
  CqzPlugNPlayState& GetPlugNPlayState() override { return CqzEYEMeasModel::GetPlugNPlayState(); }
  CqzEYEMeasMgr& GetMeasMgr() override { return CqzEYEMeasModel::GetMeasMgr(); }
  CqzEYEMeasSetup& GetSetup() override { return CqzEYEMeasModel::GetSetup(); }
  bool AreEventsFrozen() override { return freezeCount_ > 0; }
  void LockUpdates() override { CqzEYEMeasModel::LockUpdates(); }
  void UnlockUpdates() override { CqzEYEMeasModel::UnlockUpdates(); }
  bool HasInvolvedTerminals() override;
  void MarkAllDataPending() override;
  void ClearAllData() override;
  void SetStartTime() override;
  void SetStopTime() override;
  void SetMeasPeriod(double period) override { GetAttributes().SetUnitInterval(period); }
  double GetMeasPeriod() override { return CqzEYEMeasModel::GetMeasPeriod(); }
  std::int32_t GetGridPrecision() override { return GetAttributes().GetPrecision(); }
  void SetGridPrecision(std::int32_t precision) override { GetAttributes().SetPrecision(precision); }
  std::int32_t GetThresholdUnits() override { return GetThresholdUnit(); }
  void SetThresholdUnits(std::int32_t units) override { GetAttributes().GetThresholdUnits().SetValue(units); }
  // true leaves the data as they are; false: they belong to the settings only while none are held.
  void SetSetupChanged(bool changed) override { SetSyncState(changed); }
  HRESULT SaveMeasurement(const std::string& file) override { return CqzEYEMeasModel::SaveMeasurement(file); }
  HRESULT LoadMeasurement(const std::string& file) override { return CqzEYEMeasModel::LoadMeasurement(file); }
  winlite::HWND GetControlWindow() override { return nullptr; }
  int ShowMessage(const std::string& text, const std::string& caption, unsigned type, int answer) override {
    return CqzEYEMeasModel::ShowMessage(text, caption, type, answer);
  }
  void SetLastError(std::int32_t code, const std::string& text) override { CqzEYEMeasModel::SetLastError(code, text); }
  std::int32_t GetLastError(std::string& text) const override { return CqzEYEMeasModel::GetLastError(text); }
  void OnMeasurementComplete(std::int32_t value) override;
  void OnMeasDataAvailable(std::int32_t value) override;
  void OnMeasurementState(std::int32_t state) override;
  void OnMeasurementProgress(std::int32_t type, const std::string& text, double progress) override;

  // The control's events go through its proxy (not owned); none are fired without one.
  void SetEventProxy(CqzMeasEventProxy* proxy) { proxy_ = proxy; }
  // The container's freeze of the control's events, counted.
  void FreezeEvents(bool freeze) { freezeCount_ += freeze ? 1 : (freezeCount_ > 0 ? -1 : 0); }

 private:
  CqzMeasEventProxy* proxy_ = nullptr;
  int freezeCount_ = 0;
};
