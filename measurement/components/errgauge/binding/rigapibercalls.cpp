// rigapibercalls.cpp - the table of the platform library's bit-error-ratio functions
#include "errgauge/qzBERCalls.h"
#include "rigapi/qx38655.h"

const QzBerCalls& RigapiBerCalls() {
  static const QzBerCalls calls = {
      {},
      qx38655_measCreateBERate_Q,
      qx38655_measBERateUsedPorts,
      qx38655_measBERateUsedPorts_Q,
      qx38655_measBERateMode,
      qx38655_measBERateMode_Q,
      qx38655_measBERateSglMaxCompBits,
      qx38655_measBERateSglMaxCompBits_Q,
      qx38655_measBERateSglMaxCompBitsMode,
      qx38655_measBERateSglMaxCompBitsMode_Q,
      qx38655_measBERateSglMaxError,
      qx38655_measBERateSglMaxError_Q,
      qx38655_measBERateSglMaxErrorMode,
      qx38655_measBERateSglMaxErrorMode_Q,
      qx38655_measBERateSglMaxTime,
      qx38655_measBERateSglMaxTime_Q,
      qx38655_measBERateSglMaxTimeMode,
      qx38655_measBERateSglMaxTimeMode_Q,
      qx38655_measBERateRepMeasTime,
      qx38655_measBERateRepMeasTime_Q,
      qx38655_measBERateRepResyncBER,
      qx38655_measBERateRepResyncBER_Q,
      qx38655_measBERateRepResyncMode,
      qx38655_measBERateRepResyncMode_Q,
      qx38655_measBERateData_Q,
  };
  return calls;
}
