// runmodel.h - a model for the run worker: the eye platform wrapper over the recording platform
// table, the run state, a scripted measurement manager, and a record of events, errors and
// messages shown
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "../fakemodel.h"
#include "../fakeplatform.h"
#include "../lasterrorsink.h"
#include "irisgauge/qzEYEPlugNPlay.h"
#include "qzframework/qzMeasMgrBase.h"
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/qzPlugNPlayState.h"

// Answers each fetch with the next scripted step; without one, no data is pending any more.
class ScriptedMeasMgr : public CqzMeasMgrBase {
 public:
  struct Step {
    std::int32_t status;
    bool pending;
    bool newData;
    bool throws = false;
  };

  std::int32_t GetFWSMeasData(bool& dataPending, bool& newData) override {
    ++fetches;
    Step step{0, false, false};
    if (!steps.empty()) {
      step = steps.front();
      steps.pop_front();
    }
    if (step.throws) throw std::runtime_error("fetch failed");
    dataPending = step.pending;
    newData = step.newData;
    return step.status;
  }
  std::int32_t GetMeasData(std::int16_t, std::int16_t, std::int32_t, std::int32_t, std::int32_t&, VARIANT*) override {
    return 0;
  }
  std::int32_t SyncPortList() override {
    ++syncs;
    return syncAnswer;
  }
  std::int32_t DataAvailable(std::int16_t, std::int16_t, std::int32_t&) override { return 0; }

  std::deque<Step> steps;
  int fetches = 0;
  std::int32_t syncAnswer = 0;
  int syncs = 0;
};

class RunModel : public IqzMeasRunModel {
 public:
  RunModel() {
    state.Reset();
    state.UpdateConnected();
    state.UpdatePrepared();
    state.UpdateRunning();
  }

  CqzPlugNPlayBase& GetPlugNPlay() override { return plug; }
  CqzPlugNPlayState& GetPlugNPlayState() override { return state; }
  CqzMeasMgrBase& GetMeasMgr() override { return mgr; }
  CqzMeasSetupBase& GetSetup() override { return fake.setup; }
  bool AreEventsFrozen() override { return frozen; }
  void LockUpdates() override { ++updateLocks; }
  void UnlockUpdates() override { --updateLocks; }
  bool HasInvolvedTerminals() override { return involved; }
  void MarkAllDataPending() override { events.push_back("pending"); }
  void ClearAllData() override { events.push_back("cleared"); }
  void SetStartTime() override { ++starts; }
  void SetStopTime() override { ++stops; }
  void SetMeasPeriod(double value) override { period = value; }
  double GetMeasPeriod() override { return period; }
  std::int32_t GetGridPrecision() override { return gridPrecision; }
  void SetGridPrecision(std::int32_t value) override { gridPrecision = value; }
  std::int32_t GetThresholdUnits() override { return thresholdUnits; }
  void SetThresholdUnits(std::int32_t value) override {
    thresholdUnits = value;
    events.push_back("units(" + std::to_string(value) + ")");
  }
  void SetSetupChanged(bool changed) override { setupChanged = changed; }
  HRESULT SaveMeasurement(const std::string& file) override {
    events.push_back("save(" + file + ")");
    if (fileResult < 0) SetLastError(fileResult, "file failed");
    return fileResult;
  }
  HRESULT LoadMeasurement(const std::string& file) override {
    events.push_back("load(" + file + ")");
    if (fileResult < 0) SetLastError(fileResult, "file failed");
    return fileResult;
  }
  winlite::HWND GetControlWindow() override { return window; }
  void SetControlWindow(winlite::HWND controlWindow) override { window = controlWindow; }
  int ShowMessage(const std::string& text, const std::string& caption, unsigned, int answer) override {
    shown.push_back(caption + ": " + text);
    return answer;
  }
  void SetLastError(std::int32_t code, const std::string& text) override { errors.SetLastError(code, text); }
  std::int32_t GetLastError(std::string& text) const override { return errors.GetLastError(text); }
  void OnMeasurementComplete(std::int32_t value) override { events.push_back("complete(" + std::to_string(value) + ")"); }
  void OnMeasDataAvailable(std::int32_t value) override { events.push_back("data(" + std::to_string(value) + ")"); }
  void OnMeasurementState(std::int32_t value) override {
    // Ticks are counted, not listed: their number depends on the loop's waits.
    if (value == 8)
      ++ticks;
    else
      events.push_back("state(" + std::to_string(value) + ")");
  }
  void OnMeasurementProgress(std::int32_t type, const std::string& text, double progress) override {
    char value[32];
    std::snprintf(value, sizeof value, "%g", progress);
    events.push_back("progress(" + std::to_string(type) + "," + text + "," + value + ")");
  }

  FakePlatform platform;
  // The eye setup over a wrapper of its own on the same table.
  FakeModel fake{FakePlatform::Calls(), FakePlatform::EyeCalls()};
  CqzEYEPlugNPlay plug{this, FakePlatform::Calls(), FakePlatform::EyeCalls()};
  CqzPlugNPlayState state;
  ScriptedMeasMgr mgr;
  winlite::HWND window = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> shown;
  int ticks = 0;
  bool involved = true;
  bool frozen = false;
  int updateLocks = 0;
  int starts = 0;
  int stops = 0;
  double period = 0;
  std::int32_t gridPrecision = 3;
  std::int32_t thresholdUnits = 0;
  bool setupChanged = false;
  HRESULT fileResult = S_OK;
  LastErrorSink errors;
};

// A test clock that moves a second on every reading, so that every wait of the loop polls.
inline std::atomic<std::uint32_t> steppingTicks{0};
inline std::uint32_t SteppingClock() { return steppingTicks += 1000; }
