// s2349termination.cpp - the input termination of the S2349A analyzer front ends
#include "drivers/analyzerinput/s2349termination.h"

#include <algorithm>

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/systems/system.h"
#include "hwengine/transactions/transactionengine.h"

namespace {

constexpr double kEdgeDistance = 2.0;    // V between the window's edges
constexpr double kLowestVoltage = -2.0;  // V the termination voltage may reach
constexpr double kHighestEdge = 3.0;     // V
constexpr double kPlainThreshold = 2.0;  // V either way without input type and mode

}  // namespace

ExState PropHdlrS2349aRecKESSTerm::Link(ConditionList& conditions) {
  if (const ExState linked = KessTerminationHandler::Link(conditions); linked >= 2) return linked;
  if (const ExState found = GetProperty("LUMI_INPUT_RANGE_LOW", rangeLow_, conditions); found >= 2)
    return found;
  if (const ExState found = GetProperty("OFFSET_CORRECTION", offsetCorrection_, conditions);
      found >= 2)
    return found;
  autoThreshold_ = FindPropertyAtPin("LUMI_VOLT_ZOTHRESHOLD_AUTO");
  return 0;
}

void PropHdlrS2349aRecKESSTerm::KeepEdgesApart(double& low, double& high) {
  if (StateChanged(rows_.inputRange))
    OverWriteItem(rangeLow_, DataItem(static_cast<float>(NewNumber(rows_.inputRange) - kEdgeDistance)));
  else if (StateChanged(rangeLow_))
    OverWriteItem(rows_.inputRange,
                  DataItem(static_cast<float>(NewNumber(rangeLow_) + kEdgeDistance)));
  high = NewNumber(rows_.inputRange);
  low = high - kEdgeDistance;
}

ExState PropHdlrS2349aRecKESSTerm::Validate(ConditionList& conditions) {
  double low = 0, high = 0;
  KeepEdgesApart(low, high);
  double thresholdLow = low;
  double thresholdHigh = high;
  if (const ExState derived = DeriveThreshold(thresholdLow, thresholdHigh, conditions); derived >= 2)
    return derived;
  if (GetErrorCheckFlag() == 0) return 0;
  if (const ExState checked = CheckSettings(low, high, thresholdLow, thresholdHigh, conditions);
      checked >= 2)
    return checked;
  EndAutomaticThreshold();
  return 0;
}

ExState PropHdlrS2349aRecKESSTerm::CheckSettings(double low, double high, double thresholdLow,
                                                 double thresholdHigh,
                                                 ConditionList& conditions) const {
  const unsigned long config = NewConfig();
  const bool withMode = NewMode() != 0;
  const bool plainInput = !withMode && NewType() == 0;
  const CorrectedInput corrected = Corrected(config != 0 || plainInput);
  if (const ExState checked = CheckTermination(
          corrected, std::max(low, kLowestVoltage), std::min(high, kHighestEdge),
          withMode || config == 0, plainInput ? 0.0 : kLargestSerialResistor, conditions);
      checked >= 2)
    return checked;
  const Dstring pinName = GetShortPinName();
  if (plainInput) {
    if (const ExState checked =
            CheckThreshold(corrected.threshold, -kPlainThreshold, kPlainThreshold, conditions);
        checked >= 2)
      return checked;
  } else {
    if (const ExState checked =
            CheckThreshold(corrected.threshold, thresholdLow, thresholdHigh, conditions);
        checked >= 2)
      return checked;
    if (NewType() != 0 && !withMode && config == 1)
      return Report(conditions, 2, "FW_ERR_REC_INVALID_INPUT_TYPE", pinName);
  }
  if (!InRange(high, 0, kHighestEdge))
    return Report(conditions, 2, "FW_ERR_REC_GIGA13_INPUT_RANGE", Measured{high, "V", 3},
                  Measured{0, "V", 3}, Measured{kHighestEdge, "V", 3}, pinName);
  return 0;
}

void PropHdlrS2349aRecKESSTerm::EndAutomaticThreshold() {
  if (autoThreshold_ == nullptr || !StateChanged(rows_.threshold) || NewType() == 0) return;
  System* system = GetSystem();
  if (system != nullptr && system->GetTransactions().GetRecallMark() != 0) return;
  OverWriteItem(autoThreshold_, DataItem(0ul));
}
