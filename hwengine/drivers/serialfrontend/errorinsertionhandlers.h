// errorinsertionhandlers.h - the serial tester generator's error insertion: mode, source, single errors and rate
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// Turns the insertion mode and source into the hardware mode word, and a single-error command
// (mode 2) into the module command "INSERT_ERROR_ONCE", leaving the mode as it was.
class PropHdlrLumiErrorInsertionMode : public PropertyHandler {
public:
  PropHdlrLumiErrorInsertionMode() : PropertyHandler(1) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* mode_ = nullptr;
  Property* source_ = nullptr;
  Property* modeOut_ = nullptr;
  Property* runStop_ = nullptr;
  Property* userCommand_ = nullptr;
  Property* extendedErrors_ = nullptr;
};

// Snaps the insertion rate to its decade, one error in 10^k bits, and passes the decade's code.
class PropHdlrLumiErrorInsertionRate : public PropertyHandler {
public:
  PropHdlrLumiErrorInsertionRate() : PropertyHandler(1) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  struct Decade {
    unsigned long code;
    float rate;
  };
  // The decade of a rate: code 1 (0.1) to 12 (1e-12).
  static Decade DecadeOf(float rate);

private:
  Property* rate_ = nullptr;
  Property* rateOut_ = nullptr;
  Property* runStop_ = nullptr;
};
