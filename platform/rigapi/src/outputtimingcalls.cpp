// outputtimingcalls.cpp - the exported calls of output-timing measurements: used ports, limits,
// the timing resolution and the points; each runs its row of the call table
#include "pointfetch.h"
#include "rowfunctions.h"

extern "C" {

RIGAPI_SET_TEXT(qx38655_measOutputTimingUsedPorts)
RIGAPI_GET_TEXT(qx38655_measOutputTimingUsedPorts_Q)
RIGAPI_SET_REAL(qx38655_measOutputTimingMaxCompBits)
RIGAPI_GET_REAL(qx38655_measOutputTimingMaxCompBits_Q)
RIGAPI_SET_REAL(qx38655_measOutputTimingMaxError)
RIGAPI_GET_REAL(qx38655_measOutputTimingMaxError_Q)
RIGAPI_SET_TEXT(qx38655_measOutputTimingMaxErrorMode)
RIGAPI_GET_TEXT(qx38655_measOutputTimingMaxErrorMode_Q)
RIGAPI_SET_REAL(qx38655_measOutputTimingResolution)
RIGAPI_GET_REAL(qx38655_measOutputTimingResolution_Q)
RIGAPI_SET_TEXT(qx38655_measOutputTimingResolutionType)
RIGAPI_GET_TEXT(qx38655_measOutputTimingResoType_Q)
RIGAPI_GET_FLAG(qx38655_measOutputTimingDisplayedAbs_Q)
RIGAPI_SET_SWITCH(qx38655_measOutputTimingStepFixed)
RIGAPI_GET_FLAG(qx38655_measOutputTimingStepFixed_Q)

int32_t qx38655_measOutputTimingData_Q(int32_t session, int32_t measurement, int32_t port,
                                       int32_t terminal, int16_t* pending, int32_t* count,
                                       double* delay, double* compared, double* errors,
                                       double* errorZeros, double* errorOnes, int16_t* extrapolated) {
  using namespace rigapi;
  return FetchPoints(__func__, session, measurement, port, terminal, pending, count,
                     {6,
                      {Real(delay), Real(compared), Real(errors), Real(errorZeros), Real(errorOnes),
                       Flag(extrapolated)}});
}

}  // extern "C"
