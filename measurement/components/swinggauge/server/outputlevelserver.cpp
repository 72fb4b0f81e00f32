// outputlevelserver.cpp - the output level control as an in-process server library, created by
// class id from the registry
#include "atllite/serverexports.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"

namespace {

CComModule module{ObjectEntry<CqzMeasureOutputLevel>(kMeasureOutputLevelProgId, "QZ Measure Output Level Control")};

}  // namespace

ATLLITE_SERVER_EXPORTS(module)
