// triggerhandlers.h - the serial tester's trigger output: hardware mode, pattern period and subrate divider
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

#include <vector>

class Property;

// The hardware trigger mode word of divided-clock mode.
inline constexpr unsigned long kLumiDividedClockWord = 3;

// The run/stop request word the handler's trigger output raises: 2 on a generator, 3 on an
// analyzer.
unsigned long LumiTriggerRequestCode(const PropertyHandler& handler, ConditionList& conditions);

// The user's trigger mode as the hardware word: 0 (divided clock) gives 3, 1 (pattern) gives 2,
// or with an alternating pattern 1 or 2 by the alternate-pattern trigger.
class PropHdlrLumiTriggerMode : public PropertyHandler {
public:
  PropHdlrLumiTriggerMode() : PropertyHandler(2) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* alternate_ = nullptr;
  Property* mode_ = nullptr;
  Property* modeOut_ = nullptr;
  Property* alternateTrigger_ = nullptr;
  Property* runStop_ = nullptr;
  unsigned long requestCode_ = 0;
};

// The trigger period is the length of the selected pattern.
class PropHdlrLumiTriggerPeriod : public PropertyHandler {
public:
  PropHdlrLumiTriggerPeriod() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* modeOut_ = nullptr;
  Property* period_ = nullptr;
  Property* memoryLength_ = nullptr;
  Property* patternSelect_ = nullptr;
  Property* runStop_ = nullptr;
  unsigned long requestCode_ = 0;
};

// Checks the subrate divider against the module's list and passes it on in divided-clock mode.
// A generator's list depends on its hardware revision, read at the first validation.
class PropHdlrLumiTriggerSubrateDivider : public PropertyHandler {
public:
  PropHdlrLumiTriggerSubrateDivider() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  ExState ResolveList(ConditionList& conditions);

  Property* modeOut_ = nullptr;
  Property* divider_ = nullptr;
  Property* dividerOut_ = nullptr;
  Property* runStop_ = nullptr;
  Property* revision_ = nullptr;
  std::vector<unsigned long> dividers_;  // empty while a generator's list is pending
  unsigned long requestCode_ = 0;
};
