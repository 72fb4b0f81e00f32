// stencilgaugeserver.cpp - the fast eye-mask control and its six property pages as an in-process
// server library, created by class id from the registry; registering it also enters the type
// library and the measurement component category
#include "com/typelib.h"
#include "qzframework/qzComponentServer.h"
#include "stencilgauge/qzFEMDrawGraph.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

namespace {

// The library's version texts, each "@(#)<key> <value>", kept in the module file for whoever
// reads it (the export's header names its product version); the last marks a server that
// registers itself.
[[gnu::used]] const char kVersionTexts[] =
    "@(#)FileVersion 5.2\0"
    "@(#)ProductVersion 5.2\0"
    "@(#)InternalName Fast Eye Mask\0"
    "@(#)OLESelfRegister";

const std::string kControlScript = NqzComponentServer::ControlScript(
    kMeasureFastEyeMaskProgId, "Fast Eye Mask", "{BD331FF0-E7A2-4781-A069-C67790F03997}");

// The controls of this library draw the graph frame.
[[maybe_unused]] const bool graphFactoryGiven =
    (CqzFEMMeasModel::SetGraphFactory(&CqzFEMDrawGraphFactory::Instance()), true);

// A page's registrar script, described by its coclass name and " Class".
std::string Script(const char* progId, const char* description) {
  return NqzComponentServer::PageScript(progId, description);
}

const std::string kScripts[] = {
    Script(fempage::kSystemProgId, "FastEyeMaskPropPageSystem Class"),
    Script(fempage::kOutputsProgId, "FastEyeMaskPropPageOutputs Class"),
    Script(fempage::kParametersProgId, "FastEyeMaskPropPageParameters Class"),
    Script(fempage::kPassFailProgId, "FastEyeMaskPropPagePassFail Class"),
    Script(fempage::kViewProgId, "FastEyeMaskPropPageView Class"),
    Script(fempage::kConnectProgId, "FastEyeMaskPropPageConnect Class")};

CComModule module{
    ObjectEntry<CqzMeasureFastEyeMask>(kMeasureFastEyeMaskProgId, "Fast Eye Mask", "Apartment", kControlScript.c_str()),
    ObjectEntry<CqzFastEyeMaskPropPageSystem>(fempage::kSystemProgId, "FastEyeMaskPropPageSystem Class", "Apartment",
                                              kScripts[0].c_str()),
    ObjectEntry<CqzFastEyeMaskPropPagePorts>(fempage::kOutputsProgId, "FastEyeMaskPropPageOutputs Class", "Apartment",
                                             kScripts[1].c_str()),
    ObjectEntry<CqzFastEyeMaskPropPageParameters>(fempage::kParametersProgId, "FastEyeMaskPropPageParameters Class",
                                                  "Apartment", kScripts[2].c_str()),
    ObjectEntry<CqzFastEyeMaskPropPagePassFail>(fempage::kPassFailProgId, "FastEyeMaskPropPagePassFail Class",
                                                "Apartment", kScripts[3].c_str()),
    ObjectEntry<CqzFastEyeMaskPropPageView>(fempage::kViewProgId, "FastEyeMaskPropPageView Class", "Apartment",
                                            kScripts[4].c_str()),
    ObjectEntry<CqzFastEyeMaskPropPageConnect>(fempage::kConnectProgId, "FastEyeMaskPropPageConnect Class",
                                               "Apartment", kScripts[5].c_str())};

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{kFastEyeMaskTypeLibrary, 1, 0, "QZ_FAST_EYE_MASK_Lib",
                                            {&FastEyeMaskDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureFastEyeMaskClsid)
