// rigapidutcalls.cpp - the tables of the platform library's output timing functions
#include "qzframework/qzRecordPlugNPlay.h"
#include "rigapi/qx38655.h"
#include "skewgauge/qzDUTCalls.h"

// Fills two tables with the platform library's functions, so that the binding calls through
// pointers and the tables can be replaced by others of the same type. Both are filled by position,
// so the order must follow the members of the table types.
const QzDutCalls& RigapiDutCalls() {
  // Built once, on the first call, and valid until the program ends, so callers may keep the
  // reference.
  static const QzDutCalls calls = {
      {},
      qx38655_measOutputTimingMaxCompBits,
      qx38655_measOutputTimingMaxCompBits_Q,
      qx38655_measOutputTimingMaxError,
      qx38655_measOutputTimingMaxError_Q,
      qx38655_measOutputTimingResolution,
      qx38655_measOutputTimingResolution_Q,
      qx38655_measOutputTimingResolutionType,
      qx38655_measOutputTimingResoType_Q,
      qx38655_measOutputTimingDisplayedAbs_Q,
      qx38655_measOutputTimingStepFixed,
      qx38655_measOutputTimingStepFixed_Q,
      qx38655_measOutputTimingMaxErrorMode,
      qx38655_measOutputTimingMaxErrorMode_Q,
  };
  return calls;
}

const QzRecordMeasCalls& RigapiDutRecordCalls() {
  // Each function is followed by its own name as text; keep the pairs together, or a name would
  // stand for another function.
  static const QzRecordMeasCalls calls = {
      qx38655_measCreateOutputTiming_Q, "qx38655_measCreateOutputTiming_Q",
      qx38655_measOutputTimingUsedPorts, "qx38655_measOutputTimingUsedPorts",
      qx38655_measOutputTimingUsedPorts_Q, "qx38655_measOutputTimingUsedPorts_Q",
      qx38655_measOutputTimingData_Q, "qx38655_measOutputTimingData_Q",
  };
  return calls;
}
