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

// The properties a trigger output handler derives from: the one it derives (the subject, at
// the pin unless `subjectAtPin` is false; null for none), up to two inputs at the pin, and which
// of the first input, the hardware trigger mode and the second input the subject is anchored
// with, so that a change of any of them runs the handler.
struct LumiTriggerInputs {
  const char* subject = nullptr;
  const char* first = nullptr;
  const char* second = nullptr;
  bool subjectAtPin = true;
  bool pairFirst = false;
  bool pairModeOut = false;
  bool pairSecond = false;
};

// A handler that derives a setting of the trigger output: it checks always, knows the hardware
// trigger mode and the run/stop request at its pin, and passes what it derives on with the
// request word of its module.
class LumiTriggerOutputHandler : public PropertyHandler {
public:
  // Links the trigger output and finds the subject and the inputs (any may be absent).
  ExState Link(ConditionList& conditions) override;

protected:
  explicit LumiTriggerOutputHandler(int level, LumiTriggerInputs inputs = {})
      : PropertyHandler(level), inputs_(inputs) {}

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
  Property* subject_ = nullptr;
  Property* first_ = nullptr;
  Property* second_ = nullptr;

private:
  LumiTriggerInputs inputs_;
};

// The user's trigger mode (the subject) as the hardware word: 0 (divided clock) gives 3, 1
// (pattern) gives 2, or with an alternating pattern (the first input) 1 or 2 by the
// alternate-pattern trigger (the second).
class PropHdlrLumiTriggerMode : public LumiTriggerOutputHandler {
public:
  PropHdlrLumiTriggerMode()
      : LumiTriggerOutputHandler(2, {.subject = "S2346_LUMI_TRIGGER_MODE",
                                     .first = "LUMI_PATTERN_ALTERNATE_FLAG",
                                     .second = "LUMI_TRIGGER_APATTERN",
                                     .pairSecond = true}) {}
  ExState Validate(ConditionList& conditions) override;
};

// The trigger period (the subject) is the length of the selected pattern (the second input),
// for a memory pattern its memory length (the first).
class PropHdlrLumiTriggerPeriod : public LumiTriggerOutputHandler {
public:
  PropHdlrLumiTriggerPeriod()
      : LumiTriggerOutputHandler(0, {.subject = "S2346_LUMI_TRIGGER_PERIOD",
                                     .first = "LUMI_PATTERN_MEMORY_LENGTH",
                                     .second = "LUMI_PATTERN_SELECT",
                                     .pairFirst = true,
                                     .pairModeOut = true,
                                     .pairSecond = true}) {}
  ExState Validate(ConditionList& conditions) override;
};

// Checks the subrate divider (the subject) against the module's list and passes it on in
// divided-clock mode (to the first input). A generator's list depends on its hardware
// revision, read at the first validation.
class PropHdlrLumiTriggerSubrateDivider : public LumiTriggerOutputHandler {
public:
  PropHdlrLumiTriggerSubrateDivider()
      : LumiTriggerOutputHandler(0, {.subject = "S2346_LUMI_TRIGGER_DIVIDER",
                                     .first = "S2346_LUMI_TRIGGER_DIVIDER_OUT",
                                     .subjectAtPin = false,
                                     .pairModeOut = true}) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  ExState ResolveList(ConditionList& conditions);

  Property* revision_ = nullptr;
  std::vector<unsigned long> dividers_;  // empty while a generator's list is pending
};
