// receivernetwork.cpp - the threshold divider and resistor checks that the receiver handlers share
#include "drivers/shared/receivernetwork.h"

#include "basetypes/dstring.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"

ExState DivideThreshold(const ReceiverNetwork& network, double& threshold, double& low,
                        double& high, const Dstring& pinName, ConditionList& conditions) {
  const double total = network.serial + network.termination;
  if (network.termination == 0 || total == 0)
    return Report(conditions, 2, "FW_ERR_REC_TERMRES_NOT_50", network.termination, pinName);
  const double divided = network.serial * network.voltage / total;
  threshold = threshold * network.termination / total + divided;
  low = (low - divided) * total / network.termination;
  high = (high - divided) * total / network.termination;
  return 0;
}

ExState CheckReceiverResistors(const ReceiverNetwork& network, double differential,
                               const Dstring& pinName, ConditionList& conditions) {
  if (!InRange(network.serial, 0, 1000))
    return Report(conditions, 2, "FW_ERR_REC_SERIAL_OUT_OF_RANGE", network.serial, 0.0, 1000.0,
                  pinName);
  if (!InRange(network.termination, 49.9, 50.1))
    return Report(conditions, 2, "FW_ERR_REC_TERMRES_NOT_50", network.termination, pinName);
  if (!InRange(differential, 99.9, 100.1))
    return Report(conditions, 2, "FW_ERR_REC_DIFFTERMRES_NOT_100", differential, pinName);
  return 0;
}

ExState ReceiverRows::Link(const AnchoredItem& item, ConditionList& conditions) {
  return GetOwnProperties(item,
                          {{"KESS_TERM_VOLT", &termVoltage},
                           {"KESS_TERM_RESIST", &termResist},
                           {"DIFF_RESIST", &diffResist},
                           {"TERM_CONFIG", &termConfig},
                           {"KESS_SERIAL_RESIST", &serialResist},
                           {"KESS_THRESHOLD", &threshold},
                           {"KESS_INP_TYPE", &inputType},
                           {"KESS_INP_MODE", &inputMode},
                           {"KESS_INP_RANGE", &inputRange}},
                          conditions);
}

ReceiverNetwork ReceiverRows::Network() const {
  return {NewNumber(serialResist), NewNumber(termResist), NewNumber(termVoltage)};
}
