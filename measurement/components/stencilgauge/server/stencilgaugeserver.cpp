// stencilgaugeserver.cpp - the fast eye-mask control and its six property pages as an in-process
// server library, created by class id from the registry; registering it also enters the type
// library and the measurement component category
#include "qzframework/qzComponentServer.h"
#include "stencilgauge/qzFEMDrawGraph.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

namespace {

QZ_COMPONENT_VERSION_TEXTS("Fast Eye Mask");

NqzComponentServer::ComponentLibrary<CqzMeasureFastEyeMask, CqzFastEyeMaskPropPageSystem, CqzFastEyeMaskPropPagePorts,
                                     CqzFastEyeMaskPropPageParameters, CqzFastEyeMaskPropPagePassFail,
                                     CqzFastEyeMaskPropPageView, CqzFastEyeMaskPropPageConnect>
    library(&CqzFEMMeasModel::SetGraphFactory, &CqzFEMDrawGraphFactory::Instance());

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(library)
