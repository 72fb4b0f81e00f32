// measurement.h - the analyzer's accumulated error measurement: gate, momentary values, G.821
#pragma once

#include <atomic>
#include <memory>

#include "basetypes/dstring.h"
#include "basetypes/mutex.h"
#include "rigmodel/lumitransaction.h"
#include "serialtester/fetch/accumulationlog.h"
#include "serialtester/fetch/analyzerstatus.h"
#include "serialtester/fetch/cyclestep.h"
#include "serialtester/fetch/g821.h"
#include "serialtester/fetch/tickclock.h"
#include "serialtester/modules/overheat.h"
#include "serialtester/modules/resulttable.h"

// The error detector's accumulation: once per fetch cycle Step reads the analyzer's status
// record, writes the momentary row of the shared table and, while the gate is on, accumulates
// counts, ratios, intervals, bursts and the G.821 evaluation into its own table, which it
// publishes into the shared one. The SENSe gate, logging and synchronisation commands set and
// read its settings.
//   LumiMeasurement measurement(&application);
//   measurement.Initialise(conditions);
//   measurement.Step(fetch.Table(), conditions);  // on the fetch thread
class LumiMeasurement : public LumiTransActionAware {
public:
  static constexpr int kAlignmentStep = 0, kLocationStep = 1;

  explicit LumiMeasurement(LumiApplication* application);
  ~LumiMeasurement() override;

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Refresh(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Recall(STSetting* setting, ConditionList& conditions) override;
  ExState Reset(ConditionList& conditions) override;
  ExState Initialise(ConditionList& conditions);

  // One fetch cycle; returns the worst state of its firmware work.
  ExState Step(LumiResultTable& shared, ConditionList& conditions);
  // Busy while the analyzer is not ready or, as long as fetch cycles come (cycling), until the
  // next cycle has seen a stop request and while something runs that ends by itself: an
  // alignment, a SINGle period or a period's last cycle, an error location. A MANual or
  // REPetitive gate runs until a command ends it and is not waited for.
  ExState IsBusy(bool& busy, bool cycling, ConditionList& conditions);
  void RequestStop();

  // Plugs the per-cycle step of slot kAlignmentStep or kLocationStep (not owned; null removes).
  void PlugCycleStep(int slot, LumiCycleStep* step);
  void SetErrorLocationRunning(bool running) { locationRunning_ = running; }
  void SetTickClock(LumiTickClock clock) { clock_ = clock; }
  // The fetch worker's temperature commands reach the analyzer's protection here.
  LumiOverheat& Overheat() { return overheat_; }
  const LumiG821& G821() const { return g821_; }
  const AccumulationLog& Log() const { return log_; }
  bool PeriodRunning() const { return periodRunning_; }

protected:
  // The 31-item analyzer status record (prNameS234x_LUMI_QUERY on "ED Data In").
  virtual ExState ReadStatusRecord(DataParcel& record, ConditionList& conditions);
  // How often the burst mode's detect word was found in the last period.
  virtual ExState ReadDetectWordOccurrences(unsigned long& occurrences, ConditionList& conditions);

private:
  struct Settings {
    unsigned long burst = 0, manner = 0, mode = 0;
    float timeLimit = 0, errorLimit = 0, bitLimit = 0;
    unsigned long gateState = 0, loggingState = 0;
    Dstring logFile;
    double logThreshold = 0;
    float syncThreshold = 0;
  };
  // A status record with the totals and ticks that travel with it.
  struct Record : AnalyzerStatusRecord {
    double onesTotal = 0, zerosTotal = 0;
    unsigned long startTick = 0, tick = 0;
  };

  ExState ReloadSettings(int mode, ConditionList& conditions);
  ExState Restart(ConditionList& conditions);
  ExState SyncOnce(ConditionList& conditions);
  bool GateOn() const { return settings_.gateState == 1; }

  // The cycle's parts, in the order Step runs them.
  bool ResetCycle() const;
  double Delta(int item) const;
  double ClampedDelta(int item) const;
  ExState UpdateMomentaryValues(LumiResultTable& shared, ConditionList& conditions);
  ExState Resynchronise(double ratio, ConditionList& conditions);
  ExState TrackFrequency(LumiResultTable& shared, ConditionList& conditions);
  ExState RunCycleSteps(bool& alignmentRunning, ConditionList& conditions);
  void FollowCounters();
  ExState StartAccumulation(LumiResultTable& shared, ConditionList& conditions);
  ExState UpdateAccumulation(LumiResultTable& shared, ConditionList& conditions);
  ExState UpdateBursts(ConditionList& conditions);
  void UpdateProgress(double value, double limit);
  ExState CheckGateEnd(ConditionList& conditions);
  // The G.821 classification of the second that ends in this cycle of a period.
  void ClassifySecond();
  void FinishG821(LumiResultTable& shared);
  // The analyzer's overheat protection with this cycle's temperature state.
  void TemperatureStateHandler(LumiResultTable& shared);
  ExState WriteLogLine(LumiResultTable& shared, bool final, ConditionList& conditions);
  unsigned long Now() const { return clock_(); }

  Settings settings_;
  unsigned long syncState_ = 0;
  bool syncLoss_ = false, autoResync_ = false, skipNextResync_ = false;
  bool dataLoss_ = false, clockLoss_ = false;
  LumiG821 g821_;
  bool g821Final_ = false;
  double lastFrequency_;
  std::atomic<unsigned long> elapsedMs_{0};
  LumiResultTable own_;
  Record current_, previous_;
  DataParcel status_;
  int restart_ = 0;
  bool alignmentWasRunning_ = false;
  bool burstTooLongSeen_ = false, ambiguousWordSeen_ = false;
  unsigned long progressCounter_ = 0;
  double burstSum1_ = 0, burstSum2_ = 0;
  AccumulationLog log_;
  std::atomic<bool> periodRunning_{false};
  std::atomic<bool> locationRunning_{false};
  std::atomic<bool> stopRequested_{false};
  // Set by each cycle: what runs ends by itself (see IsBusy).
  std::atomic<bool> endsByItself_{false};
  Mutex mutex_;
  LumiOverheat overheat_{LumiOverheat::kAnalyzerRule};
  LumiCycleStep* steps_[2] = {};
  LumiTickClock clock_;
};
