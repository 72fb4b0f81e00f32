// rigapieyecalls.cpp - the table of the platform library's eye-diagram functions
#include "irisgauge/qzEyeCalls.h"

#include "rigapi/qx38655.h"

// Hands out the one table that ties the eye calls to the platform library's functions, so that
// CqzEYEPlugNPlay reaches them through pointers.
const QzEyeCalls& RigapiEyeCalls() {
  // The entries are matched by position and must follow the member order of QzEyeCalls; swapping
  // two functions of the same signature would still compile. The table is built on the first call
  // and lives until the program ends, so references to it stay valid.
  static const QzEyeCalls calls = {
      {},
      qx38655_measCreateEyeDiagram_Q,
      qx38655_measEyeDiagramUsedPorts,
      qx38655_measEyeDiagramUsedPorts_Q,
      qx38655_measEyeDiagramData_Q,
      qx38655_measEyeDiagramPossible_Q,
      qx38655_measEyeDiagramMaxCompBits,
      qx38655_measEyeDiagramMaxCompBits_Q,
      qx38655_measEyeDiagramMaxError,
      qx38655_measEyeDiagramMaxError_Q,
      qx38655_measEyeDiagramMaxErrorMode,
      qx38655_measEyeDiagramMaxErrorMode_Q,
      qx38655_measEyeDiagramTimeResolution,
      qx38655_measEyeDiagramTimeResolution_Q,
      qx38655_measEyeDiagramTimeResoType,
      qx38655_measEyeDiagramTimeResoType_Q,
      qx38655_measEyeDiagramTimeDispAbs_Q,
      qx38655_measEyeDiagramTimeStepFixed,
      qx38655_measEyeDiagramTimeStepFixed_Q,
      qx38655_measEyeDiagramThrResolution,
      qx38655_measEyeDiagramThrResolution_Q,
      qx38655_measEyeDiagramThrRangeLow,
      qx38655_measEyeDiagramThrRangeLow_Q,
      qx38655_measEyeDiagramThrRangeHigh,
      qx38655_measEyeDiagramThrRangeHigh_Q,
  };
  return calls;
}
