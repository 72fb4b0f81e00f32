// qzDUTMeasSetup.h - the output timing component's setup: limits of compared bits and errors,
// the edge resolution optimisation, the timing resolution with its unit and the instrument's
// absolute delay display, each kept on the instrument while connected and cached for offline work
#pragma once

#include <cstdint>
#include <string>

#include "qzValueSubject.h"
#include "qzframework/qzCachedMeasSetup.h"
#include "qzframework/qzMeasSetup.h"
#include "qzframework/qzMeasSetupBase.h"
#include "skewgauge/qzDUTDataFormatter.h"

class CqzDUTPlugNPlay;

// Failing instrument calls throw their status, the cache unchanged.
class CqzDUTMeasSetupCore : public CqzBitLimitsSetup<CqzDUTPlugNPlay> {
 public:
  using ContextSubject = NqzTools::CqzClassSubject<CqzDUTDataFormatter::ConversionContext>;
  using FlagSubject = NqzTools::CqzSimpleSubject<bool>;
  static constexpr std::int32_t kLogarithmicScale = 0, kLinearScale = 1;

  CqzDUTMeasSetupCore(CqzDUTPlugNPlay& wrapper, CqzPlugNPlayState& state, IqzErrorSupport& errors);

  void BuildPersistedDispids() override;
  void RebuildPredefinedStrings() override;
  bool BuildPredefinedStrings(std::int32_t dispid) override;
  // The base's units, then every cached value read back from the instrument.
  std::int32_t UpdateAllUnits() override;

  // The instrument keeps the opposite: whether the delay step is fixed.
  bool GetUseEdgeResOptimization();
  void SetUseEdgeResOptimization(bool use);
  // The instrument's answer whether delays can be shown absolute, written into the conversion
  // context (its observers are told); offline the context's flag.
  bool RefreshDisplayedAbs();
  // "UINT" for unit intervals, "TIME" for seconds, then the value; kept once the instrument took
  // both (always offline).
  void SetTimingResolution(double value, TimingUnitEnums unit);
  // Connected: the instrument's value and unit type ("UINT" in any case is unit intervals, any
  // other text seconds). Offline: the kept value and unit.
  void GetTimingResolution(double& value, TimingUnitEnums& unit);
  // The graph's scale as the Scale property gives it: 0 (logarithmic) while the attributes'
  // log-scale flag is set, else 1 (linear); setting 0 sets the flag, any other value clears it.
  std::int32_t GetLogScale();
  void SetLogScale(std::int32_t scale);

 protected:
  // The model attributes' conversion context and log-scale flag.
  virtual ContextSubject& ConversionContext() = 0;
  virtual FlagSubject& LogScaleFlag() = 0;
  // From version 3: the timing resolution (double) and its unit (int32).
  HRESULT PersistSaveComponent(IStream* stream, std::int32_t version) override;
  HRESULT PersistLoadComponent(IStream* stream, std::int32_t version) override;

 private:
  HRESULT PersistFailure(HRESULT status, const char* text);
  // The lists of the output timing's own enumerated properties.
  void BuildOwnPredefinedStrings();

  bool useEdgeResOptimization_ = true;
  TimingUnitEnums timingResolutionUnit_ = UnitInterval;
  double timingResolution_ = 0.001;
  std::string resolutionTypeText_;
};

// Besides what CqzMeasSetupBase_t needs, Model gives GetConversionContextSubject() and
// GetLogScaleSubject().
template <class Model, class Terminal>
class CqzDUTMeasSetup_t : public CqzMeasSetupBase_t<Model, CqzDUTPlugNPlay, Terminal, CqzDUTMeasSetupCore> {
 public:
  using CqzMeasSetupBase_t<Model, CqzDUTPlugNPlay, Terminal, CqzDUTMeasSetupCore>::CqzMeasSetupBase_t;

 protected:
  CqzDUTMeasSetupCore::ContextSubject& ConversionContext() override {
    return this->model_.GetConversionContextSubject();
  }
  CqzDUTMeasSetupCore::FlagSubject& LogScaleFlag() override { return this->model_.GetLogScaleSubject(); }
};

class CqzDUTMeasModel;
class CqzDUTDataTerminal;
// The output timing model's setup.
using CqzDUTMeasSetup = CqzDUTMeasSetup_t<CqzDUTMeasModel, CqzDUTDataTerminal>;
