// acenteralignment.cpp - centring the threshold between the upper and lower BER crossings
#include <algorithm>

#include "serialtester/alignment/alignment.h"
#include "serialtester/alignment/alignmentport.h"

namespace {

constexpr const char* kACenterPrefix = "ACenter Alignment:";
constexpr int kACenterStartHappening = 144, kACenterEndHappening = 145;
enum ACenterPhase : int { kACenterFirstBisection, kACenterScan, kACenterBisection };

}  // namespace

// Reads the limits before anything is changed: a state of 2 or more returns before the automatic
// threshold or the sync state is written. The first bisection runs between the upper limit,
// outside the eye, and the start threshold, expected inside it.
ExState ACenterAlignment::Start(int loggingState, const std::string& logFile,
                                ConditionList& conditions) {
  port_->Report(kACenterStartHappening);
  ExState worst = ReadThresholdValues(conditions);
  if (worst >= 2) return worst;
  slope_ = kUpperSlope;
  InitBisection(upperLimit_, startThreshold_, (upperLimit_ + startThreshold_) / 2, 0);
  if (autoThreshold_ != 0) worst = std::max(worst, SetAutoThreshold(0, conditions));
  worst = std::max(worst, SaveAndStopSync(conditions));
  WriteLogHeader(loggingState, logFile, "ACenter");
  return worst;
}

ExState ACenterAlignment::Step(int& done, ConditionList& conditions) {
  // One call measures at most one step of one point, so the caller repeats it until done is set.
  // The phase is evaluated only when a pass has ended.
  int passDone = 0;
  ExState worst = MeasureNextPoint(0, passDone, conditions);
  if (passDone != 0 && worst <= 2) {
    if (phase_ == kACenterFirstBisection) {
      int ended = 0;
      worst = std::max(worst, BisectThreshold(ended));
      // On the upper slope BisectThreshold sets ended only when it fails, so GoOn takes back that
      // failure before the scan starts.
      if (ended != 0 && resultState_ != kSuccess) {
        // The limits and the start hold no crossing: look for a start inside the eye.
        GoOn();
        ClearPoints();
        points_[0].threshold = startThreshold_;
        points_[0].resync = 1;
        points_[0].state = 2;
        ResetScan();
        phase_ = kACenterScan;
      } else {
        done = ended;
        phase_ = kACenterBisection;
      }
    } else if (phase_ == kACenterScan) {
      bool exhausted = false, found = false;
      worst = std::max(worst, ScanThreshold(exhausted, found, conditions));
      // ScanThreshold has already set up the three bisection points around the new start, so only
      // the phase changes here.
      if (found) phase_ = kACenterFirstBisection;
      if (exhausted) {
        worst = std::max(worst, FailWithoutPoints(kACenterPrefix, conditions));
        done = 1;
      }
    } else {
      worst = std::max(worst, BisectThreshold(done));
      Pattern pattern = kMixed;
      // A bisection can end well on a constant pattern, so a monotonous result overrides its
      // success.
      if (done != 0) worst = std::max(worst, CheckMonotonous(pattern, conditions));
      if (pattern != kMixed) Fail(MonotonousMessage(kACenterPrefix, pattern));
    }
  }
  if (worst > 2) {
    eyeHeight_ = kNotAvailable;
    Fail(FirmwareErrorMessage("ACenter Alignment: "));
    done = 1;
  }
  return worst;
}

ExState ACenterAlignment::Finish(ConditionList& conditions) {
  const bool success = resultState_ == kSuccess;
  // Without success the threshold goes back to startThreshold_, which a scan may have moved.
  ExState worst = SetThreshold(success ? thresholdCentre_ : startThreshold_, conditions);
  worst = std::max(worst, SetEyeHeight(eyeHeight_, conditions));
  if (autoThreshold_ != 0 && !success) worst = std::max(worst, SetAutoThreshold(1, conditions));
  worst = std::max(worst, SetSyncState(conditions));
  port_->Report(kACenterEndHappening);
  return worst;
}

void ACenterAlignment::Abort() { port_->Report(kACenterEndHappening); }
