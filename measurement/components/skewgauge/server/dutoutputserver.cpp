// dutoutputserver.cpp - the output timing control and its six property pages as an in-process
// server library, created by class id from the registry; registering it also enters the type
// library and the measurement component category. Its controls draw the output timing graph.
#include "com/typelib.h"
#include "qzframework/qzComponentServer.h"
#include "skewgauge/qzDUTDrawGraph.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzDUTOutputStandardPages.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

namespace {

// The library's version texts, each "@(#)<key> <value>", kept in the module file for whoever
// reads it (the export's header names its product version); the last marks a server that
// registers itself.
[[gnu::used]] const char kVersionTexts[] =
    "@(#)FileVersion 5.2\0"
    "@(#)ProductVersion 5.2\0"
    "@(#)InternalName DUT Output\0"
    "@(#)OLESelfRegister";

[[maybe_unused]] const bool graphFactoryGiven =
    (CqzDUTMeasModel::SetGraphFactory(&CqzDUTDrawGraphFactory::Instance()), true);

const std::string kControlScript = NqzComponentServer::ControlScript(
    kMeasureDUTOutputProgId, "DUT Output Timing - Jitter", "{A6C230BC-A36A-11D4-8136-005004D05498}");

using NqzComponentServer::PageEntry;
using NqzComponentServer::PageNames;

const PageNames kSystem("Rodizer", "DUTOutputPropPageSystem");
const PageNames kOutputs("qzMeasure", "DUTOutputPropPageOutputs");
const PageNames kParameters("qzMeasure", "DUTOutputPropPageParameters");
const PageNames kPassFail("qzMeasure", "DUTOutputPropPagePassFail");
const PageNames kView("qzMeasure", "DUTOutputPropPageView");
const PageNames kConnect("qzMeasure", "DUTOutputPropPageConnect");

CComModule module{ObjectEntry<CqzMeasureDUTOutput>(kMeasureDUTOutputProgId, "DUT Output Timing - Jitter", "Apartment",
                                                   kControlScript.c_str()),
                  PageEntry<CqzDUTOutputPropPageSystem>(kSystem),
                  PageEntry<CqzDUTOutputPropPagePorts>(kOutputs),
                  PageEntry<CqzDUTOutputPropPageParameters>(kParameters),
                  PageEntry<CqzDUTOutputPropPagePassFail>(kPassFail),
                  PageEntry<CqzDUTOutputPropPageView>(kView),
                  PageEntry<CqzDUTOutputPropPageConnect>(kConnect)};

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{kDUTOutputTypeLibrary, 1, 0, "QZ_DUT_OUTPUT_Lib", {&DUTOutputDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureDUTOutputClsid)
