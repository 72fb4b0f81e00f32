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

QZ_COMPONENT_VERSION_TEXTS("Spectral Jitter ");

// The controls of this library draw their spectrum graphs.
[[maybe_unused]] const bool graphFactoryGiven =
    (CqzSPECJITMeasModel::SetGraphFactory(&CqzSPECJITDrawGraphFactory::Instance()), true);

const NqzComponentServer::ComponentNames kNames("qzMeasure.SpectralJitter.1", "Spectral Jitter",
                                                "{C0272949-5A4B-43C1-B054-BEB0B23FE47D}", "SpectralJitter");

CComModule module =
    NqzComponentServer::ComponentModule<CqzMeasureSpectralJitter, CqzSpectralJitterPropPageSystem,
                                        CqzSpectralJitterPropPagePorts, CqzSpectralJitterPropPageParameters,
                                        CqzSpectralJitterPropPagePassFail, CqzSpectralJitterPropPageView,
                                        CqzSpectralJitterPropPageConnect>(kNames);

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{
      kSpectralJitterLibraryId, 1, 0, "QZ_SPECTRAL_JITTER_Lib", {&SpectralJitterDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureSpectralJitterClsid)
