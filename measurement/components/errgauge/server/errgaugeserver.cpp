// errgaugeserver.cpp - the bit-error-ratio control and its six property pages as an in-process
// server library, created by class id from the registry; registering it also enters the type
// library and the measurement component category
#include "com/typelib.h"
#include "errgauge/qzBERDrawGraph.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBerControl.h"
#include "qzframework/qzComponentServer.h"

namespace {

// The library's version texts, each "@(#)<key> <value>", kept in the module file for whoever
// reads it (the export's header names its product version); the last marks a server that
// registers itself.
[[gnu::used]] const char kVersionTexts[] =
    "@(#)FileVersion 5.2\0"
    "@(#)ProductVersion 5.2\0"
    "@(#)InternalName BER\0"
    "@(#)OLESelfRegister";

const std::string kControlScript = NqzComponentServer::ControlScript(
    kMeasureBerProgId, "Bit Error Rate", "{71712428-67D0-4A36-AA48-EA925F36C21D}");

// The controls of this library draw their status graphs.
[[maybe_unused]] const bool graphFactoryGiven =
    (CqzBERMeasModel::SetGraphFactory(&CqzBERDrawGraphFactory::Instance()), true);

using NqzComponentServer::PageEntry;
using NqzComponentServer::PageNames;

const PageNames kSystem("Rodizer", "BerPropPageSystem");
const PageNames kOutputs("qzMeasure", "BerPropPageOutputs");
const PageNames kParameters("qzMeasure", "BerPropPageParameters");
const PageNames kPassFail("qzMeasure", "BerPropPagePassFail");
const PageNames kView("qzMeasure", "BerPropPageView");
const PageNames kConnect("qzMeasure", "BerPropPageConnect");

CComModule module{
    ObjectEntry<CqzMeasureBer>(kMeasureBerProgId, "Bit Error Rate", "Apartment", kControlScript.c_str()),
    PageEntry<CqzBerPropPageSystem>(kSystem),       PageEntry<CqzBerPropPagePorts>(kOutputs),
    PageEntry<CqzBerPropPageParameters>(kParameters), PageEntry<CqzBerPropPagePassFail>(kPassFail),
    PageEntry<CqzBerPropPageView>(kView),           PageEntry<CqzBerPropPageConnect>(kConnect)};

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{kBerTypeLibrary, 1, 0, "QZ_BER_Lib", {&BerDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureBerClsid)
