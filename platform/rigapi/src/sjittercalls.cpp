// sjittercalls.cpp - the exported calls of spectral-jitter measurements: used ports, the
// acquisition, and per terminal its spectrum, dominant frequencies and power figures
#include <string>

#include "blockanswer.h"
#include "pointfetch.h"
#include "rigapi/qx38655.h"
#include "rowcall.h"
#include "rowfunctions.h"

extern "C" {

RIGAPI_SET_TEXT(qx38655_measSJUsedPorts)
RIGAPI_GET_TEXT(qx38655_measSJUsedPorts_Q)
RIGAPI_SET_REAL(qx38655_measSJDelayOffset)
RIGAPI_GET_REAL(qx38655_measSJDelayOffset_Q)
RIGAPI_SET_WHOLE(qx38655_measSJAcquisitionDepth)
RIGAPI_GET_WHOLE(qx38655_measSJAcquisitionDepth_Q)
RIGAPI_GET_TEXT(qx38655_measSJFFTWindowList_Q)
RIGAPI_SET_TEXT(qx38655_measSJFFTWindow)
RIGAPI_GET_TEXT(qx38655_measSJFFTWindow_Q)
RIGAPI_GET_TERMINAL_REAL(qx38655_measSJFrequencyResolution_Q)
RIGAPI_GET_TERMINAL_REAL(qx38655_measSJMinimumPower_Q)
RIGAPI_GET_TERMINAL_REAL(qx38655_measSJMaximumPower_Q)
RIGAPI_GET_TERMINAL_REAL(qx38655_measSJTotalPower_Q)
RIGAPI_GET_TERMINAL_REAL(qx38655_measSJBER_Q)

// Exactly count powers from the first, fetched as one block of floats rather than as text
// (a spectrum holds up to 16 M values); none is written unless all came.
int32_t qx38655_measSJValue_Q(int32_t session, int32_t measurement, int32_t port, int32_t terminal,
                              int32_t first, int32_t count, float* powers) {
  using namespace rigapi;
  if (powers == nullptr || first < 0 || count <= 0) return QX38655_INVALID_ARGUMENT;
  std::string answer;
  const int32_t status = RunRowAnswer(__func__, session, {measurement, port, terminal, first, count}, answer);
  if (status != 0) return status;
  return ReadFloatBlock(answer, count, powers) ? QX38655_SUCCESS : QX38655_UNEXPECTED_ANSWER;
}

// At most *count frequencies with their powers, strongest first; *count becomes the number
// delivered.
int32_t qx38655_measSJDominantFrequencies_Q(int32_t session, int32_t measurement, int32_t port,
                                            int32_t terminal, int32_t* count, double* frequencies,
                                            double* powers) {
  using namespace rigapi;
  if (count == nullptr || *count <= 0 || frequencies == nullptr || powers == nullptr)
    return QX38655_INVALID_ARGUMENT;
  return FetchRecords(__func__, session, {measurement, port, terminal, *count}, 0, *count,
                      {2, {Real(frequencies), Real(powers)}}, *count);
}

}  // extern "C"
