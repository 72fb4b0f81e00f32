// muxclocks.h - clock input and output, master clock, PLL state and delay offset lock of the
// multiplexer and demultiplexer modules
#pragma once

#include "drivers/shared/onepropertydriver.h"
#include "drivers/shared/onepropertyhandler.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/pinbound.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/objectmodel/repeatingdriver.h"

class Pin;

// "EXT_CLOCK_INPUT": switches the external clock input on (register 3) and, when on, chooses
// its kind in register 5 (1 for input 1, 2 for any other).
class HwDrvR2313a_17aExtClkInput : public RepeatingDriver<OnePropertyDriver> {
public:
  HwDrvR2313a_17aExtClkInput() : RepeatingDriver("EXT_CLOCK_INPUT") {}

  int GoAgain(ExState& worst, ConditionList& conditions) override;
};

// "SUBRATE_CLOCK_OUTPUT": register 4 takes 32 for on, 8 for off.
class HwDrvR2313aClkOutput : public RepeatingDriver<OnePropertyDriver> {
public:
  HwDrvR2313aClkOutput() : RepeatingDriver("SUBRATE_CLOCK_OUTPUT") {}

  int GoAgain(ExState& worst, ConditionList& conditions) override;
};

// Programs the module's clock synthesiser from the master clock period, the multiplexer
// factor and the sequencer divider, between 1 and 0 in register 120. A period that gives no
// frequency the synthesiser takes (not positive, not finite, 2^32 Hz or more) is refused.
class HwDrvR2313a_17aMclk : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  Pin* pin_ = nullptr;
  Property* mux_ = nullptr;            // MUX1
  Property* period_ = nullptr;         // MCLK_PER
  Property* sequencerDivider_ = nullptr;  // SEQ_DIV_FAC
  unsigned long muxValue_ = 0;
  unsigned long integerPart_ = 0;
  float fraction_ = 0.0f;
  // 0 until register 120 has opened the update, then the access word of the writes (5).
  unsigned long bracket_ = 0;
};

// The handler of a clock row that only brings its property into the transaction.
class PropHdlrLinkOnly : public OnePropertyHandler {
public:
  explicit PropHdlrLinkOnly(const char* name) : OnePropertyHandler(name) {}

  ExState Validate(ConditionList&) override { return 0; }
};

class PropHdlrR2313aClkOutput : public PropHdlrLinkOnly {
public:
  PropHdlrR2313aClkOutput() : PropHdlrLinkOnly("SUBRATE_CLOCK_OUTPUT") {}
};

class PropHdlrR2313a_17aExtClkInput : public PropHdlrLinkOnly {
public:
  PropHdlrR2313a_17aExtClkInput() : PropHdlrLinkOnly("EXT_CLOCK_INPUT") {}
};

// "PLL_STATE" of the module (not of a pin): register 400, request 0x803F; offline the value
// the property holds (0 from its reset).
class RdPropR2313a_17aPLLState : public PinBound<Property> {
public:
  using PinBound::PinBound;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};

// Refuses a change of "DELAY_OFFSET" while the module's use-case word is not 0.
class PropHdlrR2313a17aSysDelOffs : public PropertyHandler {
public:
  PropHdlrR2313a17aSysDelOffs() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* offset_ = nullptr;
  Property* generatorUseCase_ = nullptr;  // R2313A_USE_CASE
  Property* analyzerUseCase_ = nullptr;   // R2317A_USE_CASE
};
