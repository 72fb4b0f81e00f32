// rigapisjcalls.cpp - the table of the platform library's spectral-jitter functions
#include "rigapi/qx38655.h"
#include "wobblegauge/qzSJCalls.h"

const QzSJCalls& RigapiSJCalls() {
  static const QzSJCalls calls = {
      {},
      qx38655_measCreateSJ_Q,
      qx38655_measSJUsedPorts,
      qx38655_measSJUsedPorts_Q,
      qx38655_measSJDelayOffset,
      qx38655_measSJDelayOffset_Q,
      qx38655_measSJAcquisitionDepth,
      qx38655_measSJAcquisitionDepth_Q,
      qx38655_measSJFFTWindowList_Q,
      qx38655_measSJFFTWindow,
      qx38655_measSJFFTWindow_Q,
      qx38655_measSJFrequencyResolution_Q,
      qx38655_measSJMinimumPower_Q,
      qx38655_measSJMaximumPower_Q,
      qx38655_measSJTotalPower_Q,
      qx38655_measSJBER_Q,
      qx38655_measSJValue_Q,
      qx38655_measSJDominantFrequencies_Q,
      qx38655_measDataAvailable_Q,
  };
  return calls;
}
