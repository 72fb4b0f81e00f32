// r2319receiver.cpp - termination, thresholds and input range of the R2319 and R2310 receivers
#include "drivers/gigafrontend/r2319receiver.h"

#include <cmath>

#include "basetypes/dataitem.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/receivernetwork.h"
#include "hwengine/objectmodel/property.h"

namespace {

const TransactionParameterRow kReceiverRows[] = {
    {134, "KESS_TERM_VOLT", 0}, {192, "KESS_TERM_RESIST", 0}, {133, "KESS_LOTHRESHOLD", 0},
    {290, "KESS_INP_TYPE", 0},  {292, "KESS_INP_MODE", 0},    {291, "KESS_INP_RANGE", 0},
    {193, "DIFF_RESIST", 0},    {194, "TERM_CONFIG", 0},      {0, nullptr, 0}};

constexpr double kWindowSlack = 0.001;  // V around the input and threshold windows

// The input ranges 1, 2 and 3 that the receiver takes, each up to 0.1 off.
bool NearInputRange(double range) {
  for (const double nominal : {1.0, 2.0, 3.0})
    if (range > nominal - 0.1 && range < nominal + 0.1) return true;
  return false;
}

}  // namespace

ExState PropHdlrR2319aRecKESSTerm::Link(ConditionList& conditions) {
  SetCheckMode(kCheckAlways);
  if (const ExState found = rows_.Link(*this, conditions); found >= 2) return found;
  return GetOwnProperties(*this, {{"POLARITY", &polarity_}, {"KESS_LOTHRESHOLD", &lowThreshold_}},
                          conditions);
}

bool PropHdlrR2319aRecKESSTerm::LockedByUseCase() const {
  const Property* useCase = FindPropertyAtPin("R2319A_USE_CASE");
  return useCase != nullptr && NewUnsigned(*useCase) == 1 && IsBeingChanged(*useCase);
}

ExState PropHdlrR2319aRecKESSTerm::Validate(ConditionList& conditions) {
  if (LockedByUseCase()) return Report(conditions, 2, "FWFW_LOCKED_PROPERTY", "levels");
  const double range = NewNumber(rows_.inputRange);
  double low = -1.05;
  double high = 2.05;
  if (InRange(range, 0.9, 1.1)) {
    low = -2.05;
    high = 1.05;
  } else if (InRange(range, 2.9, 3.1)) {
    low = -0.05;
    high = 3.05;
  }
  double lowThreshold = NewNumber(rows_.threshold);
  double thresholdLow = low;
  double thresholdHigh = high;
  if (NewUnsigned(*rows_.termConfig) == 0)
    if (const ExState divided = DivideThreshold(rows_.Network(), lowThreshold, thresholdLow,
                                                thresholdHigh, GetShortPinName(), conditions);
        divided >= 2)
      return divided;
  OverWriteItem(lowThreshold_, DataItem(static_cast<float>(lowThreshold)));
  if (GetErrorCheckFlag() == 0) return 0;
  return CheckSettings(low, high, thresholdLow, thresholdHigh, conditions);
}

ExState PropHdlrR2319aRecKESSTerm::CheckSettings(double low, double high, double thresholdLow,
                                                 double thresholdHigh,
                                                 ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const bool withMode = NewUnsigned(*rows_.inputMode) != 0;
  if (NewUnsigned(*polarity_) != 0)
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", "Polarity", pinName);
  const double voltage = NewNumber(rows_.termVoltage);
  if ((withMode || NewUnsigned(*rows_.termConfig) == 0) &&
      !InRange(voltage, low - kWindowSlack, high + kWindowSlack))
    return Report(conditions, 2, "FW_ERR_REC_TERMV_OUT_OF_RANGE", Volts{voltage}, Volts{low},
                  Volts{high}, pinName);
  if (const ExState checked =
          CheckReceiverResistors(rows_.Network(), NewNumber(rows_.diffResist), pinName, conditions);
      checked >= 2)
    return checked;
  const double threshold = NewNumber(rows_.threshold);
  if ((withMode || NewUnsigned(*rows_.inputType) != 0) &&
      !InRange(threshold, thresholdLow - kWindowSlack, thresholdHigh + kWindowSlack))
    return Report(conditions, 2, "FW_ERR_REC_THRES_OUT_OF_RANGE", Volts{threshold},
                  Volts{thresholdLow}, Volts{thresholdHigh}, pinName);
  const double range = NewNumber(rows_.inputRange);
  if (!NearInputRange(range))
    return Report(conditions, 2, "FW_ERR_REC_GIGA_INPUT_RANGE", range, pinName);
  rows_.inputRange->CorrectNewValue(DataItem(static_cast<float>(std::floor(range + 0.2))));
  return 0;
}

HwDrvR2319aRecKessTerm::HwDrvR2319aRecKessTerm() : TransactionHardwareDriver(kReceiverRows) {}
