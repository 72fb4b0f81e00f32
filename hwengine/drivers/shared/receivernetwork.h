// receivernetwork.h - the threshold divider and resistor checks that the receiver handlers share
#pragma once

#include "basetypes/exstate.h"

class AnchoredItem;
class ConditionList;
class Dstring;
class Property;

// A receiver input: a serial resistor in front of the termination to the termination voltage.
struct ReceiverNetwork {
  double serial;       // Ohm
  double termination;  // Ohm
  double voltage;      // V
};

// Where serial resistor and termination divide the input: the comparator threshold that
// `threshold` at the pin gives, and the input window [low, high] as the pin sees it, both in
// place. A divider without termination has no value: FW_ERR_REC_TERMRES_NOT_50 and 2.
ExState DivideThreshold(const ReceiverNetwork& network, double& threshold, double& low,
                        double& high, const Dstring& pinName, ConditionList& conditions);

// Serial resistor 0 to 1000 Ohm, termination 49.9 to 50.1 Ohm, differential termination
// 99.9 to 100.1 Ohm: the first violation with its condition and 2.
ExState CheckReceiverResistors(const ReceiverNetwork& network, double differential,
                               const Dstring& pinName, ConditionList& conditions);

// The termination, serial resistor, threshold and input rows that a receiver handler owns.
struct ReceiverRows {
  Property* termVoltage = nullptr;   // KESS_TERM_VOLT
  Property* termResist = nullptr;    // KESS_TERM_RESIST
  Property* diffResist = nullptr;    // DIFF_RESIST
  Property* termConfig = nullptr;    // TERM_CONFIG
  Property* serialResist = nullptr;  // KESS_SERIAL_RESIST
  Property* threshold = nullptr;     // KESS_THRESHOLD
  Property* inputType = nullptr;     // KESS_INP_TYPE
  Property* inputMode = nullptr;     // KESS_INP_MODE
  Property* inputRange = nullptr;    // KESS_INP_RANGE

  // Finds them among the item's own anchors; the first missing one ends with its start-up
  // error.
  ExState Link(const AnchoredItem& item, ConditionList& conditions);
  // The network of their new values.
  ReceiverNetwork Network() const;
};
