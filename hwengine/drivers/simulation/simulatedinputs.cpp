// simulatedinputs.cpp - the offline modules' calibration input and wave recorder
#include "hwengine/drivers/simulatedinputs.h"

#include <mutex>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "hwengine/objectmodel/anchoreditem.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/systems/system.h"

namespace {

struct Edge {
  bool set = false;
  double delay = 0.0;
  double width = 0.0;
  unsigned long stepsPerResult = 1;
  bool ready = true;
};

std::mutex edgeLock;
Edge edge;

Edge CurrentEdge() {
  std::lock_guard<std::mutex> hold(edgeLock);
  return edge;
}

double Number(const DataItem& item) {
  switch (item.ValueType()) {
    case DIfloatT: return item.f();
    case DIdoubleT: return item.d();
    case DIuintT: return static_cast<double>(item.u());
    case DIintT: return static_cast<double>(item.i());
    default: return 0.0;
  }
}

double Number(const Property* property) {
  return property == nullptr ? 0.0 : Number(property->NewValue());
}

bool High(const Edge& pulse, double delay) {
  return delay >= pulse.delay && delay < pulse.delay + pulse.width;
}

// The sampling delay the recorder sweeps: the first or second delay, as the main delay
// chooses.
const Property* SweptDelay(const AnchoredItem& recorder) {
  const bool first = Number(recorder.FindPropertyAtPin("MAIN_DELAY")) == 1.0;
  const Property* delay = recorder.FindPropertyAtPin(first ? "DELAY1" : "DELAY2");
  if (delay == nullptr) delay = recorder.FindPropertyAtPin(first ? "DEL1" : "DEL2");
  return delay;
}

}  // namespace

namespace simulatedinputs {

void SetEdge(double delay, double width) {
  std::lock_guard<std::mutex> hold(edgeLock);
  edge.set = true;
  edge.delay = delay;
  edge.width = width;
}

void ClearEdge() {
  std::lock_guard<std::mutex> hold(edgeLock);
  edge = Edge();
}

void SetStepsPerResult(unsigned long steps) {
  std::lock_guard<std::mutex> hold(edgeLock);
  edge.stepsPerResult = steps;
}

void SetRecorderReady(bool ready) {
  std::lock_guard<std::mutex> hold(edgeLock);
  edge.ready = ready;
}

bool ReadWaveReady(unsigned long& ready) {
  const Edge pulse = CurrentEdge();
  if (!pulse.set) return false;
  ready = pulse.ready ? 1 : 0;
  return true;
}

bool ReadCalibrationInput(const AnchoredItem& input, unsigned long& level) {
  const Edge pulse = CurrentEdge();
  if (!pulse.set) return false;
  level = 0;
  const System* system = input.GetSystem();
  for (unsigned long i = 0; system != nullptr && i < system->GetPinCount(); ++i) {
    const Pin* pin = system->GetPin(i);
    const Property* state = pin == nullptr ? nullptr : pin->FindPinProperty("STATE");
    const Property* deskew = pin == nullptr ? nullptr : pin->FindPinProperty("DESKEW_CABLE");
    if (state != nullptr && deskew != nullptr && Number(state) == 1.0 &&
        High(pulse, Number(deskew)))
      level = 1;
  }
  return true;
}

bool ReadWaveResult(const AnchoredItem& recorder, DataParcel& value) {
  const Edge pulse = CurrentEdge();
  if (!pulse.set) return false;
  const double mux = Number(recorder.FindPropertyAtPin("MUX1"));
  const double samples = mux * Number(recorder.FindPropertyAtPin("REC_COUNT"));
  // The samples of one step are successive bits of the recorded words: sample k lies k bit
  // times after sample 0, a bit time being the sequencer period over the multiplexer.
  const Property* masterPeriod = recorder.FindPropertyAtPin("MCLK_PER");
  const double bitTime = mux > 0 ? Number(recorder.FindPropertyAtPin("SEQ_DIV_FAC")) *
                                       (masterPeriod != nullptr ? Number(masterPeriod) : 1.5e-9) /
                                       mux
                                 : 0.0;
  // Item 4 of the wave parameters is the step time, item 5 minus the steps still to come.
  Property* parameters = recorder.FindPropertyAtPin("WAVE_MEASURE_PARAMETERS");
  double stepTime = 0.0;
  double remaining = 1.0;
  DataParcel items;
  ConditionList ignored;
  if (parameters != nullptr && parameters->GetCurrentValue(items, ignored) < 2 &&
      items.length() > 5) {
    stepTime = Number(items[4]);
    remaining = -Number(items[5]);
  }
  // A connector with a receive delay keeps its cable deskew inside the sampling delay already.
  const double cable = recorder.FindPropertyAtPin("REC_DEL_VALUE") != nullptr
                           ? 0.0
                           : Number(recorder.FindPropertyAtPin("DESKEW_CABLE"));
  const double start = cable + Number(SweptDelay(recorder));
  const unsigned long steps = static_cast<double>(pulse.stepsPerResult) < remaining
                                  ? pulse.stepsPerResult
                                  : static_cast<unsigned long>(remaining);
  std::vector<float> levels;
  for (unsigned long j = 0; j < steps; ++j)
    for (unsigned long k = 0; k < static_cast<unsigned long>(samples); ++k)
      levels.push_back(High(pulse, start + static_cast<double>(j) * stepTime +
                                       static_cast<double>(k) * bitTime)
                           ? 1.0f
                           : 0.0f);
  // A result shorter than one step: half a sample.
  if (steps == 0) levels.push_back(0.0f);
  Dstring bytes;
  bytes.setbin(reinterpret_cast<const char*>(levels.data()),
               static_cast<unsigned long>(levels.size() * sizeof(float) - (steps == 0 ? 2 : 0)));
  value.append(DataItem(bytes));
  return true;
}

}  // namespace simulatedinputs
