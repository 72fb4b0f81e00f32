// spectraljitterserver.cpp - the spectral-jitter control and its six property pages as an
// in-process server library: created by class id from the registry, registered with the
// control's keys, its type library and the component category of the measurement components
#include "qzframework/qzComponentServer.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITDrawGraph.h"
#include "wobblegauge/qzSPECJITMeasModel.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

namespace {

// The description and the product name keep their trailing blank.
QZ_COMPONENT_VERSION_TEXTS_WITH("Spectral Jitter ",
                                "@(#)FileDescription Spectral Jitter - Velmora 38605 Measurement Component \0"
                                "@(#)ProductName Spectral Jitter - Velmora 38605 Measurement Component \0"
                                "@(#)Comments Built on (major.minor.yymmdd) B.76.040729\0");

NqzComponentServer::ComponentLibrary<CqzMeasureSpectralJitter, CqzSpectralJitterPropPageSystem,
                                     CqzSpectralJitterPropPagePorts, CqzSpectralJitterPropPageParameters,
                                     CqzSpectralJitterPropPagePassFail, CqzSpectralJitterPropPageView,
                                     CqzSpectralJitterPropPageConnect>
    library(&CqzSPECJITMeasModel::SetGraphFactory, &CqzSPECJITDrawGraphFactory::Instance());

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(library)
