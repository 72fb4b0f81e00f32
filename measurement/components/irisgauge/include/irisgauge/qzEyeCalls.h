// qzEyeCalls.h - the eye-diagram functions of the platform C API, as one table that tests can
// replace
#pragma once

#include <cstdint>

#include "qzframework/qzMeasCallTypes.h"

struct QzEyeCalls : QzMeasCallTypes {
  std::int32_t (*create)(std::int32_t session, std::int32_t generator, std::int32_t delayed, double delay,
                         std::int32_t* measurement);
  SetWord usedPorts;
  GetText usedPortsQuery;
  std::int32_t (*data)(std::int32_t session, std::int32_t measurement, std::int32_t port, std::int32_t terminal,
                       std::int16_t* pending, std::int32_t* count, double* first, double* second, double* third,
                       double* fourth, double* fifth, double* sixth, std::int16_t* extrapolated);
  std::int32_t (*possible)(std::int32_t session, std::int32_t measurement, std::int32_t port, std::int32_t terminal,
                           std::int16_t* possible);
  SetReal maxCompBits;
  GetReal maxCompBitsQuery;
  SetReal maxError;
  GetReal maxErrorQuery;
  SetWord maxErrorMode;
  GetText maxErrorModeQuery;
  SetReal timeResolution;
  GetReal timeResolutionQuery;
  SetWord timeResoType;
  GetText timeResoTypeQuery;
  GetFlag timeDispAbsQuery;
  std::int32_t (*timeStepFixed)(std::int32_t session, std::int32_t measurement, std::int16_t fixed);
  GetFlag timeStepFixedQuery;
  SetReal thrResolution;
  GetReal thrResolutionQuery;
  SetReal thrRangeLow;
  GetReal thrRangeLowQuery;
  SetReal thrRangeHigh;
  GetReal thrRangeHighQuery;
};

// The table of the platform library librigapi.
const QzEyeCalls& RigapiEyeCalls();
