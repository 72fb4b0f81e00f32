// spectraljitterserver.cpp - the spectral-jitter control and its six property pages as an
// in-process server library: created by class id from the registry, registered with the
// control's keys, its type library and the component category of the measurement components
#include "qzframework/qzComponentServer.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITDrawGraph.h"
#include "wobblegauge/qzSPECJITMeasModel.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

namespace {

QZ_COMPONENT_VERSION_TEXTS("Spectral Jitter ");

NqzComponentServer::ComponentLibrary<CqzMeasureSpectralJitter, CqzSpectralJitterPropPageSystem,
                                     CqzSpectralJitterPropPagePorts, CqzSpectralJitterPropPageParameters,
                                     CqzSpectralJitterPropPagePassFail, CqzSpectralJitterPropPageView,
                                     CqzSpectralJitterPropPageConnect>
    library(&CqzSPECJITMeasModel::SetGraphFactory, &CqzSPECJITDrawGraphFactory::Instance());

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(library)
