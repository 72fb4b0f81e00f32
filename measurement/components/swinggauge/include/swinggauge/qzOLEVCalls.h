// qzOLEVCalls.h - the output level functions of the platform C API, as one table that tests can
// replace
#pragma once

#include <cstdint>

#include "qzframework/qzMeasCallTypes.h"

struct QzOlevCalls : QzMeasCallTypes {
  Create create;
  SetWord usedPorts;
  GetText usedPortsQuery;
  SetReal maxCompBits;
  GetReal maxCompBitsQuery;
  SetReal maxError;
  GetReal maxErrorQuery;
  SetWord maxErrorMode;
  GetText maxErrorModeQuery;
  SetFlag thrStepFixed;
  GetFlag thrStepFixedQuery;
  SetReal thrResolution;
  GetReal thrResolutionQuery;
  SetReal thrRangeHigh;
  GetReal thrRangeHighQuery;
  SetReal thrRangeLow;
  GetReal thrRangeLowQuery;
  GetFiveColumns data;
};

// The table of the platform library librigapi.
const QzOlevCalls& RigapiOlevCalls();
