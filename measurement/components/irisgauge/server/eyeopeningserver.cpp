// eyeopeningserver.cpp - the eye-opening control as an in-process server library, created by
// class id from the registry
#include "atllite/serverexports.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"

namespace {

CComModule module{ObjectEntry<CqzMeasureEyeOpening>(kMeasureEyeOpeningProgId, "QZ Measure Eye Opening Control")};

}  // namespace

ATLLITE_SERVER_EXPORTS(module)
