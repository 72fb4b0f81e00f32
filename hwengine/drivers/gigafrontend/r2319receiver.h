// r2319receiver.h - termination, thresholds and input range of the R2319 and R2310 receivers
#pragma once

#include "drivers/shared/receivernetwork.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/objectmodel/transactionhardwaredriver.h"

class Property;

// Derives the comparator threshold "KESS_LOTHRESHOLD" from the threshold and the termination
// network (a serial resistor and the termination form a divider unless "TERM_CONFIG" is set)
// and, with error checking on, checks polarity, termination, serial resistor, threshold and
// input range; an input range near 1, 2 or 3 is rounded to it. A fixed use case locks it.
class PropHdlrR2319aRecKESSTerm : public PropertyHandler {
public:
  PropHdlrR2319aRecKESSTerm() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  bool LockedByUseCase() const;
  // The checks after the threshold was derived, against the input window [low, high] and the
  // threshold window [thresholdLow, thresholdHigh].
  ExState CheckSettings(double low, double high, double thresholdLow, double thresholdHigh,
                        ConditionList& conditions) const;

  ReceiverRows rows_;
  Property* polarity_ = nullptr;
  Property* lowThreshold_ = nullptr;
};

// Writes the receiver's termination, threshold and input settings of the pin in one frame.
class HwDrvR2319aRecKessTerm : public TransactionHardwareDriver {
public:
  HwDrvR2319aRecKessTerm();
};
