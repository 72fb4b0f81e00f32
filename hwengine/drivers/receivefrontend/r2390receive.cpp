// r2390receive.cpp - the receive front end's delay sweep availability, termination and thresholds
#include "drivers/receivefrontend/r2390receive.h"

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/powerrounding.h"
#include "hwengine/property.h"

namespace {

constexpr double kLongestSweptPeriod = 48e-9;  // s of one channel period
constexpr float kThresholdSlack = 0.001f;        // V around the threshold window

}  // namespace

ExState RdPropR2390aDelSweepAva::Link(ConditionList& conditions) {
  return GetPropertiesAtPin(*this, {{"PERIOD", &period_}, {"SMUX", &multiplexer_}}, conditions);
}

ExState RdPropR2390aDelSweepAva::GetCurrentValue(DataParcel& value, ConditionList&) {
  const double multiplexer = NewNumber(multiplexer_);
  const unsigned long rounded =
      RoundToPowerOfTwo(multiplexer > 0 ? static_cast<unsigned long>(multiplexer) : 0);
  const bool available = NewNumber(period_) * static_cast<double>(rounded) <= kLongestSweptPeriod;
  value.append(DataItem(available ? 1ul : 0ul));
  return 0;
}

ExState PropHdlrR2390aDelSweepAva::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("REC_DEL_SWEEP_AVA", available_, conditions); found >= 2)
    return found;
  Property* period = nullptr;
  Property* frequency = nullptr;
  Property* multiplexer = nullptr;
  if (const ExState found = GetPropertiesAtPin(
          *this, {{"PERIOD", &period}, {"FREQUENCY", &frequency}, {"SMUX", &multiplexer}},
          conditions);
      found >= 2)
    return found;
  for (Property* clock : {period, frequency, multiplexer}) AnchorPropertyPair(available_, clock);
  return 0;
}

ExState PropHdlrR2390aDelSweepAva::Validate(ConditionList&) {
  available_->MarkChanged();
  return 0;
}

ExState PropHdlrR2394aRecKessTerm::Link(ConditionList& conditions) {
  SetCheckMode(kCheckAlways);
  if (const ExState found = GetOwnProperties(*this,
                                             {{"KESS_TERM_VOLT", &termVoltage_},
                                              {"KESS_TERM_RESIST", &termResist_},
                                              {"DIFF_RESIST", &diffResist_},
                                              {"TERM_CONFIG", &termConfig_},
                                              {"KESS_SERIAL_RESIST", &serialResist_},
                                              {"KESS_THRESHOLD", &threshold_},
                                              {"KESS_INP_TYPE", &inputType_},
                                              {"KESS_INP_MODE", &inputMode_},
                                              {"KESS_INP_RANGE", &inputRange_}},
                                             conditions);
      found >= 2)
    return found;
  return GetPropertyAtPin("KESS_LOTHRESHOLD", lowThreshold_, conditions);
}

ExState PropHdlrR2394aRecKessTerm::Validate(ConditionList& conditions) {
  float low = -2.1f;
  float high = 3.1f;
  if (NewFloat(inputRange_) >= 4) {
    low = 0.0f;
    high = 4.1f;
  }
  const float threshold = NewFloat(threshold_);
  float lowThreshold = threshold;
  if (NewUnsigned(*termConfig_) == 0) {
    const float serial = NewFloat(serialResist_);
    const float termination = NewFloat(termResist_);
    // Without a termination the divider and the window at the pin have no value.
    if (termination == 0 || serial + termination == 0)
      return Report(conditions, 2, "FW_ERR_REC_TERMRES_NOT_50", termination, GetShortPinName());
    const float divided = serial * NewFloat(termVoltage_) / (serial + termination);
    lowThreshold = threshold * termination / (serial + termination) + divided;
    low = (low - divided) * (serial + termination) / termination;
    high = (high - divided) * (serial + termination) / termination;
  }
  OverWriteItem(lowThreshold_, DataItem(lowThreshold));
  if (GetErrorCheckFlag() == 0) return 0;
  return CheckSettings(low, high, conditions);
}

ExState PropHdlrR2394aRecKessTerm::CheckSettings(float low, float high,
                                                 ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const bool withMode = NewUnsigned(*inputMode_) != 0;
  const float voltage = NewFloat(termVoltage_);
  if ((withMode || NewUnsigned(*termConfig_) == 0) && !InRange(voltage, -2.101f, 3.101f))
    return Report(conditions, 2, "FW_ERR_REC_TERMV_OUT_OF_RANGE", Volts{voltage}, Volts{-2.1},
                  Volts{3.1}, pinName);
  const float serial = NewFloat(serialResist_);
  if (!InRange(serial, 0, 1000))
    return Report(conditions, 2, "FW_ERR_REC_SERIAL_OUT_OF_RANGE", serial, 0.0, 1000.0, pinName);
  const float termination = NewFloat(termResist_);
  if (!InRange(termination, 49.9f, 50.1f))
    return Report(conditions, 2, "FW_ERR_REC_TERMRES_NOT_50", termination, pinName);
  const float differential = NewFloat(diffResist_);
  if (!InRange(differential, 99.9f, 100.1f))
    return Report(conditions, 2, "FW_ERR_REC_DIFFTERMRES_NOT_100", differential, pinName);
  const float threshold = NewFloat(threshold_);
  if ((withMode || NewUnsigned(*inputType_) != 0) &&
      !InRange(threshold, low - kThresholdSlack, high + kThresholdSlack))
    return Report(conditions, 2, "FW_ERR_REC_THRES_OUT_OF_RANGE", Volts{threshold}, Volts{low},
                  Volts{high}, pinName);
  const float range = NewFloat(inputRange_);
  if (!(range > 2.9f && range < 3.1f) && !(range > 4.9f && range < 5.1f))
    return Report(conditions, 2, "FW_ERR_REC_INPUT_RANGE", range, pinName);
  return 0;
}

ExState PropHdlrR2394aRecKessHiLoThres::Link(ConditionList& conditions) {
  return GetProperty("KESS_LOTHRESHOLD", lowThreshold_, conditions);
}

ExState PropHdlrR2394aRecKessHiLoThres::Validate(ConditionList& conditions) {
  const float value = NewFloat(lowThreshold_);
  if (InRange(value, -2.101f, 4.101f)) return 0;
  return Report(conditions, 2, "FW_ERR_REC_THRES_OUT_OF_RANGE", Volts{value}, Volts{-2.1},
                Volts{4.1}, GetShortPinName());
}
