// qzDUTCalls.h - the output timing functions of the platform C API, as one table that tests can
// replace
#pragma once

#include "qzframework/qzMeasCallTypes.h"

struct QzDutCalls : QzMeasCallTypes {
  Create create;
  SetWord usedPorts;
  GetText usedPortsQuery;
  SetReal maxCompBits;
  GetReal maxCompBitsQuery;
  SetReal maxError;
  GetReal maxErrorQuery;
  SetReal resolution;
  GetReal resolutionQuery;
  SetWord resolutionType;
  GetText resolutionTypeQuery;
  GetFlag displayedAbsQuery;
  SetFlag stepFixed;
  GetFlag stepFixedQuery;
  GetFiveColumns data;
  SetWord maxErrorMode;
  GetText maxErrorModeQuery;
};

// The table of the platform library librigapi.
const QzDutCalls& RigapiDutCalls();
