// femaskcalls.cpp - the exported calls of fast eye-mask measurements: used ports, limits, the
// mask's points and the measured points; each runs its row of the call table
#include "pointfetch.h"
#include "rowfunctions.h"

extern "C" {

RIGAPI_SET_TEXT(qx38655_measFastEyeMaskUsedPorts)
RIGAPI_GET_TEXT(qx38655_measFastEyeMaskUsedPorts_Q)
RIGAPI_SET_REAL(qx38655_measFastEyeMaskMaxCompBits)
RIGAPI_GET_REAL(qx38655_measFastEyeMaskMaxCompBits_Q)
RIGAPI_SET_REAL(qx38655_measFastEyeMaskMaxError)
RIGAPI_GET_REAL(qx38655_measFastEyeMaskMaxError_Q)
RIGAPI_SET_TEXT(qx38655_measFastEyeMaskMaxErrorMode)
RIGAPI_GET_TEXT(qx38655_measFastEyeMaskMaxErrorMode_Q)
RIGAPI_SET_TEXT(qx38655_measFastEyeMaskTimeResoType)
RIGAPI_GET_TEXT(qx38655_measFastEyeMaskTimeResoType_Q)
RIGAPI_SET_TEXT(qx38655_measFastEyeMaskThresInpType)
RIGAPI_GET_TEXT(qx38655_measFastEyeMaskThresInpType_Q)
RIGAPI_GET_FLAG(qx38655_measFastEyeMaskTimeDispAbs_Q)
RIGAPI_SET_WHOLE(qx38655_measFastEyeMaskNumberOfPoints)
RIGAPI_GET_WHOLE(qx38655_measFastEyeMaskNumberOfPoints_Q)

int32_t qx38655_measFastEyeMaskPoint(int32_t session, int32_t measurement, int32_t point, double delay,
                                     double threshold) {
  return rigapi::RunRow(__func__, session, {measurement, point, delay, threshold});
}

// The answer is the delay and the threshold; neither is written unless both are numbers.
int32_t qx38655_measFastEyeMaskPoint_Q(int32_t session, int32_t measurement, int32_t point, double* delay,
                                       double* threshold) {
  using namespace rigapi;
  int32_t pairs = 0;
  return FetchRecords(__func__, session, {measurement, point}, 1, 1, {2, {Real(delay), Real(threshold)}}, pairs);
}

// Per point: delay, threshold, compared bits, erroneous bits, zeros and ones, the extrapolated
// flag, the relative delay, the second threshold and the point's type.
int32_t qx38655_measFastEyeMaskData_Q(int32_t session, int32_t measurement, int32_t port,
                                      int32_t terminal, int16_t* pending, int32_t* count,
                                      double* delay, double* threshold, double* compared,
                                      double* errors, double* errorZeros, double* errorOnes,
                                      int16_t* extrapolated, double* relativeDelay,
                                      double* secondThreshold, int32_t* pointType) {
  using namespace rigapi;
  return FetchPoints(__func__, session, measurement, port, terminal, pending, count,
                     {10,
                      {Real(delay), Real(threshold), Real(compared), Real(errors), Real(errorZeros),
                       Real(errorOnes), Flag(extrapolated), Real(relativeDelay), Real(secondThreshold),
                       Whole(pointType)}});
}

}  // extern "C"
