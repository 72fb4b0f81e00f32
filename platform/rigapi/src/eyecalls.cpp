// eyecalls.cpp - the exported calls of eye-diagram measurements: used ports, limits, the timing
// and threshold scan, and the points; each runs its row of the call table
#include "pointfetch.h"
#include "rowfunctions.h"

extern "C" {

RIGAPI_SET_TEXT(qx38655_measEyeDiagramUsedPorts)
RIGAPI_GET_TEXT(qx38655_measEyeDiagramUsedPorts_Q)
RIGAPI_SET_REAL(qx38655_measEyeDiagramMaxCompBits)
RIGAPI_GET_REAL(qx38655_measEyeDiagramMaxCompBits_Q)
RIGAPI_SET_REAL(qx38655_measEyeDiagramMaxError)
RIGAPI_GET_REAL(qx38655_measEyeDiagramMaxError_Q)
RIGAPI_SET_TEXT(qx38655_measEyeDiagramMaxErrorMode)
RIGAPI_GET_TEXT(qx38655_measEyeDiagramMaxErrorMode_Q)
RIGAPI_SET_REAL(qx38655_measEyeDiagramTimeResolution)
RIGAPI_GET_REAL(qx38655_measEyeDiagramTimeResolution_Q)
RIGAPI_SET_TEXT(qx38655_measEyeDiagramTimeResoType)
RIGAPI_GET_TEXT(qx38655_measEyeDiagramTimeResoType_Q)
RIGAPI_GET_FLAG(qx38655_measEyeDiagramTimeDispAbs_Q)
RIGAPI_SET_SWITCH(qx38655_measEyeDiagramTimeStepFixed)
RIGAPI_GET_FLAG(qx38655_measEyeDiagramTimeStepFixed_Q)
RIGAPI_SET_REAL(qx38655_measEyeDiagramThrResolution)
RIGAPI_GET_REAL(qx38655_measEyeDiagramThrResolution_Q)
RIGAPI_SET_REAL(qx38655_measEyeDiagramThrRangeLow)
RIGAPI_GET_REAL(qx38655_measEyeDiagramThrRangeLow_Q)
RIGAPI_SET_REAL(qx38655_measEyeDiagramThrRangeHigh)
RIGAPI_GET_REAL(qx38655_measEyeDiagramThrRangeHigh_Q)

int32_t qx38655_measEyeDiagramPossible_Q(int32_t session, int32_t measurement, int32_t port,
                                         int32_t terminal, int16_t* possible) {
  return rigapi::RunRow(__func__, session, {measurement, port, terminal}, rigapi::FlagOutput(possible));
}

// Per point: delay, threshold, compared bits, erroneous bits, zeros and ones, extrapolated.
int32_t qx38655_measEyeDiagramData_Q(int32_t session, int32_t measurement, int32_t port,
                                     int32_t terminal, int16_t* pending, int32_t* count,
                                     double* first, double* second, double* third, double* fourth,
                                     double* fifth, double* sixth, int16_t* extrapolated) {
  using namespace rigapi;
  return FetchPoints(__func__, session, measurement, port, terminal, pending, count,
                     {7,
                      {Real(first), Real(second), Real(third), Real(fourth), Real(fifth), Real(sixth),
                       Flag(extrapolated)}});
}

}  // extern "C"
