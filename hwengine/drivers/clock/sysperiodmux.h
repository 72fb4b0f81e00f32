// sysperiodmux.h - the central clock module's period handler: the whole divider
// chain
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class ConditionListLoader;

// Turns the requested period or frequency, multiplexer, trigger multiplexer,
// trigger source, clock generation and external multiplier and divider into the
// clock module's divider chain, checked against the limits of the system's
// modules; the results are overwritten into the derived properties so that
// their drivers carry them to the module.
class PropHdlrR2398aSysPeriodMux : public PropertyHandler {
public:
  PropHdlrR2398aSysPeriodMux() : PropertyHandler(2) {}
  ExState Link(ConditionList &conditions) override;
  ExState Validate(ConditionList &conditions) override;

private:
  ExState RangeError(ConditionList &conditions, double period, double upper,
                     double lower, bool frequencyMode) const;
  ExState ExternalClock(ConditionList &conditions, double period,
                        double baseClock, unsigned long frqDivider,
                        unsigned long sysDivider, bool checksOn);
  void WriteGlobalClockDivider(double period, double masterPeriod);
  bool FastClockOnly() const;

  Property *period_ = nullptr;
  Property *frequency_ = nullptr;
  Property *mux_ = nullptr;
  Property *trigMux_ = nullptr;
  Property *trigSource_ = nullptr;
  Property *masterPeriod_ = nullptr;
  Property *masterDivider_ = nullptr;
  Property *seqDivider_ = nullptr;
  Property *sysDivider_ = nullptr;
  Property *globalDivider_ = nullptr;
  Property *masterIntPart_ = nullptr;
  Property *masterFracPart_ = nullptr;
  Property *trigDivider_ = nullptr;
  Property *trigDelay_ = nullptr;
  Property *trigOutSource_ = nullptr;
  Property *product_ = nullptr;
  Property *extMult_ = nullptr;
  Property *extDiv_ = nullptr;
  Property *clockGen_ = nullptr;
  Property *frqDivider_ = nullptr;
  Property *segResMode_ = nullptr;
  Property *extMultDer_ = nullptr;
  Property *extDivDer_ = nullptr;
  Property *extPerDer_ = nullptr;
};
