// lumiextber.h - the serial tester analyzer's 64-bit error counters and its offline simulation
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "hwengine/objectmodel/parcelproperties.h"

class Pin;

// What one step of the offline analyzer simulation answers: the bit error ratio, the
// process-wide counters, the time since the first step and the errored intervals, the input
// and rate statuses of the analyzer status block, the rate the analyzer sees and the middle of
// the generator's levels.
struct LumiSimulationStep {
  double bitErrorRatio = 0.0;
  std::uint64_t ones = 0;
  std::uint64_t zeros = 0;
  std::uint64_t erroredOnes = 0;
  std::uint64_t erroredZeros = 0;
  std::uint32_t elapsedSeconds = 0;
  std::uint32_t elapsedTenths = 0;
  std::uint32_t elapsedHundredths = 0;
  std::uint32_t elapsedMilliseconds = 0;
  std::uint32_t erroredSeconds = 0;
  std::uint32_t errored100Ms = 0;
  std::uint32_t errored10Ms = 0;
  std::uint32_t erroredMilliseconds = 0;
  std::int32_t inputRangeStatus = 1;    // 1 inside the analyzer's input window, 2 outside
  std::int32_t clockModeStatus = 0;     // 1: generator and analyzer rates differ by > 0.1 %
  std::int32_t clockRecoveryStatus = 0; // 5: the same while the analyzer recovers the clock
  double bitRate = 0.0;                 // bit/s
  float levelMiddle = 0.0f;             // V
};

// "EXTENDED_ERROR_RATE" of the serial tester analyzer: per connector its name, compared bits,
// errored bits and the two error counters, read from the module as one block. Offline, every
// status and count of the analyzer comes from a simulation that derives a bit error ratio from
// the generator's and analyzer's settings and accumulates counts in real time:
//   LumiSimulationStep step = extBer->Simulate();
//   if (extBer->CountInsertedError() == IoPathOffline) ...  // the next step counts it
// The simulation state is shared by every analyzer of the process, under one mutex.
class RdPropLumiExtBer : public ReadOnlyParcelProperty {
public:
  using ReadOnlyParcelProperty::ReadOnlyParcelProperty;

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  void Reset() override;

  LumiSimulationStep Simulate();
  // Offline: aligns the sampling point to the receive delay sweep, as a synchronisation does,
  // and keeps it only while the bit error ratio stays at or below 0.01.
  void SimulateSync();
  // The module's I/O path token; offline the next simulation step counts one inserted error.
  int CountInsertedError();

private:
  bool IsOffline() const;

  std::vector<Pin*> pins_;
  // The analyzer's own settings.
  Property* period_ = nullptr;
  Property* polarity_ = nullptr;
  Property* autoThreshold_ = nullptr;
  Property* threshold_ = nullptr;
  Property* inputRange_ = nullptr;
  Property* inputType_ = nullptr;
  Property* sweep_ = nullptr;
  Property* clockRecovery_ = nullptr;
  // The generator's, each may be absent.
  Property* high_ = nullptr;
  Property* low_ = nullptr;
  Property* generatorPeriod_ = nullptr;
  Property* generatorPolarity_ = nullptr;
  Property* insertionMode_ = nullptr;
  Property* insertionSource_ = nullptr;
  Property* insertionRate_ = nullptr;
  // Seconds; -1 while not synchronised. Client threads share both.
  std::atomic<float> samplingOffset_{-1.0f};
  std::atomic<unsigned long> pendingErrors_{0};
};

// Stand-ins of the simulation for tests: the millisecond clock and the random source (numbers
// 0 to 32767); null restores the process's own. Restarting forgets the counters and the start
// time, as a new process would.
using LumiTickSource = std::uint64_t (*)();
using LumiRandomSource = int (*)();
void SetLumiSimulationSources(LumiTickSource ticks, LumiRandomSource random);
void RestartLumiSimulation();
