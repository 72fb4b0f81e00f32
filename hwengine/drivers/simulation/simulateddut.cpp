// simulateddut.cpp - the simulated device under test: its cables, error ratio and counts
#include "hwengine/drivers/simulateddut.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>

namespace simulateddut {
namespace {

// What one analyzer connector has compared since the model was set.
struct Tally {
  bool seen = false;
  bool running = false;  // at the last look
  double lastLook = 0.0;
  double bits = 0.0;
};

struct Model {
  bool on = false;
  Description description;
  std::map<std::string, Tally> tallies;
  Clock clock = nullptr;
};

std::mutex modelLock;
Model model;

// The cable that feeds the analyzer connector (the last one described), or null.
const Cable* CableTo(const std::string& analyzer) {
  const Cable* cable = nullptr;
  for (const Cable& candidate : model.description.cables)
    if (candidate.analyzer == analyzer) cable = &candidate;
  return cable;
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The probability that a Gaussian variable exceeds x standard deviations.
double Tail(double x) { return 0.5 * std::erfc(x / std::sqrt(2.0)); }

// The probability that an edge, distributed as the link's jitter around its nominal place,
// lies beyond `distance` towards the sampling point.
double EdgeBeyond(const Link& link, double distance) {
  double peak = link.deterministicJitter / 2;
  for (const SineJitter& sine : link.sineJitter) peak += std::fabs(sine.amplitude);
  const auto side = [&](double reach) {
    if (link.randomJitter <= 0.0) return reach > distance ? 1.0 : 0.0;
    return Tail((distance - reach) / link.randomJitter);
  };
  return 0.5 * (side(peak) + side(-peak));
}

}  // namespace

void Set(const Description& description) {
  std::lock_guard<std::mutex> hold(modelLock);
  model.on = true;
  model.description = description;
  model.tallies.clear();
}

void Clear() {
  std::lock_guard<std::mutex> hold(modelLock);
  model.on = false;
  model.description = Description();
  model.tallies.clear();
}

void SetClock(Clock clock) {
  std::lock_guard<std::mutex> hold(modelLock);
  model.clock = clock;
}

ErrorShares ErrorRatios(const Link& link, double offset, double threshold, double unitInterval) {
  // Half the bit boundaries are transitions; one whose edge crosses the sampling point flips
  // the bit, a zero as often as a one.
  const double timing = 0.5 * (EdgeBeyond(link, unitInterval / 2 - offset) +
                               EdgeBeyond(link, unitInterval / 2 + offset));
  // A zero whose noise lifts it to the threshold reads as a one, a one pushed down to it as a
  // zero; without noise a threshold at or beyond a level misreads every bit of that level.
  double zeroAbove = link.zeroLevel >= threshold ? 1.0 : 0.0;
  double oneBelow = link.oneLevel <= threshold ? 1.0 : 0.0;
  if (link.levelNoise > 0.0) {
    zeroAbove = Tail((threshold - link.zeroLevel) / link.levelNoise);
    oneBelow = Tail((link.oneLevel - threshold) / link.levelNoise);
  }
  const double timed = 0.5 * (link.floorErrorRatio + timing);
  ErrorShares shares;
  shares.onZeros = std::min(0.5, timed + 0.5 * zeroAbove);
  shares.onOnes = std::min(0.5, timed + 0.5 * oneBelow);
  return shares;
}

double ErrorRatio(const Link& link, double offset, double threshold, double unitInterval) {
  const ErrorShares shares = ErrorRatios(link, offset, threshold, unitInterval);
  return std::min(0.5, shares.onZeros + shares.onOnes);
}

bool CountsAt(const std::string& analyzer, bool running, double bitPeriod, Counts& counts) {
  std::lock_guard<std::mutex> hold(modelLock);
  if (!model.on) return false;
  const Cable* cable = CableTo(analyzer);
  if (cable == nullptr) return false;
  const double now = model.clock != nullptr ? model.clock() : SteadySeconds();
  Tally& tally = model.tallies[analyzer];
  // Only the time between two looks that both found the system running counts.
  if (tally.seen && tally.running && running && bitPeriod > 0.0)
    tally.bits += (now - tally.lastLook) / bitPeriod;
  tally.seen = true;
  tally.running = running;
  tally.lastLook = now;
  const Link& link = cable->link;
  const double ratio = ErrorRatio(link, 0.0, (link.zeroLevel + link.oneLevel) / 2, bitPeriod);
  counts.compared = static_cast<unsigned long long>(std::floor(tally.bits));
  const auto errors =
      static_cast<unsigned long long>(std::llround(static_cast<double>(counts.compared) * ratio));
  counts.errorsOnZeros = errors / 2;
  counts.errorsOnOnes = errors - counts.errorsOnZeros;
  return true;
}

namespace {

// The values of a swept axis from `from` to `to` in `step` (with a little slack at the end for
// steps that do not add up exactly); `fixed` alone when the axis is not swept.
std::vector<double> AxisValues(bool swept, double from, double to, double step, double fixed) {
  if (!swept) return {fixed};
  std::vector<double> values;
  for (unsigned long k = 0; from + step * k <= to + step * 1e-6; ++k) {
    if (values.size() == kMostSweepPoints) break;
    values.push_back(from + step * k);
  }
  return values;
}

}  // namespace

bool SweepPoints(const std::string& analyzer, const Sweep& sweep, double unitInterval,
                 std::vector<SweepPoint>& points) {
  points.clear();
  if ((sweep.sweepsDelay && !(sweep.delayStep > 0.0)) ||
      (sweep.sweepsThreshold && !(sweep.thresholdStep > 0.0)))
    return false;
  Link link;
  {
    std::lock_guard<std::mutex> hold(modelLock);
    if (!model.on) return false;
    const Cable* cable = CableTo(analyzer);
    if (cable == nullptr) return false;
    link = cable->link;
  }
  const std::vector<double> delays =
      AxisValues(sweep.sweepsDelay, sweep.delayFrom, sweep.delayTo, sweep.delayStep, 0.0);
  const std::vector<double> thresholds =
      AxisValues(sweep.sweepsThreshold, sweep.thresholdLow, sweep.thresholdHigh,
                 sweep.thresholdStep, (link.zeroLevel + link.oneLevel) / 2);
  const double compared = std::floor(std::max(0.0, sweep.comparedBits));
  for (const double threshold : thresholds) {
    for (const double delay : delays) {
      if (points.size() == kMostSweepPoints) return true;
      SweepPoint point;
      point.delay = delay * unitInterval;
      point.threshold = threshold;
      const ErrorShares shares = ErrorRatios(link, point.delay, threshold, unitInterval);
      point.counts.compared = static_cast<unsigned long long>(compared);
      point.counts.errorsOnZeros = static_cast<unsigned long long>(std::llround(compared * shares.onZeros));
      point.counts.errorsOnOnes = static_cast<unsigned long long>(std::llround(compared * shares.onOnes));
      points.push_back(point);
    }
  }
  return true;
}

}  // namespace simulateddut
