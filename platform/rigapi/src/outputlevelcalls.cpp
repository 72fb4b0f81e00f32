// outputlevelcalls.cpp - the exported calls of output-level measurements: used ports, limits,
// the threshold scan and the points; each runs its row of the call table
#include "pointfetch.h"
#include "rowfunctions.h"

extern "C" {

RIGAPI_SET_TEXT(qx38655_measOutputLevelUsedPorts)
RIGAPI_GET_TEXT(qx38655_measOutputLevelUsedPorts_Q)
RIGAPI_SET_REAL(qx38655_measOutputLevelMaxCompBits)
RIGAPI_GET_REAL(qx38655_measOutputLevelMaxCompBits_Q)
RIGAPI_SET_REAL(qx38655_measOutputLevelMaxError)
RIGAPI_GET_REAL(qx38655_measOutputLevelMaxError_Q)
RIGAPI_SET_TEXT(qx38655_measOutputLevelMaxErrorMode)
RIGAPI_GET_TEXT(qx38655_measOutputLevelMaxErrorMode_Q)
RIGAPI_SET_SWITCH(qx38655_measOutputLevelThrStepFixed)
RIGAPI_GET_FLAG(qx38655_measOutputLevelThrStepFixed_Q)
RIGAPI_SET_REAL(qx38655_measOutputLevelThrResolution)
RIGAPI_GET_REAL(qx38655_measOutputLevelThrResolution_Q)
RIGAPI_SET_REAL(qx38655_measOutputLevelThrRangeHigh)
RIGAPI_GET_REAL(qx38655_measOutputLevelThrRangeHigh_Q)
RIGAPI_SET_REAL(qx38655_measOutputLevelThrRangeLow)
RIGAPI_GET_REAL(qx38655_measOutputLevelThrRangeLow_Q)

int32_t qx38655_measOutputLevelData_Q(int32_t session, int32_t measurement, int32_t port,
                                      int32_t terminal, int16_t* pending, int32_t* count,
                                      double* threshold, double* compared, double* errors,
                                      double* errorZeros, double* errorOnes, int16_t* extrapolated) {
  using namespace rigapi;
  return FetchPoints(__func__, session, measurement, port, terminal, pending, count,
                     {6,
                      {Real(threshold), Real(compared), Real(errors), Real(errorZeros), Real(errorOnes),
                       Flag(extrapolated)}});
}

}  // extern "C"
