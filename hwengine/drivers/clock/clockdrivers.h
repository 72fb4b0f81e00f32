// clockdrivers.h - the clock module's own drivers: calibration, steps, self test, master clock
#pragma once

#include "basetypes/dataitem.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/repeatingdriver.h"
#include "hwengine/objectmodel/singleparameterdrivers.h"
#include "hwengine/objectmodel/transactionhardwaredriver.h"

class Pin;
class Property;

// Starts the automatic calibration ("START_AUTO_CAL"): module command 0x30005 on pin 1, again
// until the module signals ready; a property that was only reset sends nothing.
class HwDrvR2350StartAutoCal : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  Pin* pin_ = nullptr;
  Property* start_ = nullptr;
  DataItem command_;
};

// Writes "SINGLE_STEPS" / "SYS_FRQ_DIV" into register 258 until the module signals ready. A
// divider of 0 is refused with FW_ERR_SYS_FRQ_DIV_ZERO and nothing is written.
class HwDrvR2350aSingleSteps : public RepeatingDriver<HardwareDriver> {
public:
  ExState Link(ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  Property* steps_ = nullptr;
  Property* divider_ = nullptr;
};

// Starts the system self test ("SET_SYS_SELFTEST", register 274) and waits up to 90 s for the
// module to finish it; a property that was only reset starts nothing.
class HwDrvR2350aSysSelfTest : public NoPinSingleParameterHardwareDriver {
public:
  HwDrvR2350aSysSelfTest();

  int Execute(ExState& worst, ConditionList& conditions) override;
};

// Writes the master-clock frequency 1 / "MCLK_PER" as integer part (register 230) and
// fraction (register 231), and "GCLK_DIV" (register 284) where the module has it, framed by 1
// and 0 in register 120. A period that is not a positive finite number is refused with
// FW_ERR_MCLK_PER_INVALID before anything, the frame included, is written.
class HwDrvR2350bMclk : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  Pin* pin_ = nullptr;
  Property* period_ = nullptr;
  Property* gclkDivider_ = nullptr;
  DataItem integerPart_;
  DataItem fraction_;
  DataItem gclkDivision_;
  int phase_ = 0;
};

// The trigger output's divider, delay and source (registers 268, 226, 260) in one frame; a
// source given by name is written as its code.
class HwDrvR2350aTriggerDelFacSrc : public TransactionHardwareDriver {
public:
  HwDrvR2350aTriggerDelFacSrc();

  ExState MapEnum(Property& property, DataItem& out, ConditionList& conditions) override;
};

// The row tables of the clock module's plain transaction drivers.
extern const TransactionParameterRow kTriggerLevelRows[];   // "HIL", "LOL", "TERM_VOLT", ...
extern const TransactionParameterRow kExternalClockRows[];  // the derived external-clock values
