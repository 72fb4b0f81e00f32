// errgaugeserver.cpp - the bit-error-ratio control and its six property pages as an in-process
// server library, created by class id from the registry; registering it also enters the type
// library and the measurement component category
#include "errgauge/qzBERDrawGraph.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBerControl.h"
#include "qzframework/qzComponentServer.h"

namespace {

QZ_COMPONENT_VERSION_TEXTS("BER");

NqzComponentServer::ComponentLibrary<CqzMeasureBer, CqzBerPropPageSystem, CqzBerPropPagePorts, CqzBerPropPageParameters,
                                     CqzBerPropPagePassFail, CqzBerPropPageView, CqzBerPropPageConnect>
    library(&CqzBERMeasModel::SetGraphFactory, &CqzBERDrawGraphFactory::Instance());

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(library)
