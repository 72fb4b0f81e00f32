// outputlevelhandler.h - base of the handlers that check a generator output's levels and termination
#pragma once

#include <initializer_list>

#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// The six rows every generator output's level check reads: the levels, the termination
// voltage, the single-ended and differential termination and the termination configuration.
// A subclass links them with its own rows and checks them in Validate:
//   ExState Link(ConditionList& c) override { return LinkOutputRows({{"CAC_MODE", &cacMode_}}, c); }
class OutputLevelHandler : public PropertyHandler {
public:
  OutputLevelHandler() : PropertyHandler(0) {}

protected:
  // The six rows among the handler's own anchors, in that order, then `more`; the first one
  // missing ends the lookup with its start-up error.
  ExState LinkOutputRows(std::initializer_list<PropertySlot> more, ConditionList& conditions);

  Property* high_ = nullptr;         // HIL
  Property* low_ = nullptr;          // LOL
  Property* termVoltage_ = nullptr;  // TERM_VOLT
  Property* termResist_ = nullptr;   // TERM_RESIST
  Property* diffResist_ = nullptr;   // DIFF_RESIST
  Property* termConfig_ = nullptr;   // TERM_CONFIG
};
