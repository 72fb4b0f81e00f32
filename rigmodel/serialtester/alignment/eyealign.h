// eyealign.h - the analyzer's eye alignment worker: requests, state texts, the fetch step
#pragma once

#include <memory>

#include "basetypes/dstring.h"
#include "basetypes/mutex.h"
#include "rigmodel/lumitransaction.h"
#include "serialtester/fetch/cyclestep.h"

class LumiAlignment;
class LumiAlignmentPort;

// Carries the EYE commands and the receiver threshold commands. A request (threshold centre,
// delay centre or both) is taken by Execute and started by the next fetch cycle, which then
// steps the running strategy for at most 140 ms per cycle, so the cycle keeps its period; the
// analyzer plugs it into its measurement's cycle:
//   measurement.PlugCycleStep(LumiMeasurement::kAlignmentStep, &eyeAlign);
class LumiEyeAlign : public LumiTransActionAware, public LumiCycleStep {
public:
  enum State : int { kSuccessful, kAborted, kFailed, kThresholdInProgress, kDelayInProgress,
                     kAutoInProgress };
  static constexpr unsigned long kCycleBudgetMs = 140;

  // port: the analyzer as the strategies see it; null takes the application's firmware.
  LumiEyeAlign(LumiApplication* application, LumiAlignmentPort* port = nullptr);
  ~LumiEyeAlign() override;

  // Joins the setting's participants, whose reset and recall stop a running alignment.
  void Init();

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Refresh(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Recall(STSetting* setting, ConditionList& conditions) override;
  ExState Reset(ConditionList& conditions) override;

  // One fetch cycle: starts a pending request or advances the running alignment. The
  // accumulation restart flag doubles as the strategy's done flag.
  ExState Step(bool& running, int* restartAccumulation, bool clockLoss, bool dataLoss,
               ConditionList& conditions);
  ExState CycleStep(Context& context, ConditionList& conditions) override;

  static const char* StateText(int state);
  int StateIndex();
  Dstring Message();
  float EyeThreshold() const { return eyeThreshold_; }

private:
  ExState CanStart(bool& canStart, Dstring& reason, ConditionList& conditions);
  ExState StartRequest(bool clockLoss, ConditionList& conditions);
  ExState AdvanceStrategy(unsigned long cycleStart, int* restartAccumulation,
                          ConditionList& conditions);
  ExState ReadEyeThreshold(ConditionList& conditions);

  int state_ = kAborted;
  Dstring message_;
  Dstring port_;
  int requestedKind_ = 0;  // 0 none, 1 threshold centre, 2 delay centre, 3 both
  unsigned long requestedMode_ = 0;  // 0 OFF, 1 ON, 2 ONCE
  std::unique_ptr<LumiAlignment> strategy_;
  float eyeThreshold_ = 0;
  Mutex mutex_;
  bool resetFlag_ = false;
  unsigned long logState_ = 0;
  Dstring logFile_;
  std::unique_ptr<LumiAlignmentPort> ownPort_;
  LumiAlignmentPort* alignmentPort_;
};
