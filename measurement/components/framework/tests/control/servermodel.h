// servermodel.h - a model for a control that talks to the firmware server program: the eye
// setup, wrapper and data of the fake model over rigapi, the eye measurement manager, and the
// worker's events fired through the control's event proxy
#pragma once

#include <cstdint>
#include <string>

#include "../fakemodel.h"
#include "abortcountingcalls.h"
#include "irisgauge/qzEYEMeasMgr.h"
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/qzTavMeasEventBaseSupport.h"

class ServerModel : public IqzMeasRunModel {
 public:
  CqzPlugNPlayBase& GetPlugNPlay() override { return fake.plug; }
  CqzPlugNPlayState& GetPlugNPlayState() override { return fake.state; }
  CqzMeasMgrBase& GetMeasMgr() override { return mgr; }
  CqzMeasSetupBase& GetSetup() override { return fake.setup; }
  bool AreEventsFrozen() override { return false; }
  void LockUpdates() override { fake.LockUpdates(); }
  void UnlockUpdates() override { fake.UnlockUpdates(); }
  bool HasInvolvedTerminals() override {
    for (FakeTerminal* terminal : fake.dataMgr.Terminals())
      if (terminal->IsInvolved()) return true;
    return false;
  }
  void MarkAllDataPending() override {
    for (FakeTerminal* terminal : fake.dataMgr.Terminals()) terminal->SetDataPending(true);
  }
  void ClearAllData() override {
    for (FakeTerminal* terminal : fake.dataMgr.Terminals()) terminal->points.clear();
  }
  void SetStartTime() override {}
  void SetStopTime() override {}
  void SetMeasPeriod(double period) override { fake.period = period; }
  double GetMeasPeriod() override { return fake.period; }
  std::int32_t GetGridPrecision() override { return gridPrecision; }
  void SetGridPrecision(std::int32_t precision) override { gridPrecision = precision; }
  std::int32_t GetThresholdUnits() override { return fake.thresholdUnit; }
  void SetThresholdUnits(std::int32_t units) override { fake.thresholdUnit = units; }
  void SetSetupChanged(bool) override {}
  HRESULT SaveMeasurement(const std::string&) override { return E_NOTIMPL; }
  HRESULT LoadMeasurement(const std::string&) override { return E_NOTIMPL; }
  winlite::HWND GetControlWindow() override { return window; }
  void SetControlWindow(winlite::HWND controlWindow) override { window = controlWindow; }
  int ShowMessage(const std::string& text, const std::string& caption, unsigned type, int answer) override {
    return fake.ShowMessage(text, caption, type, answer);
  }
  void SetLastError(std::int32_t code, const std::string& text) override { fake.SetLastError(code, text); }
  std::int32_t GetLastError(std::string& text) const override { return fake.GetLastError(text); }
  void OnMeasurementComplete(std::int32_t value) override { proxy->FireMeasurementComplete(value); }
  void OnMeasDataAvailable(std::int32_t value) override { proxy->FireMeasDataAvailable(value); }
  void OnMeasurementState(std::int32_t state) override { proxy->FireMeasurementState(state); }
  void OnMeasurementProgress(std::int32_t type, const std::string& text, double progress) override {
    proxy->FireMeasurementProgress(type, text, progress);
  }

  // The firmware server's calls, its aborts counted.
  FakeModel fake{AbortCountingCalls()};
  CqzEYEMeasMgr_t<FakeModel, FakeTerminal> mgr{fake, fake.plug};
  CqzMeasEventProxy* proxy = nullptr;
  winlite::HWND window = nullptr;
  std::int32_t gridPrecision = 3;
};
