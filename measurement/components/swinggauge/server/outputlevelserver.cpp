// outputlevelserver.cpp - the output level control and its six property pages as an in-process
// server library, created by class id from the registry, with its keys: version-independent
// ProgID, control marks, type library and the measurement components' category. Its controls
// draw the output level graph.
#include "qzframework/qzComponentServer.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"
#include "swinggauge/qzOLEVDrawGraph.h"
#include "swinggauge/qzOLEVPropPages.h"

namespace {

QZ_COMPONENT_VERSION_TEXTS("Output Level");

NqzComponentServer::ComponentLibrary<CqzMeasureOutputLevel, CqzOutputLevelPropPageSystem, CqzOutputLevelPropPagePorts,
                                     CqzOutputLevelPropPageParameters, CqzOutputLevelPropPagePassFail,
                                     CqzOutputLevelPropPageView, CqzOutputLevelPropPageConnect>
    library(&CqzOLEVMeasModel::SetGraphFactory, &CqzOLEVDrawGraphFactory::Instance());

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(library)
