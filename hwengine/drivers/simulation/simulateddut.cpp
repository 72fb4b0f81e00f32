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

double ErrorRatio(const Link& link, double offset, double threshold, double unitInterval) {
  // Half the bit boundaries are transitions; one whose edge crosses the sampling point flips
  // the bit.
  const double timing = 0.5 * (EdgeBeyond(link, unitInterval / 2 - offset) +
                               EdgeBeyond(link, unitInterval / 2 + offset));
  double level = 0.0;
  if (link.levelNoise > 0.0) {
    level = 0.5 * (Tail((threshold - link.zeroLevel) / link.levelNoise) +
                   Tail((link.oneLevel - threshold) / link.levelNoise));
  } else if (threshold <= link.zeroLevel || threshold >= link.oneLevel) {
    level = 0.5;
  }
  return std::min(0.5, link.floorErrorRatio + timing + level);
}

bool CountsAt(const std::string& analyzer, bool running, double bitPeriod, Counts& counts) {
  std::lock_guard<std::mutex> hold(modelLock);
  if (!model.on) return false;
  const Cable* cable = nullptr;
  for (const Cable& candidate : model.description.cables)
    if (candidate.analyzer == analyzer) cable = &candidate;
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

}  // namespace simulateddut
