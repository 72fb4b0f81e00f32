// clockhandlers.h - the clock module's setting checks: inputs, latency, levels, start/stop
#pragma once

#include <vector>

#include "drivers/shared/onepropertyhandler.h"
#include "hwengine/objectmodel/propertyhandler.h"

// One closed-interval check of a clock-module property.
struct ClockRangeCheck {
  const char* property;
  double low;
  double high;
  const char* token;
  // The bounds are rounded to single precision and named in the condition after the value.
  bool singleBoundsNamed;
};

// Checks its properties (found among its own anchors) against their intervals; a value outside
// adds the check's token and refuses the transaction. Each class below is one row's handler.
class ClockRangeHandler : public PropertyHandler {
public:
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

protected:
  explicit ClockRangeHandler(std::vector<ClockRangeCheck> checks);

private:
  std::vector<ClockRangeCheck> checks_;
  std::vector<Property*> properties_;
};

// "TERM_VOLT" and "THRESHOLD" of the external input; both may be reported.
class PropHdlrR2350aEIn : public ClockRangeHandler {
public:
  PropHdlrR2350aEIn();
};

// "TERM_VOLT" of the clock input; checked only while the system's error checks are on.
class PropHdlrR2350aCinTV : public ClockRangeHandler {
public:
  PropHdlrR2350aCinTV();
  ExState Validate(ConditionList& conditions) override;
};

// "TERM_VOLT" and "THRESHOLD" of the calibration input.
class PropHdlrR2350aCaInTV : public ClockRangeHandler {
public:
  PropHdlrR2350aCaInTV();
};

class PropHdlrR2350aCaInTh : public ClockRangeHandler {
public:
  PropHdlrR2350aCaInTh();
};

// "INSTRUCTION_LATENCY" from 4 to 512.
class PropHdlrR2350aInstrLat : public ClockRangeHandler {
public:
  PropHdlrR2350aInstrLat();
};

// The deskew entries "RCDelay", "PATTenuation" and "PDELay".
class PropHdlrRCDelay : public ClockRangeHandler {
public:
  PropHdlrRCDelay();
};

class PropHdlrPATTenuation : public ClockRangeHandler {
public:
  PropHdlrPATTenuation();
};

class PropHdlrPDELay : public ClockRangeHandler {
public:
  PropHdlrPDELay();
};

// "MCLK_DIV_FAC" must be a power of two from 1 to 256 (FW_ERR_MCLK_DIV_FAC).
class PropHdlrMclkDivFac : public OnePropertyHandler {
public:
  PropHdlrMclkDivFac() : OnePropertyHandler("MCLK_DIV_FAC") {}

  ExState Validate(ConditionList& conditions) override;
};

// "DELAY_OFFSET" from 0 to the larger of 3 us and the system period; a change of "PERIOD" or
// "FREQUENCY" checks the offset again.
class PropHdlrR23XXaSysDelOffs : public PropertyHandler {
public:
  PropHdlrR23XXaSysDelOffs() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* offset_ = nullptr;
  Property* period_ = nullptr;
  Property* frequency_ = nullptr;
};

// The trigger output's levels: amplitude, high and low level with the current they drive into
// a 50 Ohm termination (or none, for a negative "TERM_RESIST"), and the termination voltage.
class PropHdlrR2398aTriggerLevels : public PropertyHandler {
public:
  PropHdlrR2398aTriggerLevels() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* high_ = nullptr;
  Property* low_ = nullptr;
  Property* termVoltage_ = nullptr;
  Property* termResistance_ = nullptr;
};

// Derives the start/stop condition "STST_COND" from its source and sensitivity, always, even
// with error checks off; refuses the sources that the system's modules cannot arm from.
class PropHdlrR2398aStStCdSrc : public PropertyHandler {
public:
  PropHdlrR2398aStStCdSrc() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* source_ = nullptr;
  Property* sensitivity_ = nullptr;
  Property* condition_ = nullptr;
  Property* clockGenerator_ = nullptr;
  bool otherFamilies_ = false;
  bool hasR2388A_ = false;
};
