// levelrules.cpp - the level rules that the generator front ends' level handlers share
#include "drivers/generatorlevels/levelrules.h"

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr float kSmallestFactor = 1e-6f;

bool CorrectionTouched(const Property* property) {
  const int state = property->GetValueState();
  return state == kStateChanged || state == kStateReset;
}

}  // namespace

void HoldCorrectionFactors(Property* offset, Property* amplitude, const Property* hold) {
  if (NewUnsigned(*hold) != 1) return;
  const bool offsetTouched = CorrectionTouched(offset);
  const bool amplitudeTouched = CorrectionTouched(amplitude);
  // Equal factors stay as they are: copying one into the other would only mark it changed.
  if (NewFloat(offset) == NewFloat(amplitude)) return;
  bool offsetIsSource = true;
  if (offsetTouched && amplitudeTouched)
    offsetIsSource = offset->GetChangeStamp() <= amplitude->GetChangeStamp();
  else if (amplitudeTouched)
    offsetIsSource = false;
  if (offsetIsSource)
    OverWriteItem(amplitude, DataItem(NewFloat(offset)));
  else
    OverWriteItem(offset, DataItem(NewFloat(amplitude)));
}

CorrectedLevels CorrectLevels(float high, float low, float term, float oc, float ac) {
  const float amplitude = ac > kSmallestFactor ? (high - low) / ac : 0.0f;
  float termVoltage = 0.0f;
  float middle = 0.0f;
  if (oc > kSmallestFactor) {
    termVoltage = oc * term;
    middle = ((high + low) / 2 - (1 - oc * oc) * term / 2) / oc;
  }
  const float correctedHigh = middle + amplitude / 2;
  const float correctedLow = middle - amplitude / 2;
  return {termVoltage, correctedHigh, correctedLow, correctedHigh - correctedLow};
}

ExState CheckCorrectionFactors(float oc, float ac, const Dstring& pinName,
                               ConditionList& conditions) {
  if (!InRange(oc, 0.0, 1.001f))
    return Report(conditions, 2, "FW_ERR_OFFSET_CORRECTION_FACTOR_OUT_OF_RANGE", pinName, 0, 1);
  if (!InRange(ac, 0.0, 1.001f))
    return Report(conditions, 2, "FW_ERR_AMPLITUDE_CORRECTION_FACTOR_OUT_OF_RANGE", pinName, 0,
                  1);
  return 0;
}

ExState CoupleTermination(Property* termResist, Property* diffResist, const Dstring& pinName,
                          ConditionList& conditions) {
  if (!SetBefore(termResist, diffResist) && SetBefore(diffResist, termResist)) {
    const float differential = NewFloat(diffResist);
    OverWriteItem(termResist, DataItem(differential / 2));
    if (!InRange(differential, 99.499f, 100.501f))
      return Report(conditions, 2, "FW_ERR_REC_DIFFTERMRES_NOT_100", differential, pinName);
    return 0;
  }
  const float termination = NewFloat(termResist);
  if (StateChanged(termResist)) OverWriteItem(diffResist, DataItem(2 * termination));
  if (!InRange(termination, 49.499f, 50.501f))
    return Report(conditions, 2, "FW_ERR_REC_TERMRES_NOT_50", termination, pinName);
  return 0;
}
