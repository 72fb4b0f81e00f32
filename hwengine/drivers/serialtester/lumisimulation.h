// lumisimulation.h - the offline analyzer model: bit error ratio and counters from the settings
#pragma once

#include <atomic>

#include "hwengine/drivers/lumiextber.h"

// The settings one simulation step reads, levels in volts, rates in bit/s, times in seconds.
struct LumiSignalModel {
  double analyzerRate = 0.0;
  double generatorRate = 0.0;
  double threshold = 0.0;
  double inputRange = 0.0;  // upper edge of the analyzer's input window
  unsigned long inputType = 0;
  double sweep = 0.0;
  unsigned long analyzerPolarity = 0;
  unsigned long generatorPolarity = 0;
  bool autoThreshold = false;
  bool clockRecovery = false;
  double high = 0.5;
  double low = -0.5;
  double insertionRate = 0.0;
};

// One step of the process-wide simulation: counts the bits and errors since the previous step
// and moves the interval boundaries. A rate mismatch drops the sampling offset to -1; pending
// inserted errors are counted and cleared. Thread-safe: the state, the clock and the random
// source are used under one mutex.
LumiSimulationStep RunLumiSimulation(const LumiSignalModel& model,
                                     std::atomic<float>& samplingOffset,
                                     std::atomic<unsigned long>& pendingErrors);

// The bit error ratio of the open eye at the sampling point, before insertion and polarity.
double EyeBitErrorRatio(double threshold, double high, double low, double rate, double sweep,
                        float samplingOffset);
