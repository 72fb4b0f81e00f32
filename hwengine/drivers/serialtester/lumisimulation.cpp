// lumisimulation.cpp - the offline analyzer model: bit error ratio and counters from the settings
#include "drivers/serialtester/lumisimulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <random>

namespace {

constexpr double kRateTolerance = 0.001;     // generator and analyzer rates may differ by 0.1 %
constexpr double kRangeSlackHigh = 0.001;    // V above the input window's upper edge
constexpr double kRangeSlackLow = 2.001;     // V below it: the window is 2 V high
constexpr int kInsertedOnOnes = 15000;       // random numbers above it put an error on the ones

std::uint64_t SteadyTicks() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

int ProcessRandom() {
  static std::minstd_rand engine(static_cast<unsigned>(SteadyTicks()));
  return static_cast<int>(engine() % 32768);
}

// The state every analyzer of the process shares.
struct SimulationState {
  bool started = false;
  std::uint64_t start = 0;
  std::uint64_t last = 0;
  std::uint64_t msBoundary = 0;
  std::uint64_t boundaries[3] = {};  // 10 ms, 100 ms, 1 s
  std::uint64_t ones = 0;
  std::uint64_t zeros = 0;
  std::uint64_t erroredOnes = 0;
  std::uint64_t erroredZeros = 0;
  std::uint32_t erroredMs = 0;
  std::uint32_t erroredIntervals[3] = {};  // 10 ms, 100 ms, 1 s
  LumiTickSource ticks = &SteadyTicks;
  LumiRandomSource random = &ProcessRandom;
};

constexpr std::uint64_t kIntervals[3] = {10, 100, 1000};

std::mutex& StateMutex() {
  static std::mutex mutex;
  return mutex;
}

SimulationState& State() {
  static SimulationState state;
  return state;
}

bool RatesDiffer(double generator, double analyzer) {
  return generator < (1 - kRateTolerance) * analyzer || generator > (1 + kRateTolerance) * analyzer;
}

// The errors of `errors` among `bits`, kept between 0 and the bit count.
std::int64_t Bounded(std::int64_t errors, std::int64_t bits) {
  return std::clamp<std::int64_t>(errors, 0, bits);
}

// Counts compared bits and errors of `elapsed` milliseconds at the ratio into the state.
void CountBits(SimulationState& state, double rate, double ratio, double threshold, double high,
               double low, std::uint64_t elapsed, unsigned long pendingErrors) {
  std::int64_t ones = 0, zeros = 0, onesErrors = 0, zerosErrors = 0;
  if (elapsed != 0) {
    const double half = rate / 2 * static_cast<double>(elapsed) / 1000;
    const double jitter = state.random() / 10;
    ones = std::max<std::int64_t>(0, static_cast<std::int64_t>(half + jitter));
    zeros = std::max<std::int64_t>(0, static_cast<std::int64_t>(half - jitter));
    onesErrors = static_cast<std::int64_t>(ratio * static_cast<double>(ones));
    zerosErrors = static_cast<std::int64_t>(ratio * static_cast<double>(zeros));
  }
  const std::int64_t step = ratio == 1.0 ? -1 : 1;
  for (; pendingErrors > 0; --pendingErrors) {
    if (state.random() > kInsertedOnOnes)
      onesErrors += step;
    else
      zerosErrors += step;
  }
  onesErrors = Bounded(onesErrors, ones);
  zerosErrors = Bounded(zerosErrors, zeros);
  const auto bits = static_cast<std::uint64_t>(ones + zeros);
  const auto errors = static_cast<std::uint64_t>(onesErrors + zerosErrors);
  if (threshold >= high) {
    state.zeros += bits;
    state.erroredZeros += errors;
  } else if (threshold <= low) {
    state.ones += bits;
    state.erroredOnes += errors;
  } else {
    state.ones += static_cast<std::uint64_t>(ones);
    state.zeros += static_cast<std::uint64_t>(zeros);
    state.erroredOnes += static_cast<std::uint64_t>(onesErrors);
    state.erroredZeros += static_cast<std::uint64_t>(zerosErrors);
  }
}

// Errored intervals while errors occur, then the boundaries move past `now`.
void CountIntervals(SimulationState& state, bool errored, std::uint64_t now) {
  if (errored) {
    if (now > state.msBoundary) state.erroredMs += static_cast<std::uint32_t>(now - state.msBoundary);
    for (int k = 0; k < 3; ++k)
      if (now > state.boundaries[k])
        state.erroredIntervals[k] +=
            static_cast<std::uint32_t>((now - state.boundaries[k] - 1) / kIntervals[k] + 1);
  }
  state.last = now;
  if (now > state.msBoundary) state.msBoundary = now;
  for (int k = 0; k < 3; ++k)
    if (now > state.boundaries[k])
      state.boundaries[k] += (now - state.boundaries[k] - 1) / kIntervals[k] * kIntervals[k] +
                             kIntervals[k];
}

}  // namespace

double EyeBitErrorRatio(double threshold, double high, double low, double rate, double sweep,
                        float samplingOffset) {
  const double center = (low + high) / 2;
  const double x = (threshold - center) / ((high - low) / 2);
  const double y = static_cast<float>(2 * rate) * (sweep - samplingOffset);
  const float r = static_cast<float>(std::sqrt(x * x + y * y));
  if (r >= 1) return 0.5;
  if (r > 0.8) return 0.5 * std::exp(-25 * (1 - (r - 0.8) / 0.2));
  return 0.0;
}

LumiSimulationStep RunLumiSimulation(const LumiSignalModel& model,
                                     std::atomic<float>& samplingOffset,
                                     std::atomic<unsigned long>& pendingErrors) {
  std::lock_guard<std::mutex> lock(StateMutex());
  SimulationState& state = State();
  const std::uint64_t now = state.ticks();
  if (!state.started) {
    state.started = true;
    state.start = state.last = state.msBoundary = now;
    std::fill(std::begin(state.boundaries), std::end(state.boundaries), now);
  }
  const std::uint64_t elapsed = now > state.last ? now - state.last : 0;

  LumiSimulationStep step;
  double high = model.high;
  double low = model.low;
  const double window = model.inputRange;
  for (const double level : {high, low})
    if (level >= window + kRangeSlackHigh || level <= window - kRangeSlackLow)
      step.inputRangeStatus = 2;
  const bool mismatch = RatesDiffer(model.generatorRate, model.analyzerRate);
  if (mismatch) samplingOffset = -1.0f;
  if (model.clockRecovery) {
    if (mismatch) step.clockRecoveryStatus = 5;
    step.bitRate = model.analyzerRate;
  } else {
    if (mismatch) step.clockModeStatus = 1;
    step.bitRate = model.generatorRate;
  }
  const double middle = (low + high) / 2;
  step.levelMiddle = static_cast<float>(middle);

  double threshold = model.threshold;
  unsigned long analyzerPolarity = model.analyzerPolarity;
  if (model.autoThreshold && model.inputType != 0) threshold = middle;
  if (model.inputType == 0) {
    const double difference = high - low;
    high = difference;
    low = -difference;
  }
  if (model.inputType == 2) analyzerPolarity = analyzerPolarity == 0 ? 1 : 0;

  double ratio =
      EyeBitErrorRatio(threshold, high, low, step.bitRate, model.sweep, samplingOffset.load());
  if (model.insertionRate > 0) ratio = std::min(1.0, model.insertionRate + ratio);
  if (model.generatorPolarity != analyzerPolarity) ratio = 1 - ratio;
  step.bitErrorRatio = ratio;

  CountBits(state, step.bitRate, ratio, threshold, high, low, elapsed, pendingErrors.exchange(0));
  const std::uint64_t since = now - state.start;
  step.elapsedSeconds = static_cast<std::uint32_t>(since / 1000);
  step.elapsedTenths = static_cast<std::uint32_t>(since / 100);
  step.elapsedHundredths = static_cast<std::uint32_t>(since / 10);
  step.elapsedMilliseconds = static_cast<std::uint32_t>(since);
  CountIntervals(state, ratio > 0, now);

  step.ones = state.ones;
  step.zeros = state.zeros;
  step.erroredOnes = state.erroredOnes;
  step.erroredZeros = state.erroredZeros;
  step.erroredMilliseconds = state.erroredMs;
  step.errored10Ms = state.erroredIntervals[0];
  step.errored100Ms = state.erroredIntervals[1];
  step.erroredSeconds = state.erroredIntervals[2];
  return step;
}

void SetLumiSimulationSources(LumiTickSource ticks, LumiRandomSource random) {
  std::lock_guard<std::mutex> lock(StateMutex());
  State().ticks = ticks != nullptr ? ticks : &SteadyTicks;
  State().random = random != nullptr ? random : &ProcessRandom;
}

void RestartLumiSimulation() {
  std::lock_guard<std::mutex> lock(StateMutex());
  SimulationState& state = State();
  const LumiTickSource ticks = state.ticks;
  const LumiRandomSource random = state.random;
  state = SimulationState{};
  state.ticks = ticks;
  state.random = random;
}
