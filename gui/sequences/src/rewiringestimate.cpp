// rewiringestimate.cpp - the terminals a demultiplexer architecture needs and how long its
// rewiring takes
#include <cmath>
#include <cstdio>

#include "sequences/syncsettings.h"

namespace {

// The partial products of the outputs are kept for this many stages; with at least 2 outputs a
// stage, more stages need more than 128 terminals anyway.
constexpr unsigned kEstimatedStages = 7;

std::string Formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof(text), format, value);
  return text;
}

}  // namespace

RewiringEstimate EstimateRewiring(const SyncSettings& settings) {
  RewiringEstimate estimate;
  const unsigned stages = settings.deMuxStages;
  bool missing = stages == 0;
  for (unsigned k = 0; k < stages && k < SyncSettings::kMaxStages; ++k) missing = missing || settings.deMuxOutputsPerStage[k] == 0;
  if (missing) {
    estimate.terminals = estimate.time = "Missing Parameter!";
    estimate.okEnabled = false;
    return estimate;
  }
  if (stages > kEstimatedStages) {
    estimate.terminals = "Not supported!";
    estimate.time = "Overflow!";
    estimate.okEnabled = false;
    return estimate;
  }
  // partial[k] = o(1) * ... * o(k), partial[0] = 1.
  double partial[kEstimatedStages + 1] = {1.0};
  for (unsigned k = 1; k <= stages; ++k) partial[k] = partial[k - 1] * settings.deMuxOutputsPerStage[k - 1];
  const double terminals = partial[stages];
  if (terminals <= 128.0) {
    estimate.terminals = Formatted("%.0f", terminals);
  } else {
    estimate.terminals = "Not supported!";
    estimate.okEnabled = false;
  }
  const int strategy = settings.deMuxRewiringStrategy;
  const double verify = settings.deMuxRewiringVerify != 0 ? 1.0 : 0.0;
  const double traced = terminals + verify + (strategy == 0 ? 1.0 : 0.0);
  const double traceSeconds = 6.0 * traced + 10.0;
  double combinations = 1.0;
  for (unsigned k = 1; k <= stages; ++k) combinations *= std::pow(settings.deMuxOutputsPerStage[k - 1], partial[k - 1]);
  if (verify != 0.0 && strategy != 0) combinations += 1.0;
  const double roundtripSeconds = 5.0 * combinations + 20.0;
  double count = traced;
  double seconds = traceSeconds;
  if (strategy == 0) {
    count = traced + combinations;
    seconds = roundtripSeconds + traceSeconds;
  } else if (strategy == 1) {
    count = combinations;
    seconds = roundtripSeconds;
  }
  if (seconds / 86400.0 > 1.0) {
    estimate.time = "Overflow!";
    estimate.okEnabled = false;
    return estimate;
  }
  const int hours = static_cast<int>(seconds / 3600.0);
  const int minutes = static_cast<int>((seconds - 3600.0 * hours) / 60.0);
  const int rest = static_cast<int>(seconds - 3600.0 * hours - 60.0 * minutes);
  char time[96];
  std::snprintf(time, sizeof(time), "%.0f (~%.2d:%.2d:%.2d)", count, hours, minutes, rest);
  estimate.time = time;
  return estimate;
}
