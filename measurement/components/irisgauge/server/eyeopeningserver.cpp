// eyeopeningserver.cpp - the eye-opening control as an in-process server library, created by
// class id from the registry
#include "atllite/serverexports.h"
#include "irisgauge/qzEYEDrawGraph.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"

namespace {

// The controls of this library draw their eye graphs.
[[maybe_unused]] const bool graphFactoryGiven = (CqzEYEMeasModel::SetGraphFactory(&CqzEYEDrawGraphFactory::Instance()), true);

CComModule module{ObjectEntry<CqzMeasureEyeOpening>(kMeasureEyeOpeningProgId, "QZ Measure Eye Opening Control")};

}  // namespace

ATLLITE_SERVER_EXPORTS(module)
