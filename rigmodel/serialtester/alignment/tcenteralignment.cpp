// tcenteralignment.cpp - centring the delay between the falling and rising BER crossings
#include <algorithm>

#include "serialtester/alignment/alignment.h"
#include "serialtester/alignment/alignmentport.h"

namespace {

constexpr const char* kTCenterPrefix = "TCenter Alignment:";
constexpr int kTCenterStartHappening = 142, kTCenterEndHappening = 143;
enum TCenterPhase : int { kTCenterCoarseSweep, kTCenterProbing, kTCenterFineSweeps };

}  // namespace

ExState TCenterAlignment::Start(int loggingState, const std::string& logFile,
                                ConditionList& conditions) {
  port_->Report(kTCenterStartHappening);
  ExState worst = ReadDelayValues(conditions);
  if (worst >= 2) return worst;
  startDelay_ = delayCentre_;
  StartCoarseSweep(0);
  worst = std::max(worst, SaveAndStopSync(conditions));
  WriteLogHeader(loggingState, logFile, "TCenter");
  return worst;
}

ExState TCenterAlignment::Step(int& done, ConditionList& conditions) {
  int passDone = 0;
  ExState worst = MeasureNextPoint(1, passDone, conditions);
  if (passDone != 0 && worst < 2) {
    if (phase_ == kTCenterCoarseSweep) {
      int fall = 0, rise = 0;
      FindEdges(fall, rise);
      if (fall != 0 && rise != 0) {
        worst = std::max(worst, RefineEdges(done));
        phase_ = kTCenterFineSweeps;
      } else if (StartProbing(fall, rise, done)) {
        phase_ = kTCenterProbing;
      }
    } else if (phase_ == kTCenterProbing && points_[1].state == 0) {
      bool exhausted = false, found = false;
      worst = std::max(worst, ProbeDelay(exhausted, found, conditions));
      if (exhausted) {
        Fail(MissingPointsMessage(kTCenterPrefix));
        done = 1;
      } else if (found) {
        phase_ = kTCenterCoarseSweep;
      }
    } else if (phase_ == kTCenterProbing) {
      bool found = false;
      worst = std::max(worst, HasGoodPoint(found, conditions));
      if (found) {
        RestartCoarseSweep();
        phase_ = kTCenterCoarseSweep;
      } else {
        worst = std::max(worst, FailWithoutPoints(kTCenterPrefix, conditions));
        done = 1;
      }
    } else {
      worst = std::max(worst, RefineEdges(done));
    }
  }
  if (worst >= 2) {
    Fail(FirmwareErrorMessage("TCenter Alignment: "));
    done = 1;
  }
  return worst;
}

ExState TCenterAlignment::Finish(ConditionList& conditions) {
  const bool success = resultState_ == kSuccess;
  ExState worst = SetDelay(success ? delayCentre_ : startDelay_, conditions);
  worst = std::max(worst, SetEyeWidth(eyeWidth_, conditions));
  worst = std::max(worst, SetSyncState(conditions));
  port_->Report(kTCenterEndHappening);
  return worst;
}

void TCenterAlignment::Abort() { port_->Report(kTCenterEndHappening); }
