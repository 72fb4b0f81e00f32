// r2316levels.cpp - the output levels and termination of the R2316, R2312 and R2312B front ends
#include "drivers/gigafrontend/r2316levels.h"

#include <algorithm>

#include "basetypes/dataitem.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/generatorlevels/levelrules.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr float kLoad = 50.0f;          // Ohm seen by each output
constexpr float kCurrentSwing = 0.08f;  // A, the largest amplitude current
constexpr float kLowestDrive = -4.1001f;
constexpr float kHighestDrive = 6.2001f;
constexpr float kHighestTermPower = 0.7201f;  // W in the termination resistor

// The largest amplitude the current swing gives on the parallel of the load and `resistance`.
float LargestAmplitude(float resistance) {
  return kCurrentSwing * kLoad * resistance / (resistance + kLoad);
}

}  // namespace

ExState PropHdlrR2316aLevel::Link(ConditionList& conditions) {
  return LinkOutputRows({{"CAC_MODE", &cacMode_}},
                        conditions);
}

bool PropHdlrR2316aLevel::LockedByUseCase() const {
  const Property* useCase = FindPropertyAtPin("R2316A_USE_CASE");
  if (useCase == nullptr || NewUnsigned(*useCase) != 1) return false;
  for (const Property* level : {high_, low_, termVoltage_, termResist_, diffResist_})
    if (IsBeingChanged(*level)) return true;
  return false;
}

ExState PropHdlrR2316aLevel::CheckDifferential(float high, float low,
                                               ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const float amplitude = high - low;
  const float largest = LargestAmplitude(NewFloat(diffResist_) / 2);
  if (!InRange(amplitude, -0.0001f, largest + 0.0001f))
    return Report(conditions, 2, "FW_ERR_AMP_RANGE", Volts{amplitude}, Volts{0}, Volts{largest},
                  pinName);
  const float drive = 1.5f * high - 0.5f * low;
  if (InRange(drive, kLowestDrive, kHighestDrive)) return 0;
  if (SetBefore(low_, high_))
    return Report(conditions, 2, "FW_ERR_LOL_RANGE", Volts{low},
                  Volts{std::max(3 * high - 12.4f, -2.1f)},
                  Volts{std::min(3 * high + 8.2f, 4.45f)}, pinName);
  return Report(conditions, 2, "FW_ERR_HIL_RANGE", Volts{high},
                Volts{std::max((low - 8.2f) / 3, -2.05f)},
                Volts{std::min((low + 12.4f) / 3, 4.5f)}, pinName);
}

ExState PropHdlrR2316aLevel::CheckSingleEnded(float high, float low,
                                              ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const float voltage = NewFloat(termVoltage_);
  if (high > 3.205f && !InRange(voltage, 2.995f, 3.005f))
    return Report(conditions, 2, "FW_ERR_TERM_VOLT_VALUE", 3.2, 3.0, pinName);
  const float amplitude = high - low;
  const float largest = LargestAmplitude(NewFloat(termResist_));
  if (!InRange(amplitude, -0.0001f, largest + 0.0001f))
    return Report(conditions, 2, "FW_ERR_AMP_RANGE", Volts{amplitude}, Volts{0}, Volts{largest},
                  pinName);
  const float drive = 2 * high - voltage;
  if (!InRange(drive, kLowestDrive, kHighestDrive)) {
    if (!InRange(voltage, -2.1001f, 3.1001f) || SetBefore(termVoltage_, high_))
      return Report(conditions, 2, "FW_ERR_TERM_RANGE", Volts{voltage},
                    Volts{std::max(2 * high - 6.2f, -2.1f)},
                    Volts{std::min(2 * high + 4.1f, 3.1f)}, pinName);
    return Report(conditions, 2, "FW_ERR_HIL_RANGE", Volts{high},
                  Volts{std::max((voltage - 4.1f) / 2, -2.05f)},
                  Volts{std::min((voltage + 6.2f) / 2, 4.5f)}, pinName);
  }
  if ((drive - low) * (drive - low) / kLoad > kHighestTermPower)
    return Report(conditions, 2, "FW_ERR_LOL_RANGE", Volts{low}, Volts{std::max(drive - 6, -2.1f)},
                  Volts{std::min(drive, 4.45f)}, pinName);
  return 0;
}

ExState PropHdlrR2316aLevel::Validate(ConditionList& conditions) {
  const Dstring pinName = GetShortPinName();
  if (LockedByUseCase()) return Report(conditions, 2, "FWFW_LOCKED_PROPERTY", "levels");
  if (NewUnsigned(*cacMode_) != 0)
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", "Channel Add", pinName);
  if (const ExState coupled = CoupleTermination(termResist_, diffResist_, pinName, conditions);
      coupled >= 2)
    return coupled;
  const float voltage = NewFloat(termVoltage_);
  if (!InRange(voltage, -5.0f, 5.0f))
    return Report(conditions, 2, "FW_ERR_TERM_RANGE", Volts{voltage}, Volts{-5}, Volts{5},
                  pinName);
  const float high = NewFloat(high_);
  const float low = NewFloat(low_);
  const float amplitude = high - low;
  if (!InRange(amplitude, 0.0499f, 2.0001f))
    return Report(conditions, 2, "FW_ERR_AMP_RANGE", Volts{amplitude}, Volts{0.05}, Volts{2},
                  pinName);
  if (!InRange(high, -2.0501f, 4.5001f))
    return Report(conditions, 2, "FW_ERR_HIL_RANGE", Volts{high}, Volts{-2.05}, Volts{4.5},
                  pinName);
  if (!InRange(low, -2.1001f, 4.4501f))
    return Report(conditions, 2, "FW_ERR_LOL_RANGE", Volts{low}, Volts{-2.1}, Volts{4.45},
                  pinName);
  return NewUnsigned(*termConfig_) != 0 ? CheckDifferential(high, low, conditions)
                                        : CheckSingleEnded(high, low, conditions);
}
