// receivedelay.h - the receive delay of one or two analyzer front ends as hardware delays
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// Keeps "REC_DEL_VALUE" (seconds) and its parts "REC_DEL_CYCLES" (channel periods) and
// "REC_DEL_TIME" consistent, checks the delay against the front end's range and, for a front
// end of two connectors, the difference of their delays, and sets the hardware delay of each
// from offset, cable deskew, extra delay and delay.
class PropHdlrR2322aRecDelay : public PropertyHandler {
public:
  PropHdlrR2322aRecDelay() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  // The properties of one connector's delay.
  struct DelayRecord {
    Property* value = nullptr;     // REC_DEL_VALUE
    Property* time = nullptr;      // REC_DEL_TIME
    Property* cycles = nullptr;    // REC_DEL_CYCLES
    Property* deskew = nullptr;    // DESKEW_CABLE
    Property* hardware = nullptr;  // DEL1 or DEL2, by MAIN_DELAY
    Property* terminal = nullptr;  // TERMINAL
    Property* store = nullptr;     // DELAY1 or DELAY2, where the group has them
  };

private:
  ExState LinkRecord(int pinNumber, DelayRecord& record, ConditionList& conditions);
  // The record's delay after keeping its parts consistent.
  double ConsistentDelay(const DelayRecord& record) const;
  // The longest delay the front end takes.
  double LongestDelay(double offset, double extra) const;

  DelayRecord records_[2];
  int recordCount_ = 0;
  Property* period_ = nullptr;
  Property* frequency_ = nullptr;
  Property* systemMux_ = nullptr;
  Property* factor_ = nullptr;  // GAMUX
  Property* delayOffset_ = nullptr;
  Property* product_ = nullptr;
  Property* actualDelay_ = nullptr;
  Property* masterPeriod_ = nullptr;
  Property* extraDelay_ = nullptr;
};
