// r2329levels.cpp - the check that guards the output stage of the R2329 stimulus front end
#include "drivers/common/r2329levels.h"

#include <cmath>

#include "basetypes/dataparcel.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr float kSource = 50.0f;            // the output's source resistance, Ohm
constexpr float kSmallestAmplitude = 0.125f;
constexpr float kLowestLow = -2.25001f;
constexpr float kHighestCurrent = 0.12f;
constexpr float kHighestAmplitudeCurrent = 0.11f;
constexpr float kLowestSource = -3.50001f;
constexpr float kHighestSource = 6.20001f;
constexpr float kResistorLoad = 0.72f;
constexpr float kTransistorLoad = 0.46f;

}  // namespace

ExState PropHdlrR2308aLevel::Link(ConditionList& conditions) {
  return LinkOutputRows({}, conditions);
}

ExState PropHdlrR2308aLevel::CoupleTermination(float& termination,
                                               ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  termination = NewFloat(termResist_);
  if (!SetBefore(termResist_, diffResist_) && SetBefore(diffResist_, termResist_)) {
    const float differential = NewFloat(diffResist_);
    termination = differential < 0 ? -1.0f : differential / 2;
    OverWriteItem(termResist_, DataItem(termination));
    if (differential >= 0 && differential <= 20)
      return Report(conditions, 2, "FW_ERR_TERM_RESIST_RANGE", differential, 20.0, pinName);
    return 0;
  }
  if (StateChanged(termResist_))
    OverWriteItem(diffResist_, DataItem(termination < 0 ? -1.0f : 2 * termination));
  if (termination >= 0 && termination <= 10)
    return Report(conditions, 2, "FW_ERR_TERM_RESIST_RANGE", termination, 10.0, pinName);
  return 0;
}

ExState PropHdlrR2308aLevel::CheckTerminated(float high, float low, float termination,
                                             float& current, ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const float voltage = NewFloat(termVoltage_);
  const bool toVoltage = NewUnsigned(*termConfig_) == 0;
  if (voltage < -2.001f || voltage > 4.001f)
    return Report(conditions, 2, "FW_ERR_TERM_RANGE", Volts{voltage}, Volts{-2}, Volts{4}, pinName);
  if (toVoltage) {
    const float highCurrent = std::fabs(high - voltage) / termination;
    const float lowCurrent = std::fabs(low - voltage) / termination;
    if (highCurrent > kHighestCurrent || lowCurrent > kHighestCurrent)
      return Report(conditions, 2, "FW_ERR_CURRENT_TOO_HIGH", highCurrent, lowCurrent, pinName);
  }
  current = (high - low) * (termination + kSource) / (kSource * termination);
  if (current > kHighestAmplitudeCurrent)
    return Report(conditions, 2, "FW_ERR_IAMP_EXEEDED", current, pinName);
  if (!toVoltage) return 0;
  const float source = high + kSource * (high - voltage) / termination;
  if (source < kLowestSource || source > kHighestSource) {
    float lowest = (kSource * voltage - 3.5f * termination) / (termination + kSource);
    if (lowest < -2.25f) lowest = -2.25f;
    const float highest = (6.2f * termination + kSource * voltage) / (termination + kSource);
    return Report(conditions, 2, "FW_ERR_HIL_RANGE", Volts{high}, Volts{lowest}, Volts{highest},
                  pinName);
  }
  const float across = source - low;
  if (across * across / kSource > kResistorLoad)
    return Report(conditions, 2, "FW_ERR_OUT_RES_OVERLOAD", across, pinName);
  return 0;
}

ExState PropHdlrR2308aLevel::Validate(ConditionList& conditions) {
  if (high_ == nullptr || termConfig_ == nullptr) return StartupError(conditions, "HIL");
  const Dstring pinName = GetShortPinName();
  float termination = 0;
  if (const ExState coupled = CoupleTermination(termination, conditions); coupled >= 2)
    return coupled;
  const float high = NewFloat(high_);
  const float low = NewFloat(low_);
  const float amplitude = high - low;
  if (amplitude < kSmallestAmplitude)
    return Report(conditions, 2, "FW_ERR_AMP_TOO_SMALL", amplitude, kSmallestAmplitude, pinName);
  if (low < kLowestLow) return Report(conditions, 2, "FW_ERR_LOL_TOO_LOW", low, pinName);
  float current = 0;
  if (termination > 0) {
    if (const ExState checked = CheckTerminated(high, low, termination, current, conditions);
        checked >= 2)
      return checked;
  } else {
    current = amplitude / kSource;
    if (current > kHighestAmplitudeCurrent)
      return Report(conditions, 2, "FW_ERR_IAMP_EXEEDED", current, pinName);
    if (high < kLowestSource || high > kHighestSource)
      return Report(conditions, 2, "FW_ERR_HIL_RANGE", Volts{high}, Volts{-3.5}, Volts{6.2},
                    pinName);
  }
  if ((low + 3.6f) * current > kTransistorLoad)
    return Report(conditions, 2, "FW_ERR_OUT_TRANS_OVERLOAD", low, pinName);
  return 0;
}
