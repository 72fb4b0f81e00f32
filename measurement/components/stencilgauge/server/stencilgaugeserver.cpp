// stencilgaugeserver.cpp - the fast eye-mask control as an in-process server library, created by
// class id from the registry; registering it also enters the type library and the measurement
// component category
#include "com/typelib.h"
#include "qzframework/qzComponentServer.h"
#include "stencilgauge/qzFEMDrawGraph.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

namespace {

const std::string kControlScript = NqzComponentServer::ControlScript(
    kMeasureFastEyeMaskProgId, "Fast Eye Mask", "{BD331FF0-E7A2-4781-A069-C67790F03997}");

// The controls of this library draw the graph frame.
[[maybe_unused]] const bool graphFactoryGiven =
    (CqzFEMMeasModel::SetGraphFactory(&CqzFEMDrawGraphFactory::Instance()), true);

CComModule module{
    ObjectEntry<CqzMeasureFastEyeMask>(kMeasureFastEyeMaskProgId, "Fast Eye Mask", "Apartment", kControlScript.c_str())};

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{kFastEyeMaskTypeLibrary, 1, 0, "QZ_FAST_EYE_MASK_Lib",
                                            {&FastEyeMaskDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureFastEyeMaskClsid)
