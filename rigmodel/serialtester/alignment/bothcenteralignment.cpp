// bothcenteralignment.cpp - automatic alignment: start point, threshold, delay, threshold
#include <algorithm>

#include "serialtester/alignment/alignment.h"
#include "serialtester/alignment/alignmentport.h"

namespace {

// Runs the automatic alignment as a chain of measuring passes: search a start point inside the
// eye, bisect the threshold, sweep and refine the delay, then bisect the threshold again at the
// centred delay. Step measures one point at a time and calls AutoStep when a pass is complete;
// AutoStep judges the pass by phase_ and prepares the points for the next one. Start saves the
// instrument's settings, and Finish needs them to restore the old state when the result is not a
// success.
constexpr const char* kAutoPrefix = "Auto Alignment:";
constexpr int kAutoStartHappening = 146, kAutoEndHappening = 147;
// The names stand for the values of phase_. A run begins at kAutoSearch, since phase_ starts at 0
// and Start does not set it.
enum AutoPhase : int { kAutoSearch, kAutoSearchAgain, kAutoBisection, kAutoSweep, kAutoProbing, kAutoFineSweeps,
                   kAutoFinalBisection };

}  // namespace

ExState BothCenterAlignment::Start(int loggingState, const std::string& logFile,
                                   ConditionList& conditions) {
  port_->Report(kAutoStartHappening);
  ExState worst = ReadThresholdValues(conditions);
  if (worst >= 2) return worst;
  worst = std::max(worst, ReadDelayValues(conditions));
  if (worst >= 2) return worst;
  // The search and the first bisection overwrite startThreshold_, so the value found on entry is
  // kept apart for Finish.
  savedStartThreshold_ = startThreshold_;
  slope_ = kUpperSlope;
  // Finish switches the automatic threshold on again only after a failure; after a success the
  // centred threshold stays in force.
  if (autoThreshold_ != 0) worst = std::max(worst, SetAutoThreshold(0, conditions));
  worst = std::max(worst, SaveAndStopSync(conditions));
  savedStartDelay_ = delayCentre_;
  StartCoarseSweep(startThreshold_);
  WriteLogHeader(loggingState, logFile, "AutoAlign");
  return worst;
}

// A state of 2 still lets the finished pass be judged. Anything above 2 counts as a firmware
// error: height and width become not available and the run ends here.
ExState BothCenterAlignment::Step(int& done, ConditionList& conditions) {
  int passDone = 0;
  ExState worst = MeasureNextPoint(2, passDone, conditions);
  if (passDone != 0 && worst <= 2) worst = std::max(worst, AutoStep(done, conditions));
  if (worst > 2) {
    eyeHeight_ = kNotAvailable;
    eyeWidth_ = kNotAvailable;
    Fail(FirmwareErrorMessage("Auto Alignment: "));
    done = 1;
  }
  return worst;
}

// Looks for a point to start from in the sweep just measured. Without one it measures the same
// threshold a second time, then tries the other polarity, then moves the threshold; each retry
// returns with done untouched, so Step goes on measuring.
ExState BothCenterAlignment::SearchStartPoint(int& done, ConditionList& conditions) {
  ExState worst = 0;
  // A point without errors is preferred; one under the eye threshold is taken only when there is
  // none.
  int best = BestPoint(0);
  if (best < 0) best = BestPoint(eyeThreshold_);
  if (best >= 0) {
    const Point point = points_[best];
    worst = std::max(SetThreshold(point.threshold, conditions), SetDelay(point.delay, conditions));
    bool stuck = false;
    worst = std::max(worst, CheckCounting(stuck, conditions));
    if (!stuck) {
      startThreshold_ = point.threshold;
      delayCentre_ = point.delay;
      slope_ = kUpperSlope;
      // The bisection runs between the upper limit and the point inside the eye: a start of 0.1
      // and a limit of 0.5 give 0.3 as the middle.
      InitBisection(upperLimit_, startThreshold_, (startThreshold_ + upperLimit_) / 2,
                    point.delay);
      phase_ = kAutoBisection;
      return worst;
    }
    (direction_ == 1 ? upperEnd_ : lowerEnd_) = 1;
  } else if (phase_ == kAutoSearch) {
    RemeasureAll(startThreshold_);
    phase_ = kAutoSearchAgain;
    return worst;
  } else if (polarity_ == startPolarity_) {
    // An inverted data input shows its eye only with the other polarity.
    worst = SetPolarity(startPolarity_ == 0 ? 1 : 0, conditions);
    // State 2 marks the whole sweep for another measurement, at unchanged thresholds and delays.
    for (Point& other : points_) other.state = 2;
    return worst;
  } else {
    worst = SetPolarity(startPolarity_, conditions);
  }
  // Reached when the best point does not count or both polarities failed. A point that does not
  // count has closed the current scan direction, so only the other side can still supply
  // candidates.
  double candidate = startThreshold_;
  if (!NextScanCandidate(scanBase_, kThresholdStep, lowerLimit_, upperLimit_, candidate)) {
    worst = std::max(worst, FailWithoutPoints(kAutoPrefix, conditions));
    done = 1;
    return worst;
  }
  RemeasureAll(candidate);
  return worst;
}

// Handles the end of one pass. Inner stages report their end in ended, not in done, because a
// success there is only a step on the way; done is set for a failure or by the last bisection.
ExState BothCenterAlignment::AutoStep(int& done, ConditionList& conditions) {
  ExState worst = 0;
  int ended = 0;
  switch (phase_) {
    case kAutoSearch:
    case kAutoSearchAgain:
      return SearchStartPoint(done, conditions);
    case kAutoBisection:
      worst = BisectThreshold(ended);
      if (ended == 0) return worst;
      if (resultState_ != kSuccess) {
        done = 1;
        return worst;
      }
      // The stage left the result at success; it must return to "in progress" before the next
      // stage is prepared.
      GoOn();
      startThreshold_ = thresholdCentre_;
      StartCoarseSweep(startThreshold_);
      phase_ = kAutoSweep;
      return worst;
    case kAutoSweep: {
      int fall = 0, rise = 0;
      FindEdges(fall, rise);
      // An index of 0 stands for an edge that was not found, and refining needs both.
      if (fall != 0 && rise != 0) {
        phase_ = kAutoFineSweeps;
        return RefineEdges(done);
      }
      // On false, StartProbing has already set the failure and done, so the phase stays as it is.
      if (StartProbing(fall, rise, done)) phase_ = kAutoProbing;
      return worst;
    }
    case kAutoProbing:
      if (points_[1].state != 0) {
        bool found = false;
        worst = HasGoodPoint(found, conditions);
        if (worst < 2 && found) {
          RestartCoarseSweep();
          phase_ = kAutoSweep;
        } else {
          Fail(MissingPointsMessage(kAutoPrefix));
          done = 1;
        }
      } else {
        bool exhausted = false, found = false;
        worst = ProbeDelay(exhausted, found, conditions);
        if (exhausted) {
          Fail(MissingPointsMessage("TCenter Alignment:"));
          done = 1;
        } else if (found) {
          phase_ = kAutoSweep;
        }
      }
      return worst;
    case kAutoFineSweeps:
      worst = RefineEdges(ended);
      if (ended == 0) return worst;
      if (resultState_ != kSuccess) {
        done = 1;
        return worst;
      }
      GoOn();
      slope_ = kUpperSlope;
      // The second threshold bisection runs at the centred delay, where the first one used the
      // delay of the start point.
      InitBisection(upperLimit_, startThreshold_, (upperLimit_ + startThreshold_) / 2,
                    delayCentre_);
      phase_ = kAutoFinalBisection;
      return worst;
    // The final bisection gets done itself, so its end is the end of the alignment.
    default:
      return BisectThreshold(done);
  }
}

// Writes the centres after a success, otherwise the settings saved by Start with eye height and
// width marked not available. The polarity is put back only after a failure: a success may rest on
// the inverted input. The synchronisation state is restored either way.
ExState BothCenterAlignment::Finish(ConditionList& conditions) {
  ExState worst = 0;
  if (resultState_ == kSuccess) {
    worst = std::max(worst, SetThreshold(thresholdCentre_, conditions));
    worst = std::max(worst, SetEyeHeight(eyeHeight_, conditions));
    worst = std::max(worst, SetDelay(delayCentre_, conditions));
    worst = std::max(worst, SetEyeWidth(eyeWidth_, conditions));
  } else {
    worst = std::max(worst, SetThreshold(savedStartThreshold_, conditions));
    worst = std::max(worst, SetEyeHeight(kNotAvailable, conditions));
    if (autoThreshold_ != 0) worst = std::max(worst, SetAutoThreshold(1, conditions));
    worst = std::max(worst, SetPolarity(startPolarity_, conditions));
    worst = std::max(worst, SetDelay(savedStartDelay_, conditions));
    worst = std::max(worst, SetEyeWidth(kNotAvailable, conditions));
  }
  worst = std::max(worst, SetSyncState(conditions));
  port_->Report(kAutoEndHappening);
  return worst;
}

// Announces the end only; no setting is written back here.
void BothCenterAlignment::Abort() { port_->Report(kAutoEndHappening); }
