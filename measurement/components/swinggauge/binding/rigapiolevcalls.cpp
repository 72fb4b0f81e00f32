// rigapiolevcalls.cpp - the table of the platform library's output level functions
#include "rigapi/qx38655.h"
#include "swinggauge/qzOLEVCalls.h"

// Gathers the platform library's output level functions into one table, so that CqzOLEVPlugNPlay
// calls through pointers it is given. The table is built on the first call, and later calls return
// the same object.
const QzOlevCalls& RigapiOlevCalls() {
  // The entries fill QzOlevCalls by position and must keep its member order; two swapped entries
  // of the same signature would still compile.
  static const QzOlevCalls calls = {
      {},
      qx38655_measCreateOutputLevel_Q,
      qx38655_measOutputLevelUsedPorts,
      qx38655_measOutputLevelUsedPorts_Q,
      qx38655_measOutputLevelMaxCompBits,
      qx38655_measOutputLevelMaxCompBits_Q,
      qx38655_measOutputLevelMaxError,
      qx38655_measOutputLevelMaxError_Q,
      qx38655_measOutputLevelMaxErrorMode,
      qx38655_measOutputLevelMaxErrorMode_Q,
      qx38655_measOutputLevelThrStepFixed,
      qx38655_measOutputLevelThrStepFixed_Q,
      qx38655_measOutputLevelThrResolution,
      qx38655_measOutputLevelThrResolution_Q,
      qx38655_measOutputLevelThrRangeHigh,
      qx38655_measOutputLevelThrRangeHigh_Q,
      qx38655_measOutputLevelThrRangeLow,
      qx38655_measOutputLevelThrRangeLow_Q,
      qx38655_measOutputLevelData_Q,
  };
  return calls;
}
