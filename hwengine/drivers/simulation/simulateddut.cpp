// simulateddut.cpp - the simulated device under test: its cables, error ratio and counts
#include "hwengine/drivers/simulateddut.h"

#include "hwengine/drivers/capturefile.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace simulateddut {
namespace {

// What one analyzer connector has compared since the model was set or the system last started.
struct Tally {
  bool seen = false;
  bool running = false;  // at the last look
  double lastLook = 0.0;
  double bits = 0.0;
};

// What a generator connector plays: its shares and its first bits (none when nothing known),
// and whether fixed levels alone give them.
struct Played {
  Pattern pattern;
  std::string bits;
  bool levelsOnly = false;
};

struct Model {
  bool on = false;
  Description description;
  std::map<std::string, Tally> tallies;
  std::map<std::string, Played> played;  // by generator connector
  Clock clock = nullptr;
  std::string namedFile;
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

// The shares of what the cable's generator plays (random bits when nothing known) and its bits
// (empty then).
const Played& PlayedOver(const Cable& cable) {
  static const Played none;
  const auto found = model.played.find(cable.generator);
  return found != model.played.end() ? found->second : none;
}

// A clock pin carries a square wave of one bit a half period whatever its generator plays: its
// shares always, its bits once the generator plays anything known.
const Played kSquareWave{Pattern{0.5, 1.0}, "01"};

Pattern PatternOver(const Cable& cable) {
  return cable.link.clock ? kSquareWave.pattern : PlayedOver(cable).pattern;
}

// A copy of the link of the cable that feeds the analyzer connector, the shares of what its
// generator plays and, when asked for, its bits; false when the model is off or no cable feeds
// the connector.
bool LinkTo(const std::string& analyzer, Link& link, Pattern& pattern,
            std::string* bits = nullptr) {
  std::lock_guard<std::mutex> hold(modelLock);
  if (!model.on) return false;
  const Cable* cable = CableTo(analyzer);
  if (cable == nullptr) return false;
  link = cable->link;
  const Played& played = PlayedOver(*cable);
  // Sweeps and captures of a connector that plays fixed levels alone see random bits.
  pattern = played.levelsOnly && !link.clock ? Pattern() : PatternOver(*cable);
  if (bits != nullptr) *bits = link.clock && !played.bits.empty() ? kSquareWave.bits : played.bits;
  return true;
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The probability that a Gaussian variable exceeds x standard deviations.
double Tail(double x) { return 0.5 * std::erfc(x / std::sqrt(2.0)); }

// The share of a level's bits whose Gaussian noise carries them the distance to the threshold;
// without noise, every bit of a level at or beyond it.
double LevelBeyond(double distance, double noise) {
  if (noise > 0.0) return Tail(distance / noise);
  return distance <= 0.0 ? 1.0 : 0.0;
}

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
  model.played.clear();
}

void PlayedBits::Append(bool one) {
  AppendRun(one, 1);
  data_ = true;
}

void PlayedBits::AppendRun(bool one, unsigned long long count) {
  if (count == 0) return;
  if (count_ == 0) first_ = one;
  else if (one != last_) ++transitions_;
  const unsigned long long room = kMostPlayedBits - head_.size();
  head_.append(static_cast<std::size_t>(std::min(count, room)), one ? '1' : '0');
  zeros_ += one ? 0 : count;
  last_ = one;
  count_ += count;
}

Pattern PlayedBits::Shape() const {
  Pattern pattern;
  if (count_ == 0) return pattern;
  const auto count = static_cast<double>(count_);
  pattern.zeros = static_cast<double>(zeros_) / count;
  pattern.transitions = static_cast<double>(transitions_ + (last_ != first_ ? 1 : 0)) / count;
  return pattern;
}

void Play(const std::string& generator, const PlayedBits& played) {
  std::lock_guard<std::mutex> hold(modelLock);
  if (!model.on) return;
  if (played.Empty())
    model.played.erase(generator);
  else if (played.LevelsOnly())
    model.played[generator] = {Pattern{played.Shape().zeros, Pattern().transitions}, "", true};
  else
    model.played[generator] = {played.Shape(), played.Head()};
}

bool CheckCables(ConnectorType typeOf, void* context, std::string& problem) {
  std::vector<Cable> cables;
  {
    std::lock_guard<std::mutex> hold(modelLock);
    if (model.on) cables = model.description.cables;
  }
  for (const Cable& cable : cables) {
    const std::string line = "line " + std::to_string(cable.line) + ": ";
    for (const auto& [connector, wanted] : {std::pair{&cable.generator, kGeneratorOutput},
                                           std::pair{&cable.analyzer, kAnalyzerInput}}) {
      const int type = typeOf(*connector, context);
      if (type == wanted) continue;
      problem = line + (type < 0 ? "the system has no connector " + *connector
                                 : *connector + (wanted == kGeneratorOutput
                                                     ? " is not a generator output"
                                                     : " is not an analyzer input"));
      return false;
    }
  }
  return true;
}

void SetNamedFile(const std::string& path) {
  std::lock_guard<std::mutex> hold(modelLock);
  model.namedFile = path;
}

std::string NamedFile() {
  std::lock_guard<std::mutex> hold(modelLock);
  return model.namedFile;
}

void SetClock(Clock clock) {
  std::lock_guard<std::mutex> hold(modelLock);
  model.clock = clock;
}

ErrorShares ErrorRatios(const Link& link, double offset, double threshold, double unitInterval,
                        const Pattern& pattern) {
  // A transition whose edge crosses the sampling point flips the bit, a zero as often as a one.
  const double timing = pattern.transitions * (EdgeBeyond(link, unitInterval / 2 - offset) +
                                               EdgeBeyond(link, unitInterval / 2 + offset));
  // A zero whose noise lifts it to the threshold reads as a one, a one pushed down to it as a
  // zero, each level with its own noise.
  const double zeroAbove = LevelBeyond(threshold - link.zeroLevel, link.zeroNoise);
  const double oneBelow = LevelBeyond(link.oneLevel - threshold, link.oneNoise);
  const double timed = link.floorErrorRatio + timing;
  const double ones = 1.0 - pattern.zeros;
  ErrorShares shares;
  shares.onZeros = pattern.zeros * std::min(1.0, timed + zeroAbove);
  shares.onOnes = ones * std::min(1.0, timed + oneBelow);
  return shares;
}

double ErrorRatio(const Link& link, double offset, double threshold, double unitInterval,
                  const Pattern& pattern) {
  const ErrorShares shares = ErrorRatios(link, offset, threshold, unitInterval, pattern);
  return shares.onZeros + shares.onOnes;
}

namespace {

double Now() { return model.clock != nullptr ? model.clock() : SteadySeconds(); }

// The errors of `compared` bits at the shares: the whole rounded once and then split, so that the
// two parts add up to it (a ratio of 1e-6 over 1e6 bits is 1 error, not one on each side).
void CountErrors(double compared, const ErrorShares& shares, Counts& counts) {
  const auto total =
      static_cast<unsigned long long>(std::llround(compared * (shares.onZeros + shares.onOnes)));
  const auto zeros = static_cast<unsigned long long>(std::llround(compared * shares.onZeros));
  counts.errorsOnZeros = std::min(total, zeros);
  counts.errorsOnOnes = total - counts.errorsOnZeros;
}

}  // namespace

void RestartCounts() {
  std::lock_guard<std::mutex> hold(modelLock);
  if (!model.on) return;
  const double now = Now();
  for (const Cable& cable : model.description.cables)
    model.tallies[cable.analyzer] = Tally{true, true, now, 0.0};
}

bool CountsAt(const std::string& analyzer, bool running, double bitPeriod, Counts& counts) {
  std::lock_guard<std::mutex> hold(modelLock);
  if (!model.on) return false;
  const Cable* cable = CableTo(analyzer);
  if (cable == nullptr) return false;
  const double now = Now();
  Tally& tally = model.tallies[analyzer];
  // Only the time between two looks that both found the system running counts.
  if (tally.seen && tally.running && running && bitPeriod > 0.0)
    tally.bits += (now - tally.lastLook) / bitPeriod;
  tally.seen = true;
  tally.running = running;
  tally.lastLook = now;
  const Link& link = cable->link;
  const ErrorShares shares = ErrorRatios(link, 0.0, (link.zeroLevel + link.oneLevel) / 2,
                                         bitPeriod, PatternOver(*cable));
  counts.compared = static_cast<unsigned long long>(std::floor(tally.bits));
  CountErrors(static_cast<double>(counts.compared), shares, counts);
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

namespace {

// The counts of the link at each point, for bits of `unitInterval` seconds.
void CountPoints(const Link& link, const Pattern& pattern,
                 const std::vector<SamplingPoint>& where, double comparedBits,
                 double unitInterval, std::vector<SweepPoint>& points) {
  const double compared = std::floor(std::max(0.0, comparedBits));
  for (const SamplingPoint& at : where) {
    SweepPoint point;
    point.delay = at.delay * unitInterval;
    point.threshold = at.threshold;
    const ErrorShares shares =
        ErrorRatios(link, point.delay, at.threshold, unitInterval, pattern);
    point.counts.compared = static_cast<unsigned long long>(compared);
    CountErrors(compared, shares, point.counts);
    points.push_back(point);
  }
}

}  // namespace

bool SweepPoints(const std::string& analyzer, const Sweep& sweep, double unitInterval,
                 std::vector<SweepPoint>& points) {
  points.clear();
  if ((sweep.sweepsDelay && !(sweep.delayStep > 0.0)) ||
      (sweep.sweepsThreshold && !(sweep.thresholdStep > 0.0)))
    return false;
  Link link;
  Pattern pattern;
  if (!LinkTo(analyzer, link, pattern)) return false;
  const std::vector<double> delays =
      AxisValues(sweep.sweepsDelay, sweep.delayFrom, sweep.delayTo, sweep.delayStep, 0.0);
  const std::vector<double> thresholds =
      AxisValues(sweep.sweepsThreshold, sweep.thresholdLow, sweep.thresholdHigh,
                 sweep.thresholdStep, (link.zeroLevel + link.oneLevel) / 2);
  std::vector<SamplingPoint> grid;
  for (const double threshold : thresholds)
    for (const double delay : delays) {
      if (grid.size() == kMostSweepPoints) break;
      grid.push_back({delay, threshold});
    }
  CountPoints(link, pattern, grid, sweep.comparedBits, unitInterval, points);
  return true;
}

bool PointsAt(const std::string& analyzer, const std::vector<SamplingPoint>& where,
              ThresholdScale scale, double comparedBits, double unitInterval,
              std::vector<SweepPoint>& points) {
  points.clear();
  Link link;
  Pattern pattern;
  if (!LinkTo(analyzer, link, pattern)) return false;
  std::vector<SamplingPoint> absolute = where;
  const double swing = link.oneLevel - link.zeroLevel;
  const double middle = (link.zeroLevel + link.oneLevel) / 2;
  for (SamplingPoint& point : absolute) {
    if (scale == ThresholdScale::kShare) point.threshold = link.zeroLevel + point.threshold * swing;
    if (scale == ThresholdScale::kOffset) point.threshold += middle;
  }
  CountPoints(link, pattern, absolute, comparedBits, unitInterval, points);
  return true;
}

namespace {

// A seed of the connector's name (FNV-1a), the same on every run.
std::uint64_t SeedOf(const std::string& name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// Where the edge at `time` lies off its nominal place.
double EdgeShift(const Link& link, double time, std::mt19937_64& random,
                 std::normal_distribution<double>& gauss) {
  double shift = (random() & 1u) != 0 ? link.deterministicJitter / 2 : -link.deterministicJitter / 2;
  for (const SineJitter& sine : link.sineJitter)
    shift += sine.amplitude * std::sin(2.0 * std::numbers::pi * sine.frequency * time);
  return shift + link.randomJitter * gauss(random);
}

}  // namespace

namespace {

// The compare results of the bits at the link (see CompareCapture) for the played bits, or
// random ones when none are known.
void Compare(const std::string& analyzer, const Link& link, const std::string& played,
             double offset, double unitInterval, unsigned long bits, std::string& packed) {
  packed.assign((bits + 7) / 8, '\0');
  std::mt19937_64 random(SeedOf(analyzer));
  std::normal_distribution<double> gauss(0.0, 1.0);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  // The boundary before bit k: a transition or not, and its edge's shift.
  const auto boundary = [&](unsigned long k, bool& transition) {
    if (played.empty()) {
      transition = (random() & 1u) != 0;
    } else {
      const std::size_t n = played.size();
      transition = played[k % n] != played[(k + n - 1) % n];
    }
    return EdgeShift(link, (static_cast<double>(k) - 0.5) * unitInterval, random, gauss);
  };
  bool leading = false;
  double leadingShift = boundary(0, leading);
  for (unsigned long k = 0; k < bits; ++k) {
    bool trailing = false;
    const double trailingShift = boundary(k + 1, trailing);
    // The bit lies between its two edges; sampled before the leading or after the trailing
    // edge, it reads its neighbour.
    const bool late = leading && -unitInterval / 2 + leadingShift > offset;
    const bool early = trailing && unitInterval / 2 + trailingShift < offset;
    if (late || early || uniform(random) < link.floorErrorRatio)
      packed[k / 8] = static_cast<char>(packed[k / 8] | (0x80u >> (k % 8)));
    leading = trailing;
    leadingShift = trailingShift;
  }
}

}  // namespace

bool CompareCapture(const std::string& analyzer, double offset, double unitInterval,
                    unsigned long bits, std::string& packed) {
  Link link;
  Pattern pattern;
  std::string played;
  if (!LinkTo(analyzer, link, pattern, &played)) return false;
  Compare(analyzer, link, played, offset, unitInterval, bits, packed);
  return true;
}

bool CapturedData(const std::string& analyzer, double offset, double unitInterval,
                  unsigned long bits, std::string& packed) {
  if (CaptureFileBits(analyzer, bits, packed)) return true;
  Link link;
  Pattern pattern;
  std::string played;
  if (!LinkTo(analyzer, link, pattern, &played) || played.empty()) return false;
  Compare(analyzer, link, played, offset, unitInterval, bits, packed);
  for (unsigned long k = 0; k < bits; ++k)
    if (played[k % played.size()] == '1')
      packed[k / 8] = static_cast<char>(packed[k / 8] ^ (0x80u >> (k % 8)));
  return true;
}

}  // namespace simulateddut
