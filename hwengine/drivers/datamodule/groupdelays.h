// groupdelays.h - the two group delays of the R2396A and R2318A data-module groups
#pragma once

#include "basetypes/dataitem.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/objectmodel/repeatingdriver.h"

class Property;

// Writes the group delays of one pin: the delay mode (register 32) when it changed, then in
// normal mode "DELAY1" and "DELAY2" (registers 225, 226), in delay-and-count mode the analog
// delays and counts (227, 229, 228, 230). A new mode writes every delay of that mode, otherwise
// only the changed ones go.
class HwDrvR2308aDelays : public RepeatingDriver<HardwareDriver> {
public:
  ExState Link(ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  enum Row { kMode, kAnaDelay1, kCtdDelay1, kAnaDelay2, kCtdDelay2, kDelay1, kDelay2, kRows };
  Property* rows_[kRows] = {};
  DataItem pinNumber_;
};

// Checks "DELAY1" and "DELAY2" against -30 ns to 6.2 us.
class PropHdlrR2308aDelay : public PropertyHandler {
public:
  PropHdlrR2308aDelay() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* delays_[2] = {};
};

// Checks the analog delays against -0.5 ns to 3.5 ns and the delay counts against 2046.
class PropHdlrR2308aAnaDel : public PropertyHandler {
public:
  PropHdlrR2308aAnaDel() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* anaDelays_[2] = {};
  Property* counts_[2] = {};
};
