// qzBERCalls.h - the bit-error-ratio functions of the platform C API, as one table that tests can
// replace
#pragma once

#include <cstdint>

#include "qzframework/qzMeasCallTypes.h"

struct QzBerCalls : QzMeasCallTypes {
  // Up to *count intervals of a terminal: resynchronised flags, interval numbers, elapsed times,
  // compared bits and the error counts (all, on expected 0s, on expected 1s); *count becomes the
  // number delivered, *pending whether more wait.
  using GetIntervals = std::int32_t (*)(std::int32_t session, std::int32_t measurement, std::int32_t port,
                                        std::int32_t terminal, std::int16_t* pending, std::int32_t* count,
                                        std::int16_t* resynchronised, std::int32_t* interval, double* elapsed,
                                        double* compared, double* errors, double* errorZeros, double* errorOnes);

  Create create;
  SetWord usedPorts;
  GetText usedPortsQuery;
  SetWord mode;
  GetText modeQuery;
  SetReal maxCompBits;
  GetReal maxCompBitsQuery;
  SetWord maxCompBitsMode;
  GetText maxCompBitsModeQuery;
  SetReal maxError;
  GetReal maxErrorQuery;
  SetWord maxErrorMode;
  GetText maxErrorModeQuery;
  SetReal maxTime;
  GetReal maxTimeQuery;
  SetWord maxTimeMode;
  GetText maxTimeModeQuery;
  SetReal repMeasTime;
  GetReal repMeasTimeQuery;
  SetReal resyncBER;
  GetReal resyncBERQuery;
  SetWord resyncMode;
  GetText resyncModeQuery;
  GetIntervals data;
};

// The table of the platform library librigapi.
const QzBerCalls& RigapiBerCalls();
