// module.h - the serial tester's generator and analyzer: command routing and periodic poll
#pragma once

#include <memory>

#include "rigmodel/lumitransaction.h"
#include "serialtester/firmware/firmwaremapper.h"
#include "serialtester/modules/overheat.h"
#include "serialtester/modules/triggeroutput.h"

class LumiPattern;
class LumiErrorLocation;
class LumiEyeAlign;
class LumiLocationPort;
class LumiMeasurement;
class LumiResultTable;
class LumiSequencer;

// A module is the target of SOURce, OUTPut, INPut and SENSe: it routes each command by pin and
// sub code to the worker that carries it out and refuses combinations it does not support.
// A worker whose set-up failed stands in as one that answers KESS_FUNCTION_NOT_AVAILABLE.
//   LumiGenerator generator(&application);
//   generator.InitGenerator(conditions);
//   generator.Poll(table, conditions);  // from the fetch thread
class LumiModule : public LumiTransActionAware {
public:
  // The workers a command can be routed to.
  enum Target : int { kMapper, kPattern, kTrigger, kEyeAlign, kErrorLocation, kMeasurement,
                      kSequencer, kTargetCount };

  explicit LumiModule(LumiApplication* application);
  ~LumiModule() override;

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState RouteSet(int client, const LumiTransActionItem& item,
                   ConditionList& conditions) override;

  virtual ExState Poll(LumiResultTable& table, ConditionList& conditions) = 0;
  virtual ExState IsBusy(bool& busy, ConditionList& conditions) = 0;
  virtual void RequestStop() {}
  // The module's overheat protection, which FETCh:MEASured:TEMPerature reaches; null without.
  virtual LumiOverheat* Overheat() { return nullptr; }

  int ModuleKind() const { return moduleKind_; }
  int SystemKind() const { return systemKind_; }
  LumiFirmwareMapper* Mapper() const { return mapper_.get(); }
  LumiTriggerOutput* TriggerOutput() const { return trigger_.get(); }
  // Null while the module is absent.
  LumiPattern* Pattern() const { return pattern_.get(); }
  LumiSequencer* Sequencer() const { return sequencer_.get(); }
  // The pattern tracking command: a generator with a nonzero flag copies its pattern segment
  // to the analyzer.
  ExState ForwardPatternTracking(int flag, ConditionList& conditions);
  // The analyzer's eye alignment worker; null on a generator or an absent module.
  LumiEyeAlign* EyeAlign() const { return eyeAlign_.get(); }

protected:
  // Asks the firmware whether the module of kind is present; when it is, sets up the workers.
  ExState InitModule(int kind, LumiDelayControl* delayControl, ConditionList& conditions);
  // The worker that serves a routing target; null while it is not built.
  virtual LumiTransActionAware* Worker(Target target);

private:
  // The worker for a command, null when the module has no row for its pin (accepted without
  // effect); reports the combination condition for a listed pin with an unlisted sub code.
  ExState Select(const LumiTransActionItem& item, bool query, LumiTransActionAware*& target,
                 bool& uncounted, ConditionList& conditions);
  ExState Refuse(const char* token, int kind, const LumiTransActionItem& item, bool query,
                 ConditionList& conditions);

  int expectedKind_ = 0;
  int moduleKind_ = 0;
  int systemKind_ = 0;
  std::unique_ptr<LumiFirmwareMapper> mapper_;
  std::unique_ptr<LumiTriggerOutput> trigger_;
  std::unique_ptr<LumiPattern> pattern_;
  std::unique_ptr<LumiSequencer> sequencer_;
  std::unique_ptr<LumiEyeAlign> eyeAlign_;
  std::unique_ptr<LumiTransActionAware> unavailable_;
};

// The pattern generator: its status record, delay control, clock watch and overheat protection.
class LumiGenerator : public LumiModule {
public:
  explicit LumiGenerator(LumiApplication* application);
  ~LumiGenerator() override;

  ExState InitGenerator(ConditionList& conditions);
  ExState Poll(LumiResultTable& table, ConditionList& conditions) override;
  ExState IsBusy(bool& busy, ConditionList& conditions) override;
  LumiOverheat* Overheat() override { return &temperature_; }

  // Set by FETCh:MEASured:TEMPerature: the state is taken from the status record (source 1) or
  // the result table (0); shutdown 1 lets an error state power the host off.
  using Temperature = LumiOverheat;
  Temperature& TemperatureState() { return temperature_; }
  LumiDelayControl& DelayControl() { return delayControl_; }

protected:
  // The module's 11-item status record (prNameS234x_LUMI_QUERY on "PG Data Out").
  virtual ExState ReadStatusRecord(DataParcel& record, ConditionList& conditions);

private:
  ExState ReadStatus(LumiResultTable& table, ConditionList& conditions);
  ExState WatchDelayControl(LumiResultTable& table, ConditionList& conditions);
  ExState WatchClock(LumiResultTable& table, ConditionList& conditions);

  DataParcel status_;
  LumiDelayControl delayControl_;
  double lastFrequency_;
  Temperature temperature_{LumiOverheat::kGeneratorRule};
};

// The error detector; its poll, busy state and stop request belong to its measurement.
class LumiAnalyzer : public LumiModule {
public:
  explicit LumiAnalyzer(LumiApplication* application);
  ~LumiAnalyzer() override;

  ExState InitAnalyzer(ConditionList& conditions);
  ExState Poll(LumiResultTable& table, ConditionList& conditions) override;
  ExState IsBusy(bool& busy, ConditionList& conditions) override;
  void RequestStop() override;
  LumiOverheat* Overheat() override;
  // Null while the analyzer is absent.
  LumiMeasurement* Measurement() const { return measurement_.get(); }

protected:
  LumiTransActionAware* Worker(Target target) override;
  // The error location's view of the analyzer's data input.
  virtual std::unique_ptr<LumiLocationPort> MakeLocationPort();

private:
  std::unique_ptr<LumiMeasurement> measurement_;
  // Plugged into the measurement's cycle, so it goes first.
  std::unique_ptr<LumiErrorLocation> errorLocation_;
};
