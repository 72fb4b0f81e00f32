// outputlevelserver.cpp - the output level control and its six property pages as an in-process
// server library, created by class id from the registry, with its keys: version-independent
// ProgID, control marks, type library and the measurement components' category. Its controls
// draw the output level graph.
#include "com/typelib.h"
#include "qzframework/qzComponentServer.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"
#include "swinggauge/qzOLEVDrawGraph.h"
#include "swinggauge/qzOLEVPropPages.h"

namespace {

// The library's version texts, each "@(#)<key> <value>", kept in the module file for whoever
// reads it (the export's header names its product version); the last marks a server that
// registers itself.
[[gnu::used]] const char kVersionTexts[] =
    "@(#)FileVersion 5.2\0"
    "@(#)ProductVersion 5.2\0"
    "@(#)InternalName Output Level\0"
    "@(#)OLESelfRegister";

[[maybe_unused]] const bool graphFactoryGiven =
    (CqzOLEVMeasModel::SetGraphFactory(&CqzOLEVDrawGraphFactory::Instance()), true);

const std::string kControlScript = NqzComponentServer::ControlScript(
    kMeasureOutputLevelProgId, "Output Level", "{2EF3DD57-399F-4e02-8E2F-841EA3712C27}");

using NqzComponentServer::PageEntry;
using NqzComponentServer::PageNames;

const PageNames kSystem("Rodizer", "OutputLevelPropPageSystem");
const PageNames kOutputs("qzMeasure", "OutputLevelPropPageOutputs");
const PageNames kParameters("qzMeasure", "OutputLevelPropPageParameters");
const PageNames kPassFail("qzMeasure", "OutputLevelPropPagePassFail");
const PageNames kView("qzMeasure", "OutputLevelPropPageView");
const PageNames kConnect("qzMeasure", "OutputLevelPropPageConnect");

CComModule module{
    ObjectEntry<CqzMeasureOutputLevel>(kMeasureOutputLevelProgId, "Output Level", "Apartment", kControlScript.c_str()),
    PageEntry<CqzOutputLevelPropPageSystem>(kSystem),
    PageEntry<CqzOutputLevelPropPagePorts>(kOutputs),
    PageEntry<CqzOutputLevelPropPageParameters>(kParameters),
    PageEntry<CqzOutputLevelPropPagePassFail>(kPassFail),
    PageEntry<CqzOutputLevelPropPageView>(kView),
    PageEntry<CqzOutputLevelPropPageConnect>(kConnect)};

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{
      kOutputLevelTypeLibrary, 1, 0, "QZ_OUTPUT_LEVEL_Lib", {&OutputLevelDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureOutputLevelClsid)
