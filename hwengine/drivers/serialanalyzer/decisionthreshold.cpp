// decisionthreshold.cpp - the analyzer's decision threshold taken from the DC level, and its sampling delay sweep
#include "drivers/serialanalyzer/decisionthreshold.h"

#include <algorithm>

#include "basetypes/dataitem.h"
#include "drivers/common/conditionreport.h"
#include "drivers/serialtester/lumistatus.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/drivers/lumiextber.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr unsigned long kDcLevelCode = 0x910F;

// One period of 620 MHz, the sweep's reach either way.
constexpr float kSweepReach = 1.6129032e-09f;
constexpr double kSweepSlack = 1e-13;
// The upper limit as the condition shows it.
constexpr double kShownSweepReach = 1.6129032553990896e-9;

Measured Seconds(double value) { return {value, "s", 4}; }

}  // namespace

ExState PropHdlrVoltZothAuto::Link(ConditionList& conditions) {
  if (const ExState found = GetPropertiesAtPin(
          *this, {{"KESS_INP_RANGE", &high_}, {"LUMI_INPUT_RANGE_LOW", &low_}}, conditions);
      found >= 2)
    return found;
  if (const ExState own = GetProperty("LUMI_VOLT_ZOTHRESHOLD_AUTO", automatic_, conditions);
      own >= 2)
    return own;
  if (const ExState found = GetPropertyAtPin("KESS_THRESHOLD", threshold_, conditions); found >= 2)
    return found;
  Pin* pin = nullptr;
  return GetPin(pin, conditions);
}

ExState PropHdlrVoltZothAuto::MeasureLevel(float& level, ConditionList& conditions) {
  level = 0.0f;
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    RdPropLumiExtBer* simulation = FindLumiSimulation(*this);
    if (simulation != nullptr) level = simulation->Simulate().levelMiddle;
    return 0;
  }
  DataItem measured(0.0f);
  const ExState read =
      module.io->RdSimpleDataWithWait(*module.instrument, modulereg::kReadValue, kDcLevelCode,
                                      measured, 0, conditions, modulereg::kTimeOut);
  level = measured.f();
  return read;
}

ExState PropHdlrVoltZothAuto::Validate(ConditionList& conditions) {
  if (NewWhole(automatic_) != 0 || CurrentWhole(automatic_) != 1) return 0;
  float level = 0.0f;
  const ExState read = MeasureLevel(level, conditions);
  const float high = NewFloat(high_);
  const float low = NewFloat(low_);
  level = level > high ? high : std::max(level, low);
  OverWriteItem(threshold_, DataItem(level));
  return read;
}

ExState PropHdlrDelSweep::Link(ConditionList& conditions) {
  if (const ExState own = GetProperty("LUMI_REC_DEL_SWEEP", sweep_, conditions); own >= 2)
    return own;
  lowFrequency_ = FindPropertyAtPin("FREQUENCY_LOW");
  for (Property* other : {FindPropertyAtPin("PERIOD"), lowFrequency_})
    if (other != nullptr) AnchorPropertyPair(sweep_, other);
  return GetPropertyAtPin("REC_DEL_SWEEP_DER", derived_, conditions);
}

ExState PropHdlrDelSweep::Validate(ConditionList& conditions) {
  const float sweep = NewFloat(sweep_);
  const bool low = NewWhole(lowFrequency_) != 0;
  const float lower = low ? 0.0f : -kSweepReach;
  if (low != (CurrentWhole(lowFrequency_) != 0)) {
    const DataItem pulledIn(std::clamp(sweep, lower, kSweepReach));
    OverWriteItem(derived_, pulledIn);
    OverWriteItem(sweep_, pulledIn);
    return 0;
  }
  if (sweep >= lower - kSweepSlack && sweep <= kSweepReach + kSweepSlack) {
    OverWriteItem(derived_, DataItem(sweep));
    return 0;
  }
  return Report(conditions, 2, "FW_ERR_REC_DEL_SWEEP_RANGE", Seconds(lower),
                Seconds(kShownSweepReach), Seconds(sweep), GetShortPinName());
}
