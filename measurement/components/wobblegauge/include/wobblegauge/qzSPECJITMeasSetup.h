// qzSPECJITMeasSetup.h - the spectral-jitter component's setup: acquisition depth, sample point
// offset and FFT window, each kept on the instrument while connected and cached for offline work
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzCachedMeasSetup.h"
#include "qzframework/qzMeasSetup.h"
#include "qzframework/qzMeasSetupBase.h"

class CqzSPECJITPlugNPlay;

// Failing instrument calls throw their status after the wrapper's text became the model's last
// error; the cache keeps its value. The compared-bits and error limits do not apply here.
class CqzSPECJITMeasSetupCore : public CqzCachedMeasSetup<CqzSPECJITPlugNPlay> {
 public:
  static constexpr const char* kDefaultWindow = "Uniform";

  CqzSPECJITMeasSetupCore(CqzSPECJITPlugNPlay& wrapper, CqzPlugNPlayState& state, IqzErrorSupport& errors);

  void BuildPersistedDispids() override;
  bool BuildPredefinedStrings(std::int32_t dispid) override;
  void RebuildPredefinedStrings() override;
  double GetMaxComparedBits() override { return 0.0; }
  void PutMaxComparedBits(double) override {}
  bool GetUseMaxError() override { return false; }
  void PutUseMaxError(bool) override {}
  double GetMaxError() override { return 0.0; }
  void PutMaxError(double) override {}

  // A create whose port list cannot be read ends with that failure.
  bool PortListFailureEndsCreate() const override { return true; }

  void SetAcquisitionDepth(std::int32_t depth);
  std::int32_t GetAcquisitionDepth();
  void SetSamplePointOffset(double offset);
  double GetSamplePointOffset();
  void SetFFTWindow(const std::string& window);
  std::string GetFFTWindow();
  std::string GetFFTWindowList();
  // After a create: the measurement type read, depth 0 and window "Uniform" (sent while
  // connected, so that the instrument agrees with the cache), the offset read.
  void ResetDefaults();

 protected:
  HRESULT PersistSaveComponent(IStream* stream, std::int32_t version) override;
  HRESULT PersistLoadComponent(IStream* stream, std::int32_t version) override;

 private:
  // The lists of the acquisition depth, view type, scale, display units, top frequency count and
  // axis range type.
  void StoreSpectralJitterLists();

  std::int32_t depth_ = 0;
  double offset_ = -0.5;
  std::string windowList_;
  std::string window_;
};

// Model is what CqzMeasSetupBase_t needs, with CqzSPECJITPlugNPlay as its wrapper.
template <class Model, class Terminal>
class CqzSPECJITMeasSetup_t
    : public CqzMeasSetupBase_t<Model, CqzSPECJITPlugNPlay, Terminal, CqzSPECJITMeasSetupCore> {
 public:
  using CqzMeasSetupBase_t<Model, CqzSPECJITPlugNPlay, Terminal, CqzSPECJITMeasSetupCore>::CqzMeasSetupBase_t;

  // The framework's create, then this component's defaults; a failure is recorded and returned.
  std::int32_t CreateWithDefaults(const std::string& server, const std::string& port, const std::string& analyzer,
                                  const std::string& generator, const std::string& delaySystem, double delay) {
    const std::int32_t status = this->CreateMeasurement(server, port, analyzer, generator, delaySystem, delay);
    if (status < 0) return status;
    try {
      this->ResetDefaults();
    } catch (std::int32_t failure) {
      return failure;
    }
    return status;
  }
};

class CqzSPECJITMeasModel;
class CqzSPECJITDataTerminal;
// The spectral-jitter model's setup.
using CqzSPECJITMeasSetup = CqzSPECJITMeasSetup_t<CqzSPECJITMeasModel, CqzSPECJITDataTerminal>;
