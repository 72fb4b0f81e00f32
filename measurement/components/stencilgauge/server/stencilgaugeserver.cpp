// stencilgaugeserver.cpp - the fast eye-mask control and its Parameters and View pages as an in-process server
// library, created by class id from the registry; registering it also enters the type library
// and the measurement component category
#include "com/typelib.h"
#include "qzframework/qzComponentServer.h"
#include "stencilgauge/qzFEMDrawGraph.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

namespace {

const std::string kControlScript = NqzComponentServer::ControlScript(
    kMeasureFastEyeMaskProgId, "Fast Eye Mask", "{BD331FF0-E7A2-4781-A069-C67790F03997}");

// The controls of this library draw the graph frame.
[[maybe_unused]] const bool graphFactoryGiven =
    (CqzFEMMeasModel::SetGraphFactory(&CqzFEMDrawGraphFactory::Instance()), true);

const std::string kParametersScript =
    NqzComponentServer::PageScript(fempage::kParametersProgId, "FastEyeMaskPropPageParameters Class");
const std::string kViewScript = NqzComponentServer::PageScript(fempage::kViewProgId, "FastEyeMaskPropPageView Class");

CComModule module{
    ObjectEntry<CqzMeasureFastEyeMask>(kMeasureFastEyeMaskProgId, "Fast Eye Mask", "Apartment", kControlScript.c_str()),
    ObjectEntry<CqzFastEyeMaskPropPageParameters>(fempage::kParametersProgId, "FastEyeMaskPropPageParameters Class",
                                                  "Apartment", kParametersScript.c_str()),
    ObjectEntry<CqzFastEyeMaskPropPageView>(fempage::kViewProgId, "FastEyeMaskPropPageView Class", "Apartment",
                                            kViewScript.c_str())};

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{kFastEyeMaskTypeLibrary, 1, 0, "QZ_FAST_EYE_MASK_Lib",
                                            {&FastEyeMaskDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureFastEyeMaskClsid)
