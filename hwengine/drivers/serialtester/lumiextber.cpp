// lumiextber.cpp - the serial tester analyzer's error counters, offline from the simulation
#include "hwengine/drivers/lumiextber.h"

#include <cmath>

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "containers/rwordered.h"
#include "drivers/common/instrumentpins.h"
#include "drivers/measurement/measurementresults.h"
#include "drivers/serialtester/lumisimulation.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/systems/system.h"

namespace {

// The sampling point of a synchronisation lies this far into the bit.
constexpr double kSyncPoint = 5e-11;
constexpr double kSyncedRatio = 0.01;

// The properties of that name in the item's system, in the system's order.
std::vector<Property*> SystemProperties(const AnchoredItem& item, const char* name) {
  std::vector<Property*> found;
  const System* system = item.GetSystem();
  if (system == nullptr) return found;
  RWOrdered named;
  system->FindPropertiesByName(name, named);
  for (unsigned long i = 0; i < named.entries(); ++i)
    found.push_back(static_cast<Property*>(named[i]));
  return found;
}

int PinNumberOf(const Property* property) {
  const Pin* pin = property->FirstPin();
  return pin != nullptr ? pin->GetPinNumber() : 0;
}

const Instrument* ModuleOf(const Property* property) {
  const Pin* pin = property->FirstPin();
  return pin != nullptr ? pin->GetPinInstrument() : nullptr;
}

// Of the first two properties of that name, the one at the lower pin number; null for none.
Property* LowerOfFirstTwo(const AnchoredItem& item, const char* name) {
  const std::vector<Property*> found = SystemProperties(item, name);
  if (found.empty()) return nullptr;
  if (found.size() == 1 || PinNumberOf(found[0]) <= PinNumberOf(found[1])) return found[0];
  return found[1];
}

double RateOf(const Property* period) {
  const double seconds = NewNumber(period);
  return 1 / seconds;
}

}  // namespace

ExState RdPropLumiExtBer::Link(ConditionList& conditions) {
  Pin* own = nullptr;
  if (const ExState found = GetPin(own, conditions); found >= 2) return found;
  pins_ = AnchorPins(*this);
  Reset();
  insertionMode_ = FindSystemItem("S2346_LUMI_ERROR_INSERTION_MODE");
  insertionSource_ = FindSystemItem("S2346_LUMI_ERROR_INSERTION_SOURCE");
  insertionRate_ = FindSystemItem("S2346_LUMI_ERROR_INSERTION_RATE");
  high_ = LowerOfFirstTwo(*this, "HIL");
  low_ = LowerOfFirstTwo(*this, "LOL");
  const Instrument* module = own->GetPinInstrument();
  period_ = FindPropertyAtPin("PERIOD");
  generatorPeriod_ = nullptr;
  const std::vector<Property*> periods = SystemProperties(*this, "PERIOD");
  for (std::size_t k = 0; k < periods.size() && k < 2; ++k)
    if (periods[k] != period_) generatorPeriod_ = periods[k];
  polarity_ = FindPropertyAtPin("POLARITY");
  generatorPolarity_ = nullptr;
  for (Property* polarity : SystemProperties(*this, "POLARITY"))
    if (ModuleOf(polarity) != module) generatorPolarity_ = polarity;
  FindPropertiesAtPin(*this, {{"LUMI_VOLT_ZOTHRESHOLD_AUTO", &autoThreshold_},
                              {"KESS_THRESHOLD", &threshold_},
                              {"KESS_INP_RANGE", &inputRange_},
                              {"KESS_INP_TYPE", &inputType_},
                              {"LUMI_REC_DEL_SWEEP", &sweep_},
                              {"S2349_LUMI_SENS1_FREQ_CDR", &clockRecovery_}});
  return 0;
}

void RdPropLumiExtBer::Reset() {
  samplingOffset_.store(-1.0f);
  pendingErrors_.store(0);
}

bool RdPropLumiExtBer::IsOffline() const {
  const Instrument* module = GetInstrument();
  return module != nullptr && module->GetIoPathToken() == IoPathOffline;
}

ExState RdPropLumiExtBer::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (!module.IsOffline()) return AppendModuleErrorCounts(module, pins_, value, conditions);
  const LumiSimulationStep step = Simulate();
  const double bits = static_cast<double>(step.ones + step.zeros);
  const double errors = static_cast<double>(step.erroredOnes + step.erroredZeros);
  for (const Pin* pin : pins_) {
    value.append(DataItem(pin->GetName()));
    value.append(DataItem(bits));
    value.append(DataItem(errors));
    value.append(DataItem(static_cast<double>(step.erroredOnes)));
    value.append(DataItem(static_cast<double>(step.erroredZeros)));
  }
  return 0;
}

LumiSimulationStep RdPropLumiExtBer::Simulate() {
  LumiSignalModel model;
  model.analyzerRate = RateOf(period_);
  model.threshold = NewNumber(threshold_);
  model.inputRange = NewNumber(inputRange_);
  model.inputType = NewWhole(inputType_);
  model.sweep = NewNumber(sweep_);
  model.analyzerPolarity = NewWhole(polarity_);
  model.autoThreshold = NewWhole(autoThreshold_) == 1;
  model.clockRecovery = NewWhole(clockRecovery_) != 0;
  if (high_ != nullptr) {
    model.high = NewNumber(high_);
    model.low = NewNumber(low_);
    model.generatorPolarity = NewWhole(generatorPolarity_);
    model.generatorRate = generatorPeriod_ != nullptr ? RateOf(generatorPeriod_) : model.analyzerRate;
    if (NewWhole(insertionSource_) == 1 && NewWhole(insertionMode_) == 1)
      model.insertionRate = NewNumber(insertionRate_);
  } else {
    model.generatorRate = model.analyzerRate;
  }
  return RunLumiSimulation(model, samplingOffset_, pendingErrors_);
}

void RdPropLumiExtBer::SimulateSync() {
  if (!IsOffline()) return;
  const double period = NewNumber(period_);
  const double sweep = NewNumber(sweep_);
  const double bits = sweep - kSyncPoint >= 0 ? std::floor((sweep - kSyncPoint) / period + 0.5)
                                              : -std::floor((kSyncPoint - sweep) / period + 0.5);
  samplingOffset_.store(static_cast<float>(bits * period + kSyncPoint));
  if (Simulate().bitErrorRatio > kSyncedRatio) samplingOffset_.store(-1.0f);
}

int RdPropLumiExtBer::CountInsertedError() {
  const Instrument* module = GetInstrument();
  const int token = module != nullptr ? module->GetIoPathToken() : 0;
  if (token == IoPathOffline) ++pendingErrors_;
  return token;
}
