// cyclestep.h - a step that runs inside every measurement cycle of the analyzer
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;

// A step that runs inside every measurement cycle, under the firmware access and measurement
// mutexes, after the momentary values: the eye alignment and the error location plug in here.
class LumiCycleStep {
public:
  struct Context {
    const DataParcel& status;  // this cycle's analyzer status record
    bool clockLoss;
    bool dataLoss;
    bool& alignmentRunning;    // set by the alignment while it runs
    int& restart;              // set to start a new period in the next cycle
  };
  virtual ~LumiCycleStep() = default;
  virtual ExState CycleStep(Context& context, ConditionList& conditions) = 0;
};
