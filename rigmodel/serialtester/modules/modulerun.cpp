// modulerun.cpp - the serial tester's stop and restart of its modules and their presence
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dstringlist.h"
#include "basetypes/mutexhold.h"
#include "hwengine/exportednames.h"
#include "rigmodel/lumifirmwareaccess.h"

// What generator and analyzer differ in when they are stopped and restarted.
struct LumiFirmwareAccess::Module {
  // The two references bind to the object's own members, so StartProcedure changes the real run
  // state and depth although it receives the Module as const.
  int& runState;
  int& stopDepth;
  // The mode, the data frequency and the run/stop values go through dataPort; clockPort is used
  // just to read the clock frequency for the comparison.
  const char* dataPort;
  const char* clockPort;
  const char* modeProperty;
  // The mode value in which the clock must match the data frequency.
  unsigned long checkedMode;
  int failureHappening;
};

namespace {

constexpr unsigned long kModuleRunStopGo = 0, kModuleRunStopHalt = 1, kModuleRunStopArm = 4;

bool NameIsOneOf(const Dstring& name, const char* a, const char* b = nullptr) {
  return name == a || (b != nullptr && name == b);
}

// The presence answer of one module name for kind, or -1 when the name does not match.
int LumiPresenceOf(int kind, const Dstring& name) {
  const bool gen3 = NameIsOneOf(name, "S2758A_GEN"), ana3 = NameIsOneOf(name, "S2758A_ANA");
  const bool gen4 = NameIsOneOf(name, "LUMI_GEN_50G"), ana4 = NameIsOneOf(name, "LUMI_ANA_50G");
  switch (kind) {
    case 2: return gen3 || gen4 ? 2 : -1;
    case 3: return gen3 ? 3 : -1;
    case 4: return gen4 ? 4 : -1;
    case 5: return ana3 || ana4 ? 5 : -1;
    case 6: return ana3 ? 6 : -1;
    case 7: return ana4 ? 7 : -1;
    // Kind 8 asks for either module of either generation and is answered with the generation, 9 or
    // 10. "LUMI_ANA_50G" gives 10, so the answer does not equal the kind that was asked for.
    case 8: return gen3 || ana3 ? 9 : gen4 || ana4 ? 10 : -1;
    case 9: return gen3 || ana3 ? 9 : -1;
    case 10: return gen4 || ana4 ? 10 : -1;
    default: return -1;
  }
}

}  // namespace

// Sets result to 1 for an empty module list, to 0 when no name fits the kind, and otherwise to the
// match. The state of ListModules is handed on unchanged and does not stop the evaluation, so a
// caller has to look at both.
ExState LumiFirmwareAccess::ModulePresence(int kind, int& result, ConditionList& conditions) {
  DstringList modules;
  const ExState state = ListModules(modules, conditions);
  if (modules.length() == 0) {
    result = 1;
    return state;
  }
  result = 0;
  for (unsigned long i = 0; i < modules.length(); ++i) {
    const int match = LumiPresenceOf(kind, modules[i]);
    // The last match wins: for kind 8, "S2758A_GEN" followed by "LUMI_ANA_50G" ends with 10.
    if (match >= 0) result = match;
  }
  return state;
}

// The tolerance is 0.1 % of the data frequency to either side: data of 10e9 accepts a clock from
// about 9.99e9 to 10.01e9. Data of 0 is matched by a clock of 0 alone.
bool LumiFirmwareAccess::ClockMatches(double clock, double data) {
  return clock >= 0.999 * data && clock <= 1.001 * data;
}

// A state of 2 or more counts as absent, and the conditions of the lookup are dropped, so asking
// for a module that is not there leaves no trace in the caller's list.
bool LumiFirmwareAccess::Present(int kind) {
  ConditionList ignored;
  int result = 0;
  return ModulePresence(kind, result, ignored) < 2 && result == kind;
}

int LumiFirmwareAccess::RunState(int kind) const {
  if (kind == kGenerator) return generatorRunState_;
  if (kind == kAnalyzer) return analyzerRunState_;
  return 0;
}

int LumiFirmwareAccess::StopDepth(int kind) const {
  if (kind == kGenerator) return generatorStopDepth_;
  if (kind == kAnalyzer) return analyzerStopDepth_;
  return 0;
}

const char* LumiFirmwareAccess::UserPortOf(int kind) {
  return kind == kGenerator ? "PG Data Out" : "ED Data In";
}

// Stops nest. Each call for a present module raises its depth, but the halt goes out just while it
// is running. After two stops the depth is 2: the first restart lowers it to 1 without acting, the
// second finds 1 and starts the module. An absent module returns before its depth is touched.
ExState LumiFirmwareAccess::StopModule(int kind, ConditionList& conditions) {
  if ((kind != kGenerator && kind != kAnalyzer) || !Present(kind)) return 0;
  MutexHold hold(mutex_);
  const bool generator = kind == kGenerator;
  int& runState = generator ? generatorRunState_ : analyzerRunState_;
  const char* port = UserPortOf(kind);
  ExState result = 0;
  if (runState == kRunning) {
    const DataItem halt(kModuleRunStopHalt);
    result = SetPropertyItemBypass(prNameR2350_RUN_STOP, port, halt, conditions);
    // A stop that fails once is tried again and counts as a warning: the module is stopped.
    if (result >= 2) {
      SetPropertyItemBypass(prNameR2350_RUN_STOP, port, halt, conditions);
      result = 1;
    }
  }
  // State and depth are set even when no halt was sent, so the matching restart finds the values
  // it tests for.
  runState = kStopped;
  ++(generator ? generatorStopDepth_ : analyzerStopDepth_);
  if (!generator) analyzerStopFlag_ = 1;
  return result;
}

// A negative frequency means that clock and data are compared; any other value is written to the
// data port. The flag failed works both ways: true on entry suppresses the start, and a failing
// start sets it. The depth is lowered in either case.
ExState LumiFirmwareAccess::StartModule(int kind, ConditionList& conditions, double frequency,
                                        bool& failed) {
  if ((kind != kGenerator && kind != kAnalyzer) || !Present(kind)) return 0;
  MutexHold hold(mutex_);
  const Module module =
      kind == kGenerator
          ? Module{generatorRunState_, generatorStopDepth_, "PG Data Out", "PG Clock Out",
                   prNameS2346_LUMI_CLOCK_MODE, 1, 122}
          : Module{analyzerRunState_, analyzerStopDepth_, "ED Data In", "ED Clock In",
                   prNameS2349_LUMI_CDR_MODE, 0, 120};
  // The procedure has to run before the depth is lowered, because it recognises the outermost
  // restart by a depth of exactly 1.
  const ExState result = StartProcedure(module, conditions, frequency, failed);
  // A restart without a stop before it leaves the depth at 0, so that later pairs still act.
  if (module.stopDepth > 0) --module.stopDepth;
  return result;
}

// Passes -1 to choose the comparison instead of a new frequency. The failed flag stays local, so
// the caller learns of a mismatch through the reported happening and not through the state.
ExState LumiFirmwareAccess::RestartModule(int kind, ConditionList& conditions) {
  bool failed = false;
  return StartModule(kind, conditions, -1.0, failed);
}

// Only the outermost restart of a stopped module acts.
ExState LumiFirmwareAccess::StartProcedure(const Module& module, ConditionList& conditions,
                                           double frequency, bool& failed) {
  if (failed || module.runState != kStopped || module.stopDepth != 1) return 0;
  ConditionList scratch;
  unsigned long mode = 0;
  GetPropertyUInt(module.modeProperty, module.dataPort, mode, scratch);
  const bool checked = mode == module.checkedMode;
  ExState result = 0;
  // Outside the checked mode a frequency passed by the caller is neither compared nor written.
  if (checked) {
    if (frequency < 0) {
      double clock = 0, data = 0;
      // An unreadable clock is taken as 0, which cannot match a positive data frequency, so the
      // module stays stopped.
      if (GetPropertyDouble(prNameR23XX_SYS_FREQUENCY, module.clockPort, clock, scratch) >= 2)
        clock = 0;
      GetPropertyDouble(prNameR23XX_SYS_FREQUENCY, module.dataPort, data, scratch);
      if (!ClockMatches(clock, data)) {
        // The happening is reported here because this path returns before the common report at the
        // end; the state remains 0.
        failed = true;
        if (happenings_ != nullptr) happenings_->ReportHappening(module.failureHappening);
        return result;
      }
    } else if (SetPropertyItemCommitted(prNameR23XX_SYS_FREQUENCY, module.dataPort,
                                        DataItem(frequency), scratch) >= 2) {
      failed = true;
    }
  }
  // Arm has to succeed before go is sent, and runState changes to running after both have. A
  // failure of either leaves it at kStopped, so a later stop and restart pair can try again.
  if (!failed) {
    ConditionList runConditions;
    ExState run = SetPropertyItemBypass(prNameR2350_RUN_STOP, module.dataPort,
                                        DataItem(kModuleRunStopArm), runConditions);
    if (run < 2)
      run = SetPropertyItemBypass(prNameR2350_RUN_STOP, module.dataPort, DataItem(kModuleRunStopGo),
                                  runConditions);
    if (run < 2) {
      module.runState = kRunning;
    } else {
      // The caller gets the conditions and a warning just outside the checked mode; inside it, the
      // failed flag and the happening tell of the failure.
      if (!checked) {
        conditions.append(runConditions);
        result = Worse(result, 1);
      }
      failed = true;
      // Halts the module again, since a failed go may follow an arm that was accepted. The outcome
      // of this halt is not evaluated.
      SetPropertyItemBypass(prNameR2350_RUN_STOP, module.dataPort, DataItem(kModuleRunStopHalt), scratch);
    }
  }
  if (failed && happenings_ != nullptr) happenings_->ReportHappening(module.failureHappening);
  return result;
}
