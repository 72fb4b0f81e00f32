// qzDUTCalls.h - the output timing functions of the platform C API, as tables that tests can
// replace
#pragma once

#include "qzframework/qzMeasCallTypes.h"

struct QzRecordMeasCalls;

// The parameters of the measurement; its creation, used ports and records are in a
// QzRecordMeasCalls.
struct QzDutCalls : QzMeasCallTypes {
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
  SetWord maxErrorMode;
  GetText maxErrorModeQuery;
};

// The tables of the platform library librigapi.
const QzDutCalls& RigapiDutCalls();
const QzRecordMeasCalls& RigapiDutRecordCalls();
