// stencilgaugeserver.cpp - the fast eye-mask control and its six property pages as an in-process
// server library, created by class id from the registry; registering it also enters the type
// library and the measurement component category
#include "com/typelib.h"
#include "qzframework/qzComponentServer.h"
#include "stencilgauge/qzFEMDrawGraph.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

namespace {

QZ_COMPONENT_VERSION_TEXTS("Fast Eye Mask");

// The controls of this library draw the graph frame.
[[maybe_unused]] const bool graphFactoryGiven =
    (CqzFEMMeasModel::SetGraphFactory(&CqzFEMDrawGraphFactory::Instance()), true);

const NqzComponentServer::ComponentNames kNames(kMeasureFastEyeMaskProgId, "Fast Eye Mask",
                                                "{BD331FF0-E7A2-4781-A069-C67790F03997}", "FastEyeMask");

CComModule module = NqzComponentServer::ComponentModule<
    CqzMeasureFastEyeMask, CqzFastEyeMaskPropPageSystem, CqzFastEyeMaskPropPagePorts, CqzFastEyeMaskPropPageParameters,
    CqzFastEyeMaskPropPagePassFail, CqzFastEyeMaskPropPageView, CqzFastEyeMaskPropPageConnect>(kNames);

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{
      kFastEyeMaskTypeLibrary, 1, 0, "QZ_FAST_EYE_MASK_Lib", {&FastEyeMaskDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureFastEyeMaskClsid)
