// rigapifemcalls.cpp - the table of the platform library's fast eye-mask functions
#include "rigapi/qx38655.h"
#include "stencilgauge/qzFEMCalls.h"

const QzFemCalls& RigapiFemCalls() {
  static const QzFemCalls calls = {
      {},
      qx38655_measCreateFastEyeMask_Q,
      qx38655_measFastEyeMaskUsedPorts,
      qx38655_measFastEyeMaskUsedPorts_Q,
      qx38655_measFastEyeMaskMaxCompBits,
      qx38655_measFastEyeMaskMaxCompBits_Q,
      qx38655_measFastEyeMaskMaxError,
      qx38655_measFastEyeMaskMaxError_Q,
      qx38655_measFastEyeMaskMaxErrorMode,
      qx38655_measFastEyeMaskMaxErrorMode_Q,
      qx38655_measFastEyeMaskTimeResoType,
      qx38655_measFastEyeMaskTimeResoType_Q,
      qx38655_measFastEyeMaskThresInpType,
      qx38655_measFastEyeMaskThresInpType_Q,
      qx38655_measFastEyeMaskTimeDispAbs_Q,
      qx38655_measFastEyeMaskNumberOfPoints,
      qx38655_measFastEyeMaskNumberOfPoints_Q,
      qx38655_measFastEyeMaskPoint,
      qx38655_measFastEyeMaskPoint_Q,
      qx38655_measFastEyeMaskData_Q,
  };
  return calls;
}
