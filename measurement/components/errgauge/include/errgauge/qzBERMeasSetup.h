// qzBERMeasSetup.h - the bit-error-ratio setup: run mode, the single run's stop criteria and the
// repetitive run's interval and resynchronisation, each kept on the instrument while connected and
// cached for offline work
#pragma once

#include <cstdint>

#include "qzSubject.h"
#include "qzframework/qzCachedMeasSetup.h"
#include "qzframework/qzMeasSetup.h"

class CqzBERPlugNPlay;

// DISPIDs of the settings the setup persists beyond the framework's.
namespace berdispid {
constexpr std::int32_t kUseMaxComparedBits = 1;
constexpr std::int32_t kRunMode = 2;
constexpr std::int32_t kUseSingleMaxTimeMode = 3;
constexpr std::int32_t kSingleMaxTime = 4;
constexpr std::int32_t kRepetitiveMeasTime = 5;
constexpr std::int32_t kUseRepetitiveResyncMode = 6;
constexpr std::int32_t kRepetitiveResyncBER = 7;
}  // namespace berdispid

// Failing instrument calls throw their status after it became the model's last error; the cache
// keeps its value. The switches are subjects that views observe.
class CqzBERMeasSetupCore : public CqzBitLimitsSetup<CqzBERPlugNPlay> {
 public:
  using Switch = NqzTools::CqzSimpleSubject<bool>;

  CqzBERMeasSetupCore(CqzBERPlugNPlay& wrapper, CqzPlugNPlayState& state, IqzErrorSupport& errors);

  void BuildPersistedDispids() override;
  void RebuildPredefinedStrings() override;
  bool BuildPredefinedStrings(std::int32_t dispid) override;
  // The framework's settings, then every bit-error-ratio setting read back from the instrument.
  std::int32_t UpdateAllUnits() override;


  bool GetUseMaxComparedBits();
  void PutUseMaxComparedBits(bool use);
  bool GetRepetitive();
  void PutRepetitive(bool repetitive);
  bool GetUseSingleMaxTimeMode();
  void PutUseSingleMaxTimeMode(bool use);
  double GetSingleMaxTime();
  void PutSingleMaxTime(double seconds);
  double GetRepetitiveMeasTime();
  void PutRepetitiveMeasTime(double seconds);
  bool GetUseRepetitiveResyncMode();
  void PutUseRepetitiveResyncMode(bool use);
  double GetRepetitiveResyncBER();
  void PutRepetitiveResyncBER(double ratio);

  // The cached values, without asking the instrument.
  bool IsRepetitiveCached() const { return repetitive_.Value(); }
  bool UsesMaxComparedBitsCached() const { return useMaxComparedBits_.Value(); }
  bool UsesSingleMaxTimeCached() const { return useSingleMaxTime_.Value(); }
  bool UsesResyncCached() const { return useResync_.Value(); }
  bool UsesMaxErrorCached() const { return useMaxError_; }
  double ResyncBERCached() const { return resyncBER_; }
  double RepetitiveMeasTimeCached() const { return repMeasTime_; }

  Switch& GetRunModeSubject() { return repetitive_; }
  Switch& GetUseMaxComparedBitsSubject() { return useMaxComparedBits_; }
  Switch& GetUseSingleMaxTimeSubject() { return useSingleMaxTime_; }
  Switch& GetUseResyncSubject() { return useResync_; }

 private:
  // A switch subject read or written through the cache.
  template <class Query>
  bool ReadSwitch(Switch& subject, Query query);
  template <class Setter>
  void WriteSwitch(Switch& subject, bool value, Setter setter);

  Switch useMaxComparedBits_{false};
  Switch repetitive_{false};
  Switch useSingleMaxTime_{false};
  Switch useResync_{false};
  // The component gives these no starting values of its own.
  double singleMaxTime_ = 0;
  double repMeasTime_ = 0;
  double resyncBER_ = 0;
};

template <class Model, class Terminal>
class CqzBERMeasSetup_t : public CqzMeasSetupBase_t<Model, CqzBERPlugNPlay, Terminal, CqzBERMeasSetupCore> {
 public:
  using CqzMeasSetupBase_t<Model, CqzBERPlugNPlay, Terminal, CqzBERMeasSetupCore>::CqzMeasSetupBase_t;
};
