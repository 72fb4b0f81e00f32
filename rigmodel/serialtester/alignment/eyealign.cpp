// eyealign.cpp - eye alignment requests, their start checks and the per-cycle steps
#include "serialtester/alignment/eyealign.h"

#include <algorithm>
#include <string>

#include "basetypes/confinedpath.h"
#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutexhold.h"
#include "basetypes/osthread.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/moduleio/confinedfile.h"
#include "hwengine/exportednames.h"
#include "serialtester/alignment/alignment.h"
#include "serialtester/alignment/alignmentport.h"
#include "serialtester/firmware/itemnumber.h"
#include "serialtester/settings/settingmgr.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumifirmwareaccess.h"

namespace {

// Turns alignment commands into a pending request that the fetch cycle picks up, so the command
// side never steps an alignment itself. Check stores log settings and passes property values on to
// the analyzer, while Execute records the kind and mode under mutex_. The next Step lets
// StartRequest end a running strategy and build the new one, and later Steps move it on through
// AdvanceStrategy until the restart flag reports the end. Reset and Recall merely raise
// resetFlag_, which AdvanceStrategy acts on. State, message and request fields are shared by both
// sides through mutex_.
enum EyeSub : int {
  kSubThresholdCentre = 69, kSubAuto = 70, kSubMessage = 71, kSubHeight = 72,
  kSubQuickAuto = 73, kSubQuickThreshold = 74, kSubQuickDelay = 75, kSubDelayCentre = 76,
  kSubEyeThreshold = 77, kSubWidth = 78, kSubLogState = 79, kSubLogFile = 80,
  kSubThreshold = 109, kSubAutoThreshold = 112, kSubDiffThreshold = 113
};
// kNone must stay 0, because requestedKind_ starts at 0 and Step reads that as no request pending.
enum EyeRequestKind : int { kNone, kThresholdKind, kDelayKind, kBothKind };

// Indexed by LumiEyeAlign::State, so the order must follow that enum: state 4, kDelayInProgress,
// gives "CS_CLOCKTODATA_ALIGN_INPROGRESS".
const char* const kStateTexts[] = {"CS_SUCCESSFUL", "CS_ABORTED", "CS_FAILED",
                                   "CS_01THRESHOLD_INPROGRESS", "CS_CLOCKTODATA_ALIGN_INPROGRESS",
                                   "CS_AUTO_ALIGN_INPROGRESS"};

// Indexed by the number read from the measurements-running property. Entry 0 is a filler, since
// CanStart treats 0 as nothing running before it looks here.
const char* const kMeasurementNames[] = {
    "", "DUT Output Timing Measurement", "Output Level Measurement", "Eye Opening Measurement",
    "Error Location Capture", "Fast Eye Mask Measurement", "Spectral Jitter Measurement",
    "Burst Synchronization"};

// The quick sub codes map to the same kind as their full counterparts, so both run the same
// strategy. kNone tells Query and Execute that the sub code is not an alignment request.
int RequestKind(int subCode) {
  switch (subCode) {
    case kSubThresholdCentre:
    case kSubQuickThreshold: return kThresholdKind;
    case kSubAuto:
    case kSubQuickAuto: return kBothKind;
    case kSubQuickDelay:
    case kSubDelayCentre: return kDelayKind;
    default: return kNone;
  }
}

// The property of a sub code that reads or writes one, else null.
const char* PropertyOf(int subCode) {
  switch (subCode) {
    case kSubHeight: return prNameLUMI_EYE_HEIGHT;
    case kSubEyeThreshold: return prNameLUMI_EYE_THRESHOLD;
    case kSubWidth: return prNameLUMI_EYE_WIDTH;
    case kSubThreshold: return prNameR2322_KESS_THRESHOLD;
    case kSubAutoThreshold: return prNameLUMI_VOLT_ZOTHRESHOLD_AUTO;
    case kSubDiffThreshold: return prNameLUMI_DIFF_KESS_THRESHOLD;
    default: return nullptr;
  }
}

// Whatever is not threshold or delay counts as auto, so callers must rule out kNone first, as
// Execute and Step do.
int InProgressState(int kind) {
  if (kind == kThresholdKind) return LumiEyeAlign::kThresholdInProgress;
  if (kind == kDelayKind) return LumiEyeAlign::kDelayInProgress;
  return LumiEyeAlign::kAutoInProgress;
}

// ON and ONCE both start one alignment. Another mode, such as 0, starts nothing but still ends a
// running one, because Execute records it as a request too.
bool Requested(unsigned long mode) { return mode == 1 || mode == 2; }

// The alignment data log lies in the log directory, as the other diagnostics files do; "C:"
// stands for that directory, so the default "c:\\align.txt" is its "align.txt".
std::string LogDirectoryName(const Dstring& name) { return DriveCRelativeName(name.c_str()); }

}  // namespace

LumiEyeAlign::LumiEyeAlign(LumiApplication* application, LumiAlignmentPort* port)
    : LumiTransActionAware(application),
      message_("Successful"),
      port_(LumiFirmwareAccess::UserPortOf(LumiFirmwareAccess::kAnalyzer)),
      logFile_("c:\\align.txt"),
      alignmentPort_(port) {
  // A port passed in is only borrowed and must outlive this object; the fallback is owned through
  // ownPort_, with alignmentPort_ pointing at it.
  if (alignmentPort_ == nullptr) {
    ownPort_ = std::make_unique<LumiFirmwareAlignmentPort>(application);
    alignmentPort_ = ownPort_.get();
  }
}

// Defined here because the unique_ptr members need the complete strategy and port types, which the
// header only forward declares.
LumiEyeAlign::~LumiEyeAlign() = default;

const char* LumiEyeAlign::StateText(int state) {
  // The range check makes an unknown state, such as -1 or 6, answer an empty text instead of
  // reading past the table.
  return state >= 0 && state < static_cast<int>(std::size(kStateTexts)) ? kStateTexts[state] : "";
}

int LumiEyeAlign::StateIndex() {
  MutexHold hold(mutex_);
  return state_;
}

Dstring LumiEyeAlign::Message() {
  MutexHold hold(mutex_);
  return message_;
}

// --- commands ---

ExState LumiEyeAlign::Query(LumiTransActionItem& item, DataParcel& answer,
                            ConditionList& conditions) {
  // Every request sub code answers the one shared state, whichever kind ran last. StateIndex takes
  // mutex_ itself, so this branch comes before the lock below.
  if (RequestKind(item.subCode) != kNone) {
    answer.append(DataItem(Dstring(StateText(StateIndex()))));
    return 0;
  }
  if (const char* property = PropertyOf(item.subCode))
    return FirmwareAccess().GetProperty(property, port_, answer, conditions);
  MutexHold hold(mutex_);
  if (item.subCode == kSubMessage) answer.append(DataItem(message_));
  if (item.subCode == kSubLogState) answer.append(DataItem(logState_));
  if (item.subCode == kSubLogFile) answer.append(DataItem(logFile_));
  return 0;
}

ExState LumiEyeAlign::Check(LumiTransActionItem& item, ConditionList& conditions) {
  DataParcel& parameters = item.parameters;
  if (parameters.length() > 0) parameters[0].SetTag(Dstring());
  // Property sub codes are written to the analyzer already at this stage; Execute later ignores
  // them because their kind is kNone.
  if (const char* property = PropertyOf(item.subCode))
    return FirmwareAccess().SetProperty(property, port_, parameters, conditions);
  MutexHold hold(mutex_);
  // Normalised to 0 or 1, so a parameter of 5 is stored and queried as 1.
  if (item.subCode == kSubLogState) logState_ = LumiParcelNumber(parameters, 0) != 0 ? 1 : 0;
  if (item.subCode == kSubLogFile) {
    Dstring name;
    if (parameters.length() > 0) parameters[0].GetValue(name);
    // The check runs on the name relative to the log directory, but logFile_ keeps the client's
    // spelling for Query. StartRequest therefore has to convert it again before handing it to the
    // strategy.
    const Dstring inside(LogDirectoryName(name).c_str());
    const ExState state = CheckConfinedName(VYREnvironment::GetEnv(VYRKESSLOGDIR), inside, conditions);
    // A refused name leaves the earlier logFile_ in force.
    if (state >= 2) return state;
    logFile_ = name;
  }
  return 0;
}

ExState LumiEyeAlign::Refresh(LumiTransActionItem&, ConditionList& conditions) {
  return ReadEyeThreshold(conditions);
}

ExState LumiEyeAlign::Execute(LumiTransActionItem& item, ConditionList& conditions) {
  const int kind = RequestKind(item.subCode);
  if (kind == kNone) return 0;
  const unsigned long mode = LumiParcelNumber(item.parameters, 0);
  MutexHold hold(mutex_);
  // The first request wins until a cycle consumes it: if a delay request follows a threshold
  // request before the next Step, the threshold kind and mode stay.
  if (requestedKind_ == kNone) {
    requestedKind_ = kind;
    requestedMode_ = mode;
  }
  // The pending request replaces the running alignment in the next cycle.
  if (strategy_) return ReportCondition(conditions, "LUMI_APP_ALIGNMENT_ABORTED");
  // Set ahead of the cycle so that a query right after the command already reads in progress
  // rather than the previous result.
  if (Requested(mode)) state_ = InProgressState(kind);
  return 0;
}

void LumiEyeAlign::Init() { Application()->Settings().RegisterParticipant(this); }

ExState LumiEyeAlign::Recall(STSetting*, ConditionList& conditions) { return Reset(conditions); }

ExState LumiEyeAlign::Reset(ConditionList& conditions) {
  {
    // The lock covers just the flag and is released before the analyzer is read, so this read does
    // not hold up Step. The strategy itself is left to the fetch cycle.
    MutexHold hold(mutex_);
    resetFlag_ = true;
  }
  return ReadEyeThreshold(conditions);
}

ExState LumiEyeAlign::ReadEyeThreshold(ConditionList& conditions) {
  DataParcel value;
  const ExState state = alignmentPort_->Read(prNameLUMI_EYE_THRESHOLD, value, conditions);
  // A failed or empty read keeps the previous threshold, which is what the next strategy is built
  // with.
  if (state < 2 && value.length() > 0) eyeThreshold_ = static_cast<float>(LumiItemNumber(value[0]));
  return state;
}

// --- fetch cycle ---

ExState LumiEyeAlign::CanStart(bool& canStart, Dstring& reason, ConditionList& conditions) {
  // Refusal is the default, so each early return below blocks the start. A failed read leaves
  // reason empty, and StartRequest then keeps the old message.
  canStart = false;
  DataParcel running;
  ExState worst = alignmentPort_->Read(prNameLUMI_MEASUREMENTS_RUNNING, running, conditions);
  if (worst >= 2) return worst;
  const unsigned long measurement = LumiParcelNumber(running, 0);
  if (measurement != 0) {
    // A value of 3 names "Eye Opening Measurement", while 8 or more lies outside the table and
    // gives "Unknown Measurement".
    const char* name = measurement < std::size(kMeasurementNames) ? kMeasurementNames[measurement]
                                                                  : "Unknown Measurement";
    reason.sprintf("The alignment process didn't start because the <%s> is running.", name);
    return worst;
  }
  DataParcel low;
  worst = std::max(worst, alignmentPort_->Read(prNameR234x_LUMI_SYS_FREQUENCY_LOW, low,
                                               conditions));
  if (worst >= 2) return worst;
  // Relies on StartRequest having set state_ to the requested kind beforehand. A threshold centre
  // passes even at low frequency, since it does not touch the data delay.
  if (LumiParcelNumber(low, 0) != 0 && (state_ == kDelayInProgress || state_ == kAutoInProgress)) {
    reason = "The alignment process cannot start! \n"
             "Reason: error detectors frequency below 620 Mbit/s. \n"
             "Auto-Alignment and Data-Center not supported in this range. \n"
             "Align data delay manually or use higher frequency. \n"
             "Refer Extended Bit Rate Range chapter in online help. \n";
    return worst;
  }
  canStart = true;
  return worst;
}

ExState LumiEyeAlign::StartRequest(bool clockLoss, int* restartAccumulation,
                                   ConditionList& conditions) {
  ExState worst = 0;
  // The old strategy is finished before a new one is built, so two never work on the analyzer
  // together. With mode OFF the request ends here and kAborted remains as the result.
  if (strategy_) {
    worst = strategy_->Finish(conditions);
    strategy_.reset();
    state_ = kAborted;
  }
  if (Requested(requestedMode_)) {
    state_ = InProgressState(requestedKind_);
    bool canStart = false;
    Dstring reason;
    worst = std::max(worst, CanStart(canStart, reason, conditions));
    if (clockLoss || !canStart) {
      state_ = kFailed;
      // Clock loss supplies the message only if CanStart found no obstacle; otherwise its more
      // specific reason is kept.
      if (canStart) reason = "The alignment process didn't start because of data and/or clock "
                             "loss state.";
      if (reason.length() > 0) message_ = reason;
    } else {
      const int progress = InProgressState(requestedKind_);
      if (requestedKind_ == kThresholdKind)
        strategy_ = std::make_unique<ACenterAlignment>(alignmentPort_, eyeThreshold_, progress);
      else if (requestedKind_ == kDelayKind)
        strategy_ = std::make_unique<TCenterAlignment>(alignmentPort_, eyeThreshold_, progress);
      else
        strategy_ = std::make_unique<BothCenterAlignment>(alignmentPort_, eyeThreshold_, progress);
      const ExState started = strategy_->Start(static_cast<int>(logState_), LogDirectoryName(logFile_),
                                               conditions);
      worst = std::max(worst, started);
      state_ = strategy_->InProgressState();
      if (started >= 2) {
        // The analyzer's values could not be read: nothing was changed that needs restoring.
        strategy_->Abort();
        strategy_.reset();
        state_ = kFailed;
        message_ = "An error occured while alignment. Use \":syst:err?\" to get a more detailed "
                   "error message.";
      } else {
        // A restart already pending (start-up, *RST, *RCL, a changed setting) would end the
        // alignment at its first step; the alignment's end asks for the restart again.
        *restartAccumulation = 0;
      }
    }
  }
  // Cleared after a failed start as well, so the request is not retried every cycle. Dropping
  // resetFlag_ along with it keeps a reset raised earlier from stopping the alignment just
  // started.
  requestedKind_ = kNone;
  resetFlag_ = false;
  return worst;
}

ExState LumiEyeAlign::AdvanceStrategy(unsigned long cycleStart, int* restartAccumulation,
                                      ConditionList& conditions) {
  // A reset takes the Abort path without Finish, and asks for an accumulation restart in place of
  // the strategy.
  if (resetFlag_) {
    *restartAccumulation = 1;
    state_ = kAborted;
    message_ = "The alignment process was stopped by a reset!";
    strategy_->Abort();
    strategy_.reset();
    resetFlag_ = false;
    return 0;
  }
  state_ = strategy_->InProgressState();
  ExState worst = 0;
  // At least one step runs per cycle, and time is checked only after a step. With steps of 50 ms
  // the loop goes on at 50 and 100 and stops at 150, so a cycle can exceed the budget by part of a
  // step.
  do {
    worst = std::max(worst, strategy_->Step(*restartAccumulation, conditions));
    if (*restartAccumulation != 0) {
      // Result and message must be fetched before the strategy is released below.
      state_ = strategy_->ResultState();
      message_ = strategy_->Message();
      worst = std::max(worst, strategy_->Finish(conditions));
      strategy_.reset();
      break;
    }
  } while (PortableTimeDiff(cycleStart, alignmentPort_->Tick()) <= kCycleBudgetMs);
  return worst;
}

ExState LumiEyeAlign::Step(bool& running, int* restartAccumulation, bool clockLoss, bool,
                           ConditionList& conditions) {
  // Held for the whole step, so queries and commands that need mutex_ wait until the cycle's work
  // is done.
  MutexHold hold(mutex_);
  const unsigned long cycleStart = alignmentPort_->Tick();
  ExState worst = 0;
  // Starting and advancing exclude each other: a new strategy takes its first step in the
  // following cycle.
  if (requestedKind_ != kNone) worst = StartRequest(clockLoss, restartAccumulation, conditions);
  else if (strategy_) worst = AdvanceStrategy(cycleStart, restartAccumulation, conditions);
  // Read after the work, so it is true in the cycle that starts an alignment and false in the one
  // that ends it.
  running = strategy_ != nullptr;
  return worst;
}

ExState LumiEyeAlign::CycleStep(Context& context, ConditionList& conditions) {
  return Step(context.alignmentRunning, &context.restart, context.clockLoss, context.dataLoss,
              conditions);
}
