// r2393levels.cpp - output levels and termination of the stimulus front end
#include "drivers/stimulusfrontend/r2393levels.h"

#include "basetypes/dataitem.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr float kOpenResistance = 1e6f;  // Ohm and above: no termination
constexpr float kLevelSlack = 0.0001f;   // V
constexpr float kLowestLevel = -2.2f;
constexpr float kHighestLevel = 4.4f;

bool IsOpen(float resistance) { return resistance < 0 || resistance >= kOpenResistance; }

// Channel add modes that drive the second low level.
bool UsesSecondLow(unsigned long mode) { return mode == 2 || mode == 4; }

}  // namespace

ExState PropHdlrR2393aLevel::Link(ConditionList& conditions) {
  if (const ExState found = GetOwnProperties(*this,
                                             {{"HIL", &high_},
                                              {"LOL", &low_},
                                              {"LOLB", &secondLow_},
                                              {"TERM_VOLT", &termVoltage_},
                                              {"TERM_RESIST", &termResist_},
                                              {"DIFF_RESIST", &diffResist_}},
                                             conditions);
      found >= 2)
    return found;
  if (const ExState found = GetPropertyAtPin("CAC_MODE", cacMode_, conditions); found >= 2)
    return found;
  AnchorPropertyPair(low_, cacMode_);
  AnchorPropertyPair(secondLow_, cacMode_);
  return 0;
}

ExState PropHdlrR2393aLevel::CoupleTermination(AmplitudeWindow& window,
                                               ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const bool fromDifferential =
      !SetBefore(termResist_, diffResist_) && SetBefore(diffResist_, termResist_);
  if (SetBefore(termResist_, diffResist_)) {
    const float single = NewFloat(termResist_);
    OverWriteItem(diffResist_, DataItem(single < 0 ? -1.0f : 2 * single));
  } else if (fromDifferential) {
    const float differential = NewFloat(diffResist_);
    OverWriteItem(termResist_, DataItem(differential < 0 ? -1.0f : differential / 2));
  }
  const float resistance = fromDifferential ? NewFloat(diffResist_) : NewFloat(termResist_);
  if (IsOpen(resistance)) {
    window.smallest = 0.1f;
    window.largest = 5.0f;
    return 0;
  }
  if (fromDifferential) {
    if (!InRange(resistance, 99.499f, 100.501f))
      return Report(conditions, 2, "FW_ERR_REC_DIFFTERMRES_NOT_100", resistance, pinName);
  } else if (!InRange(resistance, 49.499f, 50.501f)) {
    return Report(conditions, 2, "FW_ERR_REC_TERMRES_NOT_50", resistance, pinName);
  }
  return 0;
}

ExState PropHdlrR2393aLevel::CheckLevels(const AmplitudeWindow& window,
                                         ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const float voltage = NewFloat(termVoltage_);
  if (!InRange(voltage, -2.0001f, 3.0001f))
    return Report(conditions, 2, "FW_ERR_TERM_RANGE", Volts{voltage}, Volts{-2}, Volts{3},
                  pinName);
  const unsigned long mode = NewUnsigned(*cacMode_);
  const float high = NewFloat(high_);
  const float low = NewFloat(low_);
  const float secondLow = NewFloat(secondLow_);
  float swing = 0;
  const struct {
    bool driven;
    float amplitude;
  } amplitudes[] = {{mode != 4, high - low}, {UsesSecondLow(mode), high - secondLow}};
  for (const auto& [driven, amplitude] : amplitudes) {
    if (!driven) continue;
    if (!InRange(amplitude, window.smallest - kLevelSlack, window.largest + kLevelSlack))
      return Report(conditions, 2, "FW_ERR_AMP_RANGE", Volts{amplitude}, Volts{window.smallest},
                    Volts{window.largest}, pinName);
    swing += amplitude;
  }
  const float highestLow = kHighestLevel - window.smallest;
  if (!InRange(high, window.smallest + kLowestLevel - kLevelSlack, kHighestLevel + kLevelSlack))
    return Report(conditions, 2, "FW_ERR_HIL_RANGE", Volts{high},
                  Volts{window.smallest + kLowestLevel}, Volts{kHighestLevel}, pinName);
  if (!InRange(low, kLowestLevel - kLevelSlack, highestLow + kLevelSlack))
    return Report(conditions, 2, "FW_ERR_LOL_RANGE", Volts{low}, Volts{kLowestLevel},
                  Volts{highestLow}, pinName);
  if (UsesSecondLow(mode) &&
      !InRange(secondLow, kLowestLevel - kLevelSlack, highestLow + kLevelSlack))
    return Report(conditions, 2, "FW_ERR_LOL2_RANGE", secondLow, kLowestLevel, highestLow,
                  pinName);
  if (high - swing < kLowestLevel - kLevelSlack)
    return Report(conditions, 2, "FW_ERR_LOL_RANGE", Volts{high - swing}, Volts{kLowestLevel},
                  Volts{highestLow}, pinName);
  return 0;
}

ExState PropHdlrR2393aLevel::Validate(ConditionList& conditions) {
  AmplitudeWindow window;
  if (const ExState coupled = CoupleTermination(window, conditions); coupled >= 2) return coupled;
  return CheckLevels(window, conditions);
}
