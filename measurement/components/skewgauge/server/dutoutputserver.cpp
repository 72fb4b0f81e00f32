// dutoutputserver.cpp - the output timing control and its six property pages as an in-process
// server library, created by class id from the registry; registering it also enters the type
// library and the measurement component category. Its controls draw the output timing graph.
#include "qzframework/qzComponentServer.h"
#include "skewgauge/qzDUTDrawGraph.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzDUTOutputStandardPages.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

namespace {

QZ_COMPONENT_VERSION_TEXTS("DUT Output");

NqzComponentServer::ComponentLibrary<CqzMeasureDUTOutput, CqzDUTOutputPropPageSystem, CqzDUTOutputPropPagePorts,
                                     CqzDUTOutputPropPageParameters, CqzDUTOutputPropPagePassFail,
                                     CqzDUTOutputPropPageView, CqzDUTOutputPropPageConnect>
    library(&CqzDUTMeasModel::SetGraphFactory, &CqzDUTDrawGraphFactory::Instance());

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(library)
