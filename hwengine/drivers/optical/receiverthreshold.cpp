// receiverthreshold.cpp - the R2388A optical receiver's threshold and wavelength checks
#include "drivers/optical/receiverthreshold.h"

#include "basetypes/cpower.h"
#include "basetypes/dataitem.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/drivers/opticlevelvalue.h"
#include "hwengine/drivers/opticpower.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr double kLowestThresholdEntered = -20.0;
constexpr double kHighestThresholdEntered = 4.0;
constexpr double kOpticThresholdSlack = 1e-12;
constexpr double kThresholdMilliwatts = 1000.0;
constexpr double kLowestThresholdDbm = -15.0;
constexpr double kHighestThresholdDbm = 3.0;

constexpr float kShortestWavelength = 7.5e-7f;
constexpr float kLongestWavelength = 1.65e-6f;
constexpr float kCalibrated850 = 8.5e-7f;
constexpr float kCalibrated1310 = 1.31e-6f;
constexpr float kCalibrated1550 = 1.55e-6f;

// The calibration point of a wavelength: itself when it is one, else the nearest band's.
float CalibrationPoint(float wavelength) {
  if (wavelength == kCalibrated1550 || wavelength == kCalibrated1310 ||
      wavelength == kCalibrated850)
    return wavelength;
  if (wavelength > 1.43e-6f) return kCalibrated1550;
  if (wavelength > 1.08e-6f) return kCalibrated1310;
  return kCalibrated850;
}

// The argument text of the variant that cannot take the point; null when it can.
const char* RefusingVariant(int variant, float point) {
  if (point == kCalibrated850) return nullptr;
  switch (variant) {
    case 4: return nullptr;
    case 2: return point == kCalibrated1550 ? "002" : nullptr;
    case 3: return point == kCalibrated1310 ? "003" : nullptr;
    default: return "001";
  }
}

}  // namespace

ExState PropHdlrR2388aAvPThreshold::Link(ConditionList& conditions) {
  SetCheckMode(kCheckAlways);
  if (const ExState found = GetOwnProperties(*this,
                                             {{"AVERAGE_POWER_THRESHOLD", &threshold_},
                                              {"AVERAGE_POWER_WATT_THRESHOLD", &watts_},
                                              {"AVERAGE_POWER_DBM_THRESHOLD", &dBm_}},
                                             conditions);
      found >= 2)
    return found;
  return GetPropertyAtPin("POWER_UNIT", powerUnit_, conditions);
}

ExState PropHdlrR2388aAvPThreshold::Validate(ConditionList& conditions) {
  try {
    OpticLevelValue level(ClockNumber(threshold_->CurrentValue()), NewNumber(threshold_),
                          NewNumber(dBm_), NewNumber(watts_), kLowestThresholdEntered,
                          kHighestThresholdEntered);
    const bool inWatts = NewUnsigned(*powerUnit_) != 1;
    if (!IsRecalling(*this))
      (WholeNumber(powerUnit_->CurrentValue()) == 1 ? dBm_ : watts_)
          ->SetAttribute(threshold_->GetAttribute());
    level.UpdatePower(inWatts, threshold_->GetValueState() == kStateReset);
    const double watts = level.Watts();
    if (GetErrorCheckFlag() != 0 && (watts > HighestReceiverPower() + kOpticThresholdSlack ||
                                     watts < LowestReceiverPower() - kOpticThresholdSlack)) {
      if (inWatts)
        return Report(conditions, 2, "FW_ERR_AVP_THRESHOLD", watts * kThresholdMilliwatts, "mW",
                      LowestReceiverPower() * kThresholdMilliwatts,
                      HighestReceiverPower() * kThresholdMilliwatts);
      return Report(conditions, 2, "FW_ERR_AVP_THRESHOLD", level.Dbm(), "dBm",
                    kLowestThresholdDbm, kHighestThresholdDbm);
    }
    OverWriteItem(watts_, DataItem(watts));
    OverWriteItem(dBm_, DataItem(level.Dbm()));
    OverWriteItem(threshold_, DataItem(level.Value()));
    threshold_->CopyFrom(*(inWatts ? watts_ : dBm_));
    return 0;
  } catch (const CSuperDAUgibtSuperSchwachsinnEinException&) {
    return Report(conditions, 2, "FW_ERR_OPTICAL_PARAMETER_OUT_OF_FLOATINGPOINT_RANGE");
  }
}

int PropHdlrR2388aWavelength::VariantOf(const Dstring& productWithOption) {
  if (productWithOption == "R2388A#004") return 4;
  if (productWithOption == "R2388A#002") return 2;
  if (productWithOption == "R2388A#003") return 3;
  return 1;
}

ExState PropHdlrR2388aWavelength::Link(ConditionList& conditions) {
  const ExState found = GetProperty("WAVELENGTH", wavelength_, conditions);
  const Instrument* instrument = GetInstrument();
  variant_ = VariantOf(found < 2 && instrument != nullptr ? instrument->GetProductWithOption()
                                                          : Dstring(""));
  return found;
}

ExState PropHdlrR2388aWavelength::Validate(ConditionList& conditions) {
  const float wavelength = NewFloat(wavelength_);
  if (!InRange(wavelength, kShortestWavelength, kLongestWavelength))
    return Report(conditions, 2, "FW_ERR_WAVELENGTH", wavelength * 1e9, 750, 1650);
  const float point = CalibrationPoint(wavelength);
  if (const char* variant = RefusingVariant(variant_, point))
    return Report(conditions, 2, "FW_ERR_WAVELENGTH_NOT_CALIBRATED", point * 1e9, variant);
  OverWriteItem(wavelength_, DataItem(point));
  return 0;
}
