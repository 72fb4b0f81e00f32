// bercalls.cpp - the exported calls of bit-error-ratio measurements: used ports, the run mode
// and its limits, and the intervals; each runs its row of the call table
#include "pointfetch.h"
#include "rowfunctions.h"

extern "C" {

RIGAPI_SET_TEXT(qx38655_measBERateUsedPorts)
RIGAPI_GET_TEXT(qx38655_measBERateUsedPorts_Q)
RIGAPI_SET_TEXT(qx38655_measBERateMode)
RIGAPI_GET_TEXT(qx38655_measBERateMode_Q)
RIGAPI_SET_REAL(qx38655_measBERateSglMaxCompBits)
RIGAPI_GET_REAL(qx38655_measBERateSglMaxCompBits_Q)
RIGAPI_SET_TEXT(qx38655_measBERateSglMaxCompBitsMode)
RIGAPI_GET_TEXT(qx38655_measBERateSglMaxCompBitsMode_Q)
RIGAPI_SET_REAL(qx38655_measBERateSglMaxError)
RIGAPI_GET_REAL(qx38655_measBERateSglMaxError_Q)
RIGAPI_SET_TEXT(qx38655_measBERateSglMaxErrorMode)
RIGAPI_GET_TEXT(qx38655_measBERateSglMaxErrorMode_Q)
RIGAPI_SET_REAL(qx38655_measBERateSglMaxTime)
RIGAPI_GET_REAL(qx38655_measBERateSglMaxTime_Q)
RIGAPI_SET_TEXT(qx38655_measBERateSglMaxTimeMode)
RIGAPI_GET_TEXT(qx38655_measBERateSglMaxTimeMode_Q)
RIGAPI_SET_REAL(qx38655_measBERateRepMeasTime)
RIGAPI_GET_REAL(qx38655_measBERateRepMeasTime_Q)
RIGAPI_SET_REAL(qx38655_measBERateRepResyncBER)
RIGAPI_GET_REAL(qx38655_measBERateRepResyncBER_Q)
RIGAPI_SET_TEXT(qx38655_measBERateRepResyncMode)
RIGAPI_GET_TEXT(qx38655_measBERateRepResyncMode_Q)

// The instrument gives an interval's number, elapsed time and resynchronisation flag in this
// order, then its four counts; the caller's arrays take them by meaning.
int32_t qx38655_measBERateData_Q(int32_t session, int32_t measurement, int32_t port, int32_t terminal,
                                 int16_t* pending, int32_t* count, int16_t* resynchronised,
                                 int32_t* interval, double* elapsed, double* compared, double* errors,
                                 double* errorZeros, double* errorOnes) {
  using namespace rigapi;
  return FetchPoints(__func__, session, measurement, port, terminal, pending, count,
                     {7,
                      {Whole(interval), Real(elapsed), Flag(resynchronised), Real(compared), Real(errors),
                       Real(errorZeros), Real(errorOnes)}});
}

}  // extern "C"
