// alignment.cpp - measuring points, bisection, scans and edge search of the alignments
#include "serialtester/alignment/alignment.h"

#include <algorithm>
#include <cmath>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/osthread.h"
#include "hwengine/exportednames.h"
#include "serialtester/alignment/alignmentport.h"
#include "serialtester/firmware/itemnumber.h"

namespace {

// Longest wait for a first new bit, in the units of PortableTimeDiff, before a pass is given up.
constexpr unsigned long kZeroBitWait = 200;
// More new errors than this finish a point early, as its rate is then clear without the full
// number of bits.
constexpr double kErrorsPerPoint = 100;
constexpr int kBisectionPoints = 3;
constexpr int kMonotonousPairs = 20;
constexpr unsigned long kCountingPause = 10;

// Status record items: compared ones and zeros, errored ones and zeros.
constexpr unsigned long kComparedOnes = 20, kComparedZeros = 21;
constexpr unsigned long kErroredOnes = 22, kErroredZeros = 23;

// A record shorter than expected yields the fallback value instead of an access past its end.
double ItemOr(const DataParcel& parcel, unsigned long index, double otherwise) {
  return index < parcel.length() ? LumiItemNumber(parcel[index]) : otherwise;
}

struct Counters {
  double ones = 0, zeros = 0, erroredOnes = 0, erroredZeros = 0;
};

// Items the record lacks count as 0, and the counters are filled whatever state the read returns,
// so the caller has to look at the state.
ExState ReadCounters(LumiAlignmentPort& port, Counters& counters, ConditionList& conditions) {
  DataParcel record;
  const ExState state = port.ReadStatusRecord(record, conditions);
  counters.ones = ItemOr(record, kComparedOnes, 0);
  counters.zeros = ItemOr(record, kComparedZeros, 0);
  counters.erroredOnes = ItemOr(record, kErroredOnes, 0);
  counters.erroredZeros = ItemOr(record, kErroredZeros, 0);
  return state;
}

// The delay where the line through points a and b meets ber; a flat line meets it at a.
double Interpolate(const LumiAlignment::Point& a, const LumiAlignment::Point& b, double ber) {
  // Equal rates would make the divisor below zero.
  if (b.ber == a.ber) return a.delay;
  // The line is linear in the rate, not in its logarithm. With a at delay 1 and rate 0.01, b at
  // delay 2 and rate 0, a ber of 0.001 gives 1 + 1 / -0.01 * -0.009 = 1.9.
  return a.delay + (b.delay - a.delay) / (b.ber - a.ber) * (ber - a.ber);
}

}  // namespace

// The bits per point follow from the eye threshold: at 0.001 a point needs 10 / 0.001 = 10000
// bits, in which a rate equal to the threshold gives about 10 errors.
LumiAlignment::LumiAlignment(LumiAlignmentPort* port, float eyeThreshold, int inProgressState)
    : port_(port),
      inProgressState_(inProgressState),
      eyeThreshold_(eyeThreshold),
      // A threshold that is not above 0 counts as 0.001 here, so points still need bits.
      bitsPerPoint_(10.0 / (eyeThreshold > 0 ? eyeThreshold : 0.001)),
      message_("Successful"),
      eyeHeight_(kNotAvailable),
      eyeWidth_(kNotAvailable) {}

LumiAlignment::~LumiAlignment() = default;

// --- points ---

ExState LumiAlignment::MeasureNextPoint(int kind, int& done, ConditionList& conditions) {
  // A point moves from state 2 (to be set up) to 3 (counting) to 1 (measured), and each call
  // advances only the first unfinished point. Kind 0 varies the threshold over three points, kind
  // 1 varies the delay over all points, and other kinds set both.
  const int used = kind == 0 ? kBisectionPoints : kPointCount;
  int index = 0;
  while (index < used && points_[index].state != 2 && points_[index].state != 3) ++index;
  if (index == used) {
    AppendLogPoints(used);
    done = 1;
    return 0;
  }
  Point& point = points_[index];
  ExState worst = 0;
  double bits = 0, errors = 0;
  if (point.state == 2) {
    if (kind != 1) worst = std::max(worst, SetThreshold(point.threshold, conditions));
    if (kind != 0) worst = std::max(worst, SetDelay(point.delay, conditions));
    if (point.resync != 0) worst = std::max(worst, Resync(conditions));
    // The start values are read after the new settings and the resync are written, so the later
    // difference leaves out what was counted before them.
    worst = std::max(worst, ReadExtErrorRate(bits, errors, conditions));
    point.startBits = bits;
    point.startErrors = errors;
    point.state = 3;
    return worst;
  }
  worst = ReadExtErrorRate(bits, errors, conditions);
  const double newBits = bits - point.startBits;
  const double newErrors = errors - point.startErrors;
  if (newBits < 0) {  // the counters were reset
    // The start values no longer fit the counters, so the point is set up again from the
    // beginning.
    point.state = 2;
    waitingForBits_ = false;
  } else if (newBits == 0) {
    // The first call without new bits only notes the time; a later one compares against it. This
    // way the wait spans several calls and does not block.
    const unsigned long now = port_->Tick();
    if (!waitingForBits_) {
      waitingForBits_ = true;
      zeroBitTick_ = now;
    } else if (PortableTimeDiff(zeroBitTick_, now) > kZeroBitWait) {
      waitingForBits_ = false;
      // The pass ends with this point still in state 3 and nothing logged. ScanThreshold,
      // ProbeDelay and BestPoint therefore test for state 1 before they use a rate.
      done = 1;
    }
  } else if (newBits >= bitsPerPoint_ || newErrors > kErrorsPerPoint) {
    // The bits are above 0 in this branch. With a threshold of 0.001, 101 errors in 2000 bits end
    // the point early with a rate of 0.0505.
    point.ber = newErrors / newBits;
    point.state = 1;
    waitingForBits_ = false;
    // Synchronised now: later points need no resync.
    if (point.ber < eyeThreshold_)
      for (Point& other : points_) other.resync = 0;
  }
  return worst;
}

void LumiAlignment::ClearPoints() {
  for (Point& point : points_) point = Point{};
}

// Lays all points out at equal distance from startDelay and marks them for measuring. Older
// results are lost, so anything needed from them must be taken first.
void LumiAlignment::InitPoints(double startDelay, double step, double threshold, int resync) {
  ClearPoints();
  for (int i = 0; i < kPointCount; ++i) {
    points_[i].delay = startDelay + i * step;
    points_[i].threshold = threshold;
    points_[i].state = 2;
    points_[i].resync = resync;
  }
}

// The order matters to BisectThreshold: point 0 is the limit where a high rate is expected, point
// 1 the start with a low rate, point 2 the middle. Threshold passes do not write the delay.
void LumiAlignment::InitBisection(double a, double b, double middle, double delay) {
  ClearPoints();
  const double thresholds[kBisectionPoints] = {a, b, middle};
  for (int i = 0; i < kBisectionPoints; ++i) {
    points_[i].threshold = thresholds[i];
    points_[i].delay = delay;
    points_[i].state = 2;
  }
}

// Keeps the delays of the last sweep and repeats it at the given threshold, this time with a
// resync at each point.
void LumiAlignment::RemeasureAll(double threshold) {
  for (Point& point : points_) {
    point.threshold = threshold;
    point.resync = 1;
    point.state = 2;
  }
}

void LumiAlignment::StartCoarseSweep(double threshold) {
  sweepMode_ = kCoarse;
  // Dividing by one less than the number of points puts the first point on rangeStart_ and the
  // last on rangeEnd_.
  InitPoints(rangeStart_, (rangeEnd_ - rangeStart_) / (kPointCount - 1), threshold, 0);
}

// Prefers the good point nearest the middle from below, then the first one above it, and returns
// -1 if there is none. Were there 11 points, good ones at 3, 4 and 7 would give 4, and at 7 and 9
// would give 7.
int LumiAlignment::BestPoint(double limit) const {
  int best = -1;
  for (int i = 0; i < kPointCount; ++i) {
    if (points_[i].state != 1 || points_[i].ber > limit) continue;
    if (i <= kPointCount / 2) best = i;
    else if (best < 0) return i;
  }
  return best;
}

ExState LumiAlignment::HasGoodPoint(bool& found, ConditionList& conditions) {
  found = false;
  // The counters are read only if some point qualifies, which saves the pause in CheckCounting.
  if (BestPoint(0) < 0 && BestPoint(eyeThreshold_) < 0) return 0;
  bool stuck = false;
  const ExState state = CheckCounting(stuck, conditions);
  // A low rate proves nothing while the counters stand still, so both conditions must hold.
  found = !stuck && state < 2;
  return state;
}

// --- counters and patterns ---

ExState LumiAlignment::CheckCounting(bool& stuck, ConditionList& conditions) {
  // Compares two readings taken a short pause apart. Both ones and zeros have to grow: zeros going
  // from 500 to 650 while ones stay at 500 counts as stuck.
  Counters before, after;
  ExState worst = ReadCounters(*port_, before, conditions);
  port_->Sleep(kCountingPause);
  worst = std::max(worst, ReadCounters(*port_, after, conditions));
  stuck = after.zeros <= before.zeros || after.ones <= before.ones;
  return worst;
}

ExState LumiAlignment::CheckMonotonous(Pattern& pattern, ConditionList& conditions) {
  // Mixed is also the answer when no pair of readings is usable.
  pattern = kMixed;
  ExState worst = 0;
  for (int pair = 0; pair < kMonotonousPairs; ++pair) {
    Counters before, after;
    worst = std::max(worst, ReadCounters(*port_, before, conditions));
    port_->Sleep(kCountingPause);
    worst = std::max(worst, ReadCounters(*port_, after, conditions));
    const double zeros = after.zeros - before.zeros, ones = after.ones - before.ones;
    const double erroredZeros = after.erroredZeros - before.erroredZeros;
    const double erroredOnes = after.erroredOnes - before.erroredOnes;
    // A falling counter means it was reset between the two readings, so the pair is dropped and
    // the next one tried. The first usable pair decides.
    if (zeros < 0 || ones < 0 || erroredZeros < 0 || erroredOnes < 0 || zeros + ones < 0)
      continue;
    // Ones that are all matched by errored zeros do not speak against a pattern of zeros. An
    // increase of 1000 zeros, 3 ones, 3 errored zeros and no errored ones gives kOnlyZeroes.
    if (erroredOnes == 0 && ones == erroredZeros) pattern = kOnlyZeroes;
    else if (erroredZeros == 0 && zeros == erroredOnes) pattern = kOnlyOnes;
    return worst;
  }
  return worst;
}

// --- threshold ---

ExState LumiAlignment::BisectThreshold(int& done) {
  // High and low refer to the bit error rate, not to the threshold: on the lower slope the high
  // point has the smaller threshold.
  Point& high = points_[0];
  Point& low = points_[1];
  Point& middle = points_[2];
  // The bisection only works while the two ends enclose the eye threshold; otherwise there is no
  // crossing between them to narrow down.
  if (!(high.ber >= eyeThreshold_ && eyeThreshold_ >= low.ber)) {
    Dstring text;
    text.sprintf("ACenter Alignment: Finding a crossover of the defined bit error rate eye "
                 "threshold <%e> and the %s slope of the bit error rate bathtub failed.",
                 eyeThreshold_, slope_ == kUpperSlope ? "upper" : "lower");
    Fail(text);
    done = 1;
    return 0;
  }
  // The middle replaces the end on its own side of the eye threshold, so the crossing stays
  // enclosed. With ends at 0.5 and 0.1 and a good middle at 0.3, low becomes 0.3 and the next
  // middle is 0.4.
  Point& replaced = middle.ber < eyeThreshold_ ? low : high;
  replaced.threshold = middle.threshold;
  replaced.ber = middle.ber;
  middle.threshold = (high.threshold + low.threshold) / 2;
  // Only the middle is measured again; the ends keep their rates.
  middle.state = 2;
  // The order of subtraction depends on the slope, so that the width comes out positive on both.
  const double width = slope_ == kUpperSlope ? high.threshold - low.threshold
                                             : low.threshold - high.threshold;
  // Done stays untouched here, which makes the caller measure the new middle and come back.
  if (width >= kThresholdStep) return 0;
  if (slope_ == kUpperSlope) {
    // The upper crossing is found, so the same search starts over between the lower limit and the
    // start threshold. Done is still not set.
    upperCrossing_ = high.threshold;
    slope_ = kLowerSlope;
    InitBisection(lowerLimit_, startThreshold_, (lowerLimit_ + startThreshold_) / 2,
                  delayCentre_);
    return 0;
  }
  lowerCrossing_ = high.threshold;
  // Crossings at 0.4 and -0.2 give a centre of 0.1 and an eye height of 0.6.
  thresholdCentre_ = (lowerCrossing_ + upperCrossing_) / 2;
  eyeHeight_ = upperCrossing_ - lowerCrossing_;
  Succeed();
  done = 1;
  return 0;
}

void LumiAlignment::ResetScan() {
  upOffset_ = 0;
  downOffset_ = 0;
  upperEnd_ = 0;
  lowerEnd_ = 0;
  // NextScanCandidate turns the direction before using it, so the first step after a reset goes
  // up.
  direction_ = -1;
}

bool LumiAlignment::NextScanCandidate(double base, double step, double low, double high,
                                      double& candidate) {
  // Steps alternately above and below the base, with growing offsets, until one side is used up;
  // then the other side goes on alone. Base 0, step 1 and limits -3 and 1 give 1, -1, -2, -3 and
  // then false.
  direction_ = -direction_;
  if ((direction_ == 1 || lowerEnd_ != 0) && upperEnd_ == 0) {
    upOffset_ += step;
    candidate = base + upOffset_;
    if (candidate > high) {
      candidate = high;
      upperEnd_ = 1;
      // Turning here lets the same call go on with a step down if that side is still open, which
      // replaces the candidate just set.
      direction_ = -1;
    }
  } else if (upperEnd_ != 0) {
    direction_ = -1;
  }
  if (direction_ == -1 && lowerEnd_ == 0) {
    downOffset_ -= step;
    candidate = base + downOffset_;
    if (candidate < low) {
      candidate = low;
      lowerEnd_ = 1;
    }
  }
  // The scan is over only when both ends are reached, and the candidate of that last call is not
  // measured by the callers.
  return upperEnd_ == 0 || lowerEnd_ == 0;
}

// Works on point 0 alone and is called after each pass: it either accepts the measured threshold
// as a new start inside the eye or sets up the next one to try.
ExState LumiAlignment::ScanThreshold(bool& exhausted, bool& found, ConditionList& conditions) {
  exhausted = false;
  found = false;
  ExState worst = 0;
  Point& probe = points_[0];
  // A pass that ended for lack of bits leaves the state at 3, and its rate must not be used.
  if (probe.state == 1 && probe.ber < eyeThreshold_) {
    bool stuck = false;
    worst = CheckCounting(stuck, conditions);
    // The probe becomes the start only if the counters run. If not, the side that direction_ names
    // is closed and the scan continues.
    if (!stuck && worst < 2) {
      startThreshold_ = probe.threshold;
      slope_ = kUpperSlope;
      InitBisection(upperLimit_, startThreshold_, (startThreshold_ + upperLimit_) / 2, 0);
      found = true;
      return worst;
    }
    (direction_ == 1 ? upperEnd_ : lowerEnd_) = 1;
  }
  double candidate = probe.threshold;
  // The offsets count from scanBase_, not from the current probe, whose value only serves as a
  // default.
  if (!NextScanCandidate(scanBase_, kThresholdStep, lowerLimit_, upperLimit_, candidate)) {
    exhausted = true;
    return worst;
  }
  probe.threshold = candidate;
  probe.resync = 1;
  probe.state = 2;
  return worst;
}

// --- delay ---

void LumiAlignment::FindEdges(int& fall, int& rise) const {
  // Zero means not found, which is unambiguous because an edge index is at least 1. The first
  // falling edge is kept and the first rising edge ends the search. With a threshold of 0.001,
  // rates of 0.1, 0.1, 0, 0, 0.1 give fall 2 and rise 4.
  fall = 0;
  rise = 0;
  for (int i = 1; i < kPointCount; ++i) {
    const double before = points_[i - 1].ber, at = points_[i].ber;
    if (fall == 0 && before >= eyeThreshold_ && eyeThreshold_ >= at) fall = i;
    if (before <= eyeThreshold_ && eyeThreshold_ <= at) {
      rise = i;
      return;
    }
  }
}

// Chooses the stretch of delay around a coarse edge that the fine sweep covers, reaching further
// out where the outer points lie clearly on their side of the eye threshold. With points 10 apart,
// a falling edge at index 5 covers 30 to 60 if point 3 is above the threshold and point 6 below.
void LumiAlignment::FineRange(int kind, int index, double& start, double& step) const {
  const int lo = std::max(index - 2, 0);
  const int hi = std::min(index + 1, kPointCount - 1);
  // An index of the last point plus one can be asked for, so it is limited to the existing points.
  const auto delay = [this](int i) { return points_[std::clamp(i, 0, kPointCount - 1)].delay; };
  double end = 0;
  if (kind == 0) {
    start = points_[lo].ber > eyeThreshold_ ? delay(lo) : delay(index - 1);
    end = points_[hi].ber < eyeThreshold_ ? delay(hi) : delay(index + 1);
  } else {
    start = points_[lo].ber < eyeThreshold_ ? delay(lo) : delay(index - 1);
    end = points_[hi].ber > eyeThreshold_ ? delay(hi) : delay(index);
  }
  step = std::fabs(end - start) / (kPointCount - 1);
}

ExState LumiAlignment::RefineEdges(int& done) {
  Dstring text;
  // Called after each complete sweep, and sweepMode_ tells which one it was: coarse, then fine
  // over the falling edge, then fine over the rising edge.
  if (sweepMode_ == kCoarse) {
    int fall = 0, rise = 0;
    FindEdges(fall, rise);
    if (fall == 0 || rise == 0) {
      eyeWidth_ = kNotAvailable;
      text.sprintf("TCenter Alignment: A bit error rate below the defined bit error rate eye "
                   "threshold <%e> not found.", eyeThreshold_);
      Fail(text);
      done = 1;
      return 0;
    }
    // Both ranges are worked out from the coarse points before InitPoints overwrites them. The
    // rising one is kept in members until its sweep comes.
    FineRange(1, rise, riseStart_, riseStep_);
    double fallStart = 0, fallStep = 0;
    FineRange(0, fall, fallStart, fallStep);
    sweepMode_ = kFineFalling;
    InitPoints(fallStart, fallStep, thresholdCentre_, 0);
    return 0;
  }
  const bool falling = sweepMode_ == kFineFalling;
  for (int i = 1; i < kPointCount; ++i) {
    const Point& before = points_[i - 1];
    const Point& at = points_[i];
    const bool crosses = falling ? before.ber >= eyeThreshold_ && eyeThreshold_ >= at.ber
                                 : before.ber <= eyeThreshold_ && eyeThreshold_ <= at.ber;
    if (!crosses) continue;
    if (falling) {
      // Done is left alone, since the rising edge still has to be swept.
      fallingCrossing_ = Interpolate(before, at, eyeThreshold_);
      sweepMode_ = kFineRising;
      InitPoints(riseStart_, riseStep_, thresholdCentre_, 0);
      return 0;
    }
    risingCrossing_ = Interpolate(before, at, eyeThreshold_);
    // Crossings at delays 2 and 6 give a centre of 4 and an eye width of 4.
    delayCentre_ = (fallingCrossing_ + risingCrossing_) / 2;
    eyeWidth_ = risingCrossing_ - fallingCrossing_;
    Succeed();
    done = 1;
    return 0;
  }
  // Reached when the fine sweep shows no crossing although the coarse one did.
  eyeWidth_ = kNotAvailable;
  Fail(EdgeMessage(falling));
  done = 1;
  return 0;
}

void LumiAlignment::PrepareProbe(int fall, int rise) {
  // With one edge known, the first probe goes half of rangeEnd_ away from it. For a rangeEnd_ of
  // 1, a falling edge at 0.9 gives 0.4, and a last good point at 0.1 before a rising edge gives
  // 0.6.
  const double range = rangeEnd_;
  bool probing = false;
  double probe = 0;
  if (fall != 0) {
    probe = points_[fall].delay - range / 2;
    probing = true;
  } else if (rise != 0) {
    probe = points_[rise - 1].delay + range / 2;
    probing = true;
  }
  if (probing && probe > rangeStart_ && probe < rangeEnd_) {
    // The probe delay is already computed, so the points it came from can be cleared.
    ClearPoints();
    points_[0].threshold = thresholdCentre_;
    points_[0].delay = probe;
    points_[0].state = 2;
    probeBaseDelay_ = probe;
    return;
  }
  // With no edge, or a probe outside the range, the whole sweep is repeated with resync instead.
  RemeasureAll(thresholdCentre_);
}

bool LumiAlignment::StartProbing(int fall, int rise, int& done) {
  // The coarse sweep is restarted only once; a second miss ends the alignment and names the edge
  // that is lacking.
  if (sweepRestarted_) {
    eyeWidth_ = kNotAvailable;
    Fail(EdgeMessage(fall == 0));
    done = 1;
    return false;
  }
  PrepareProbe(fall, rise);
  ResetScan();
  return true;
}

void LumiAlignment::RestartCoarseSweep() {
  // This flag makes the next StartProbing fail rather than probe again, which prevents an endless
  // loop.
  sweepRestarted_ = true;
  StartCoarseSweep(thresholdCentre_);
}

// The counterpart of ScanThreshold for the delay: a good probe with running counters starts a new
// coarse sweep, and any other result moves on to the next delay around probeBaseDelay_.
ExState LumiAlignment::ProbeDelay(bool& exhausted, bool& found, ConditionList& conditions) {
  exhausted = false;
  found = false;
  ExState worst = 0;
  Point& probe = points_[0];
  if (probe.state == 1 && probe.ber < eyeThreshold_) {
    bool stuck = false;
    worst = CheckCounting(stuck, conditions);
    if (!stuck && worst < 2) {
      RestartCoarseSweep();
      found = true;
      return worst;
    }
  }
  double candidate = probe.delay;
  if (!NextScanCandidate(probeBaseDelay_, coarseStep_, rangeStart_, rangeEnd_, candidate)) {
    exhausted = true;
    return worst;
  }
  probe.delay = candidate;
  // The new delay may have lost synchronisation, so the point asks for a resync before it is
  // counted.
  probe.resync = 1;
  probe.state = 2;
  return worst;
}

// --- results ---

void LumiAlignment::Fail(const Dstring& message) {
  message_ = message;
  resultState_ = kFailed;
}

void LumiAlignment::Succeed() {
  message_ = "Successful";
  resultState_ = kSuccess;
}

// Takes back an earlier Fail so that the alignment can continue. Until Succeed is called the state
// stays different from kSuccess, and Finish treats it as no success.
void LumiAlignment::GoOn() {
  message_ = "Successful";
  resultState_ = kAborted;
}

Dstring LumiAlignment::MonotonousMessage(const char* prefix, Pattern pattern) const {
  Dstring text;
  // Meant for the two constant patterns; kMixed would be reported as ones.
  text.sprintf("%s cannot perform alignment on monotonous pattern. Current pattern contains "
               "only <%s>.", prefix, pattern == kOnlyZeroes ? "zeroes" : "ones");
  return text;
}

Dstring LumiAlignment::MissingPointsMessage(const char* prefix) const {
  Dstring text;
  text.sprintf("%s No measured points with a bit error rate below the defined bit error rate "
               "eye threshold <%e> found.", prefix, eyeThreshold_);
  return text;
}

Dstring LumiAlignment::EdgeMessage(bool falling) const {
  Dstring text;
  text.sprintf("TCenter Alignment: Finding a crossover of the defined bit error rate eye "
               "threshold <%e> and the %s edge of the bit error rate bathtub failed",
               eyeThreshold_, falling ? "falling" : "rising");
  return text;
}

Dstring LumiAlignment::FirmwareErrorMessage(const char* prefix) const {
  Dstring text;
  text.sprintf("%s An error occured while alignment. Use \":syst:err?\" to get a more detailed "
               "error message.", prefix);
  return text;
}

ExState LumiAlignment::FailWithoutPoints(const char* prefix, ConditionList& conditions) {
  Pattern pattern = kMixed;
  const ExState state = CheckMonotonous(pattern, conditions);
  // A constant pattern explains why no point was good, so it is named in preference to the general
  // message.
  Fail(pattern == kMixed ? MissingPointsMessage(prefix) : MonotonousMessage(prefix, pattern));
  return state;
}

// --- firmware ---

ExState LumiAlignment::ReadThresholdValues(ConditionList& conditions) {
  DataParcel values;
  const ExState state = port_->Read(prNameS234x_LUMI_THR_VALUE_SET, values, conditions);
  // On a failed read the members keep their former values.
  if (state >= 2) return state;
  upperLimit_ = ItemOr(values, 0, 0);
  lowerLimit_ = ItemOr(values, 1, 0);
  scanBase_ = ItemOr(values, 2, 0);
  startThreshold_ = ItemOr(values, 3, 0);
  // The centre starts out as the start threshold, so it has a usable value before a bisection
  // finds a better one.
  thresholdCentre_ = startThreshold_;
  autoThreshold_ = static_cast<unsigned long>(ItemOr(values, 4, 0));
  startPolarity_ = static_cast<unsigned long>(ItemOr(values, 10, 0));
  polarity_ = startPolarity_;
  return state;
}

ExState LumiAlignment::ReadDelayValues(ConditionList& conditions) {
  DataParcel values;
  const ExState state = port_->Read(prNameS234x_LUMI_DEL_VALUE_SET, values, conditions);
  if (state >= 2) return state;
  delayCentre_ = ItemOr(values, 1, 0);
  rangeStart_ = ItemOr(values, 2, 0);
  rangeEnd_ = ItemOr(values, 3, 0);
  // The same spacing as in StartCoarseSweep, so the probes step by one coarse point.
  coarseStep_ = (rangeEnd_ - rangeStart_) / (kPointCount - 1);
  sweepMode_ = kCoarse;
  return state;
}

ExState LumiAlignment::ReadExtErrorRate(double& bits, double& errors, ConditionList& conditions) {
  DataParcel values;
  const ExState state = port_->Read(prNameR2322_EXT_ERR_RATE, values, conditions);
  // Both values are running totals; MeasureNextPoint forms the differences.
  bits = ItemOr(values, 1, 0);
  errors = ItemOr(values, 2, 0);
  return state;
}

ExState LumiAlignment::SetThreshold(double value, ConditionList& conditions) {
  // The value is narrowed to float for the device.
  return port_->Write(prNameR2322_KESS_THRESHOLD, DataItem(static_cast<float>(value)), conditions);
}

ExState LumiAlignment::SetDelay(double value, ConditionList& conditions) {
  return port_->Write(prNameLUMI_REC_DEL_SWEEP, DataItem(static_cast<float>(value)), conditions);
}

ExState LumiAlignment::SetEyeHeight(double value, ConditionList& conditions) {
  return port_->Write(prNameLUMI_EYE_HEIGHT, DataItem(static_cast<float>(value)), conditions);
}

ExState LumiAlignment::SetEyeWidth(double value, ConditionList& conditions) {
  return port_->Write(prNameLUMI_EYE_WIDTH, DataItem(static_cast<float>(value)), conditions);
}

ExState LumiAlignment::SetAutoThreshold(unsigned long value, ConditionList& conditions) {
  return port_->Write(prNameLUMI_VOLT_ZOTHRESHOLD_AUTO, DataItem(value), conditions);
}

ExState LumiAlignment::SetPolarity(unsigned long value, ConditionList& conditions) {
  // Remembered even if the write below fails.
  polarity_ = value;
  return port_->Write(prName_Polarity, DataItem(value), conditions);
}

ExState LumiAlignment::Resync(ConditionList& conditions) {
  return port_->Write(prNameS2349_LUMI_SYNC_EVENT, DataItem(1ul), conditions);
}

ExState LumiAlignment::SaveAndStopSync(ConditionList& conditions) {
  DataParcel value;
  // The state must be read before 0 is written, or there would be nothing left to restore. If the
  // read fails, the sync state is not touched.
  const ExState state = port_->Read(prNameS2349_LUMI_SYNC_STATE, value, conditions);
  if (state >= 2) return state;
  syncState_ = static_cast<unsigned long>(ItemOr(value, 0, 0));
  return std::max(state, port_->Write(prNameS2349_LUMI_SYNC_STATE, DataItem(0ul), conditions));
}

ExState LumiAlignment::SetSyncState(ConditionList& conditions) {
  // Writes back what SaveAndStopSync stored, so that call has to come first.
  return port_->Write(prNameS2349_LUMI_SYNC_STATE, DataItem(syncState_), conditions);
}
