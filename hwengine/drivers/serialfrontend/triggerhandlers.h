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

// A handler that derives a setting of the trigger output: it checks always, knows the hardware
// trigger mode and the run/stop request at its pin, and passes what it derives on with the
// request word of its module.
class LumiTriggerOutputHandler : public PropertyHandler {
protected:
  explicit LumiTriggerOutputHandler(int level) : PropertyHandler(level) {}

  // Checks always from now on; finds "S2346_LUMI_TRIGGER_MODE_OUT" and "LUMI_RUN_STOP_REQUEST"
  // (either may be absent) and learns the request word.
  void LinkTriggerOutput(ConditionList& conditions);
  // Overwrites the value and raises the request; both only where the module has them.
  void PassOn(Property* property, unsigned long value) const;
  // Raises the run/stop request where the module has it.
  void RequestRestart() const;

  Property* modeOut_ = nullptr;
  Property* runStop_ = nullptr;
  unsigned long requestCode_ = 0;
};

// The user's trigger mode as the hardware word: 0 (divided clock) gives 3, 1 (pattern) gives 2,
// or with an alternating pattern 1 or 2 by the alternate-pattern trigger.
class PropHdlrLumiTriggerMode : public LumiTriggerOutputHandler {
public:
  PropHdlrLumiTriggerMode() : LumiTriggerOutputHandler(2) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* alternate_ = nullptr;
  Property* mode_ = nullptr;
  Property* alternateTrigger_ = nullptr;
};

// The trigger period is the length of the selected pattern.
class PropHdlrLumiTriggerPeriod : public LumiTriggerOutputHandler {
public:
  PropHdlrLumiTriggerPeriod() : LumiTriggerOutputHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* period_ = nullptr;
  Property* memoryLength_ = nullptr;
  Property* patternSelect_ = nullptr;
};

// Checks the subrate divider against the module's list and passes it on in divided-clock mode.
// A generator's list depends on its hardware revision, read at the first validation.
class PropHdlrLumiTriggerSubrateDivider : public LumiTriggerOutputHandler {
public:
  PropHdlrLumiTriggerSubrateDivider() : LumiTriggerOutputHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  ExState ResolveList(ConditionList& conditions);

  Property* divider_ = nullptr;
  Property* dividerOut_ = nullptr;
  Property* revision_ = nullptr;
  std::vector<unsigned long> dividers_;  // empty while a generator's list is pending
};
