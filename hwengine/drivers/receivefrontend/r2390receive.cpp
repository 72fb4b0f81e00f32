// r2390receive.cpp - the receive front end's delay sweep availability, termination and thresholds
#include "drivers/receivefrontend/r2390receive.h"

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/receivernetwork.h"
#include "hwengine/objectmodel/powerrounding.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr double kLongestSweptPeriod = 48e-9;  // s of one channel period
constexpr float kThresholdSlack = 0.001f;      // V around the threshold window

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
  if (const ExState found = rows_.Link(*this, conditions); found >= 2) return found;
  return GetPropertyAtPin("KESS_LOTHRESHOLD", lowThreshold_, conditions);
}

ExState PropHdlrR2394aRecKessTerm::Validate(ConditionList& conditions) {
  const bool wideRange = NewFloat(rows_.inputRange) >= 4;
  double low = wideRange ? 0.0 : -2.1;
  double high = wideRange ? 4.1 : 3.1;
  double lowThreshold = NewFloat(rows_.threshold);
  if (NewUnsigned(*rows_.termConfig) == 0)
    if (const ExState divided = DivideThreshold(rows_.Network(), lowThreshold, low, high,
                                                GetShortPinName(), conditions);
        divided >= 2)
      return divided;
  OverWriteItem(lowThreshold_, DataItem(static_cast<float>(lowThreshold)));
  if (GetErrorCheckFlag() == 0) return 0;
  return CheckSettings(static_cast<float>(low), static_cast<float>(high), conditions);
}

ExState PropHdlrR2394aRecKessTerm::CheckSettings(float low, float high,
                                                 ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const bool withMode = NewUnsigned(*rows_.inputMode) != 0;
  const float voltage = NewFloat(rows_.termVoltage);
  if ((withMode || NewUnsigned(*rows_.termConfig) == 0) && !InRange(voltage, -2.101f, 3.101f))
    return Report(conditions, 2, "FW_ERR_REC_TERMV_OUT_OF_RANGE", Volts{voltage}, Volts{-2.1},
                  Volts{3.1}, pinName);
  if (const ExState checked =
          CheckReceiverResistors(rows_.Network(), NewFloat(rows_.diffResist), pinName, conditions);
      checked >= 2)
    return checked;
  const float threshold = NewFloat(rows_.threshold);
  if ((withMode || NewUnsigned(*rows_.inputType) != 0) &&
      !InRange(threshold, low - kThresholdSlack, high + kThresholdSlack))
    return Report(conditions, 2, "FW_ERR_REC_THRES_OUT_OF_RANGE", Volts{threshold}, Volts{low},
                  Volts{high}, pinName);
  const float range = NewFloat(rows_.inputRange);
  if (!(range > 2.9f && range < 3.1f) && !(range > 4.9f && range < 5.1f))
    return Report(conditions, 2, "FW_ERR_REC_INPUT_RANGE", range, pinName);
  return 0;
}

ExState PropHdlrR2394aRecKessHiLoThres::Validate(ConditionList& conditions) {
  const float value = NewFloat(property_);
  if (InRange(value, -2.101f, 4.101f)) return 0;
  return Report(conditions, 2, "FW_ERR_REC_THRES_OUT_OF_RANGE", Volts{value}, Volts{-2.1},
                Volts{4.1}, GetShortPinName());
}
