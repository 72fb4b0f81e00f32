// spectraljitterserver.cpp - the spectral-jitter control and its six property pages as an
// in-process server library: created by class id from the registry, registered with the
// control's keys, its type library and the component category of the measurement components
#include "com/typelib.h"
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

// The type library: the control's interface under the library's documentation and help file.
const com::TypeLibDecl& SpectralJitterTypeLib() {
  static const com::TypeLibDecl declaration{CqzMeasureSpectralJitter::kTypeLibrary,
                                            1,
                                            0,
                                            CqzMeasureSpectralJitter::kTypeLibraryName,
                                            {&CqzMeasureSpectralJitter::InterfaceDeclaration()},
                                            u"QZ Spectral Jitter Type Library",
                                            u"38605_Rem_SpectralJitter.chm"};
  return declaration;
}

// Loading the library declares its type library to the process.
const com::TypeLibDeclaration spectralJitterTypeLibDeclared(SpectralJitterTypeLib());

NqzComponentServer::ComponentLibrary<CqzMeasureSpectralJitter, CqzSpectralJitterPropPageSystem,
                                     CqzSpectralJitterPropPagePorts, CqzSpectralJitterPropPageParameters,
                                     CqzSpectralJitterPropPagePassFail, CqzSpectralJitterPropPageView,
                                     CqzSpectralJitterPropPageConnect>
    library(&CqzSPECJITMeasModel::SetGraphFactory, &CqzSPECJITDrawGraphFactory::Instance(), SpectralJitterTypeLib());

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(library)
