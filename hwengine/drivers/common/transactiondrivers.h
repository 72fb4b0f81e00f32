// transactiondrivers.h - the framed multi-register drivers of the groups and stimulus front ends
#pragma once

#include "drivers/enumerations/enumparameterdrivers.h"
#include "hwengine/objectmodel/transactionhardwaredriver.h"

class Property;

// The group's multiplexers, samples, thresholds, delays and clock rows in one frame. After a
// reset of "DELAY_MODE" the first transaction puts every pin that has one into normal delay
// mode (0x10080 into register 32) before anything else.
class HwDrvR23XXaMuxEtc : public TransactionHardwareDriver {
public:
  HwDrvR23XXaMuxEtc();

  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;
  // "AUX" 0, "DATA" 1, "AUXMEM" 2.
  ExState MapEnum(Property& property, DataItem& out, ConditionList& conditions) override;

private:
  bool NeedsPreparation() const;
  // 1 while the first pin is not ready (the preparation then starts over), else 0.
  int Prepare(ExState& worst, ConditionList& conditions);

  Property* delayMode_ = nullptr;
  bool prepared_ = false;
};

// The stimulus levels, terminations and slopes of every pin that has a "CAC_MODE".
class HwDrvR232XaLevelsSlopesCac : public TransactionHardwareDriver {
public:
  HwDrvR232XaLevelsSlopesCac();

  ExState CollectPins(RWOrdered& pins, ConditionList& conditions) override;
};

// The levels and terminations of the R231X front ends, with or without the correction
// factors of an external attenuator.
class HwDrvR231XaLevels : public TransactionHardwareDriver {
public:
  HwDrvR231XaLevels();
};

class HwDrvR231XaLevelsWithExtAttenuation : public TransactionHardwareDriver {
public:
  HwDrvR231XaLevelsWithExtAttenuation();
};

// "CSTATE" of a generator front end, written for the pin of its second anchor.
class HwDrvR23XXaCState : public PinEnumParameterHardwareDriver {
public:
  HwDrvR23XXaCState();

  int GetPinNumber() const override;
};

// "ON" 1, "OFF" 0.
extern const EnumValueRow kOnOffStates[];
// A data pin's "FORMAT": "NRZ" 0, "RZ" 1, "R1" 2.
extern const EnumValueRow kSignalFormats[];
