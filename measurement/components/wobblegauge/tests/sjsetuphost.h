// sjsetuphost.h - what the setup template asks of a model, served by a real spectral-jitter
// model and a wrapper on a given call table; the setup with its stream part made reachable
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzErrorSupport.h"
#include "qzframework/qzMeasSetupBase.h"
#include "specjitmodelfixture.h"
#include "wobblegauge/qzSJCalls.h"
#include "wobblegauge/qzSPECJITMeasSetup.h"
#include "wobblegauge/qzSPECJITPlugNPlay.h"

struct SpecJitSetupHost : SpecJitModelFixture, IqzErrorSupport {
  CqzSPECJITPlugNPlay plug;

  explicit SpecJitSetupHost(const QzSJCalls& calls, const QzPlatformCalls& platform = RigapiCalls())
      : plug(&model, platform, calls) {}

  void SetLastError(std::int32_t code, const std::string& text) override { model.SetLastError(code, text); }
  std::int32_t GetLastError(std::string& text) const override { return model.GetLastError(text); }
  CqzSPECJITPlugNPlay& GetPlugNPlay() { return plug; }
  CqzPlugNPlayState& GetPlugNPlayState() { return model.GetRunState(); }
  CqzSPECJITDataMgr& GetDataMgr() { return model.GetDataMgr(); }
  void LockUpdates() {}
  void UnlockUpdates() {}
  int ShowMessage(const std::string&, const std::string&, unsigned, int answer) { return answer; }
  IqzPropertyAccess* GetControl() { return nullptr; }
  IStream* GetServerStream() { return nullptr; }
  IStream* GetServerPortStream() { return nullptr; }
  bool HasControlWindow() const { return false; }
  bool IsSilent() const { return true; }
  // The run state of a created measurement, without an instrument.
  void Connect() {
    model.GetRunState().UpdateInitialised();
    model.GetRunState().UpdateConnected();
  }
};

class SpecJitSetupUnderTest : public CqzSPECJITMeasSetup_t<SpecJitSetupHost, CqzSPECJITDataTerminal> {
 public:
  using CqzSPECJITMeasSetup_t::CqzSPECJITMeasSetup_t;
  using CqzSPECJITMeasSetupCore::PersistLoadComponent;
  using CqzSPECJITMeasSetupCore::PersistSaveComponent;
};
