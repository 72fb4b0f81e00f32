// r2319receiver.cpp - termination, thresholds and input range of the R2319 and R2310 receivers
#include "drivers/gigafrontend/r2319receiver.h"

#include <cmath>

#include "basetypes/dataitem.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/property.h"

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
  return GetOwnProperties(*this,
                          {{"KESS_TERM_VOLT", &termVoltage_},
                           {"KESS_TERM_RESIST", &termResist_},
                           {"DIFF_RESIST", &diffResist_},
                           {"TERM_CONFIG", &termConfig_},
                           {"KESS_SERIAL_RESIST", &serialResist_},
                           {"KESS_THRESHOLD", &threshold_},
                           {"KESS_INP_TYPE", &inputType_},
                           {"KESS_INP_MODE", &inputMode_},
                           {"KESS_INP_RANGE", &inputRange_},
                           {"POLARITY", &polarity_},
                           {"KESS_LOTHRESHOLD", &lowThreshold_}},
                          conditions);
}

bool PropHdlrR2319aRecKESSTerm::LockedByUseCase() const {
  const Property* useCase = FindPropertyAtPin("R2319A_USE_CASE");
  return useCase != nullptr && NewUnsigned(*useCase) == 1 && IsBeingChanged(*useCase);
}

ExState PropHdlrR2319aRecKESSTerm::Validate(ConditionList& conditions) {
  if (LockedByUseCase()) return Report(conditions, 2, "FWFW_LOCKED_PROPERTY", "levels");
  const double range = NewNumber(inputRange_);
  double low = -1.05;
  double high = 2.05;
  if (InRange(range, 0.9, 1.1)) {
    low = -2.05;
    high = 1.05;
  } else if (InRange(range, 2.9, 3.1)) {
    low = -0.05;
    high = 3.05;
  }
  const double threshold = NewNumber(threshold_);
  double lowThreshold = threshold;
  double thresholdLow = low;
  double thresholdHigh = high;
  if (NewUnsigned(*termConfig_) == 0) {
    const double serial = NewNumber(serialResist_);
    const double termination = NewNumber(termResist_);
    // Without a termination the divider and the window at the pin have no value.
    if (termination == 0 || serial + termination == 0)
      return Report(conditions, 2, "FW_ERR_REC_TERMRES_NOT_50", termination, GetShortPinName());
    const double divided = serial * NewNumber(termVoltage_) / (serial + termination);
    lowThreshold = threshold * termination / (serial + termination) + divided;
    thresholdLow = (serial + termination) * (low - divided) / termination;
    thresholdHigh = (serial + termination) * (high - divided) / termination;
  }
  OverWriteItem(lowThreshold_, DataItem(static_cast<float>(lowThreshold)));
  if (GetErrorCheckFlag() == 0) return 0;
  return CheckSettings(low, high, thresholdLow, thresholdHigh, conditions);
}

ExState PropHdlrR2319aRecKESSTerm::CheckSettings(double low, double high, double thresholdLow,
                                                 double thresholdHigh,
                                                 ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const bool withMode = NewUnsigned(*inputMode_) != 0;
  if (NewUnsigned(*polarity_) != 0)
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", "Polarity", pinName);
  const double voltage = NewNumber(termVoltage_);
  if ((withMode || NewUnsigned(*termConfig_) == 0) &&
      !InRange(voltage, low - kWindowSlack, high + kWindowSlack))
    return Report(conditions, 2, "FW_ERR_REC_TERMV_OUT_OF_RANGE", Volts{voltage}, Volts{low},
                  Volts{high}, pinName);
  const double serial = NewNumber(serialResist_);
  if (!InRange(serial, 0, 1000))
    return Report(conditions, 2, "FW_ERR_REC_SERIAL_OUT_OF_RANGE", serial, 0.0, 1000.0, pinName);
  const double termination = NewNumber(termResist_);
  if (!InRange(termination, 49.9, 50.1))
    return Report(conditions, 2, "FW_ERR_REC_TERMRES_NOT_50", termination, pinName);
  const double differential = NewNumber(diffResist_);
  if (!InRange(differential, 99.9, 100.1))
    return Report(conditions, 2, "FW_ERR_REC_DIFFTERMRES_NOT_100", differential, pinName);
  const double threshold = NewNumber(threshold_);
  if ((withMode || NewUnsigned(*inputType_) != 0) &&
      !InRange(threshold, thresholdLow - kWindowSlack, thresholdHigh + kWindowSlack))
    return Report(conditions, 2, "FW_ERR_REC_THRES_OUT_OF_RANGE", Volts{threshold},
                  Volts{thresholdLow}, Volts{thresholdHigh}, pinName);
  const double range = NewNumber(inputRange_);
  if (!NearInputRange(range))
    return Report(conditions, 2, "FW_ERR_REC_GIGA_INPUT_RANGE", range, pinName);
  inputRange_->CorrectNewValue(DataItem(static_cast<float>(std::floor(range + 0.2))));
  return 0;
}

HwDrvR2319aRecKessTerm::HwDrvR2319aRecKessTerm() : TransactionHardwareDriver(kReceiverRows) {}
