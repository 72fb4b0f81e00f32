// qzFEMCalls.h - the fast eye-mask functions of the platform C API, as one table that tests can
// replace
#pragma once

#include <cstdint>

#include "qzframework/qzMeasCallTypes.h"

struct QzFemCalls : QzMeasCallTypes {
  using SetWhole = std::int32_t (*)(std::int32_t session, std::int32_t measurement, std::int32_t value);
  using GetWhole = std::int32_t (*)(std::int32_t session, std::int32_t measurement, std::int32_t* value);
  // One mask point by its number from 1: its delay and threshold.
  using SetPoint = std::int32_t (*)(std::int32_t session, std::int32_t measurement, std::int32_t point, double delay,
                                    double threshold);
  using GetPoint = std::int32_t (*)(std::int32_t session, std::int32_t measurement, std::int32_t point, double* delay,
                                    double* threshold);
  // Up to *count measured points of a terminal in ten columns; *count becomes the number
  // delivered, *pending whether more wait.
  using GetPoints = std::int32_t (*)(std::int32_t session, std::int32_t measurement, std::int32_t port,
                                     std::int32_t terminal, std::int16_t* pending, std::int32_t* count, double* delay,
                                     double* threshold, double* compared, double* errors, double* errorZeros,
                                     double* errorOnes, std::int16_t* extrapolated, double* relativeDelay,
                                     double* secondThreshold, std::int32_t* pointType);

  Create create;
  SetWord usedPorts;
  GetText usedPortsQuery;
  SetReal maxCompBits;
  GetReal maxCompBitsQuery;
  SetReal maxError;
  GetReal maxErrorQuery;
  SetWord maxErrorMode;
  GetText maxErrorModeQuery;
  SetWord timeResoType;
  GetText timeResoTypeQuery;
  SetWord thresInpType;
  GetText thresInpTypeQuery;
  GetFlag timeDispAbsQuery;
  SetWhole numberOfPoints;
  GetWhole numberOfPointsQuery;
  SetPoint point;
  GetPoint pointQuery;
  GetPoints data;
};

// The table of the platform library librigapi.
const QzFemCalls& RigapiFemCalls();
