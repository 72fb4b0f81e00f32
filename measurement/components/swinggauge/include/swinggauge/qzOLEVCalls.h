// qzOLEVCalls.h - the output level functions of the platform C API, as one table that tests can
// replace
#pragma once

#include <cstdint>

#include "qzframework/qzMeasCallTypes.h"

struct QzOlevCalls : QzMeasCallTypes {
  std::int32_t (*create)(std::int32_t session, std::int32_t generator, std::int32_t delayed, double delay,
                         std::int32_t* measurement);
  SetWord usedPorts;
  GetText usedPortsQuery;
  SetReal maxCompBits;
  GetReal maxCompBitsQuery;
  SetReal maxError;
  GetReal maxErrorQuery;
  SetWord maxErrorMode;
  GetText maxErrorModeQuery;
  std::int32_t (*thrStepFixed)(std::int32_t session, std::int32_t measurement, std::int16_t fixed);
  GetFlag thrStepFixedQuery;
  SetReal thrResolution;
  GetReal thrResolutionQuery;
  SetReal thrRangeHigh;
  GetReal thrRangeHighQuery;
  SetReal thrRangeLow;
  GetReal thrRangeLowQuery;
  std::int32_t (*data)(std::int32_t session, std::int32_t measurement, std::int32_t port, std::int32_t terminal,
                       std::int16_t* pending, std::int32_t* count, double* threshold, double* compared,
                       double* errors, double* errorZeros, double* errorOnes, std::int16_t* extrapolated);
};

// The table of the platform library librigapi.
const QzOlevCalls& RigapiOlevCalls();
