// measurementkinds.cpp - the six measurement kinds and their registered factories
#include "rigmodel/measurementkinds.h"

#include <atomic>

#include "basetypes/dstring.h"
#include "measurements/manager/kindfactories.h"

namespace {

constexpr MeasurementKind kKinds[] = {
    {1, "DUT Output Timing - Jitter", "TRUE,TRUE,TRUE", 16, 17, 20, 14},
    {2, "Eye Opening", "TRUE,TRUE,FALS", 20, 21, 24, 18},
    {3, "Fast Eye Mask", "TRUE,TRUE,FALS", 18, 19, 23, 16},
    {4, "Bit Error Rate", "TRUE,TRUE,TRUE", 22, 23, 25, 20},
    {5, "Output Level", "TRUE,TRUE,FALS", 16, 17, 19, 14},
    {6, "Spectral Jitter", "TRUE,TRUE,TRUE", 10, 11, 14, 8},
};
constexpr int kKindCount = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);

// Replaced by tests while other threads may create measurements.
std::atomic<MeasurementFactory> factories[kKindCount + 1] = {
    nullptr, &CreateOutputTimingMeasurement, &CreateEyeMeasurement, &CreateFEMaskMeasurement,
    &CreateBerMeasurement, &CreateOutpLevelMeasurement, &CreateSJitterMeasurement};

}  // namespace

const MeasurementKind* FindMeasurementKind(int opCode) {
  return opCode >= 1 && opCode <= kKindCount ? &kKinds[opCode - 1] : nullptr;
}

const MeasurementKind* FindMeasurementKindByTitle(const Dstring& title) {
  for (const MeasurementKind& kind : kKinds)
    if (title == kind.title) return &kind;
  return nullptr;
}

MeasurementFactory RegisterMeasurementFactory(int opCode, MeasurementFactory factory) {
  if (FindMeasurementKind(opCode) == nullptr) return nullptr;
  return factories[opCode].exchange(factory);
}

MeasurementFactory MeasurementFactoryOf(int opCode) {
  return FindMeasurementKind(opCode) != nullptr ? factories[opCode].load() : nullptr;
}
