// eyeopeningserver.cpp - the eye-opening control and its six property pages as an in-process
// server library, created by class id from the registry; registering it also enters the type
// library and the measurement component category; the module file carries its version texts
#include "com/typelib.h"
#include "irisgauge/qzEYEDrawGraph.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEPropPages.h"
#include "irisgauge/qzMeasureEyeOpening.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "qzframework/qzComponentServer.h"

namespace {

// The library's version texts, each "@(#)<key> <value>", kept in the module file for whoever
// reads it; the last marks a server that registers itself.
[[gnu::used]] const char kVersionTexts[] =
    "@(#)FileVersion 5.2\0"
    "@(#)ProductVersion 5.2\0"
    "@(#)InternalName EYE Opening\0"
    "@(#)OLESelfRegister";

constexpr GUID kEyeLibid = {0x3371F75A, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};

const com::TypeLibDecl& EyeTypeLib() {
  static const com::TypeLibDecl declaration{kEyeLibid, 1, 0, "QZ_EYE_OPENING_Lib", {&EyeOpeningDeclaration()}};
  return declaration;
}

// Loading the library declares its type library to the process.
const com::TypeLibDeclaration eyeTypeLibDeclared(EyeTypeLib());

// The controls of this library draw their eye graphs.
[[maybe_unused]] const bool graphFactoryGiven = (CqzEYEMeasModel::SetGraphFactory(&CqzEYEDrawGraphFactory::Instance()), true);

const std::string kControlScript =
    NqzComponentServer::ControlScript("qzMeasure.EyeOpening.1", "Eye Opening", "{3371F75A-EAEF-11D4-814A-005004D05498}");

using NqzComponentServer::PageEntry;
using NqzComponentServer::PageNames;

const PageNames kSystem("Rodizer", "EyeOpeningPropPageSystem");
const PageNames kOutputs("qzMeasure", "EyeOpeningPropPageOutputs");
const PageNames kParameters("qzMeasure", "EyeOpeningPropPageParameters");
const PageNames kPassFail("qzMeasure", "EyeOpeningPropPagePassFail");
const PageNames kView("qzMeasure", "EyeOpeningPropPageView");
const PageNames kConnect("qzMeasure", "EyeOpeningPropPageConnect");

CComModule module{
    ObjectEntry<CqzMeasureEyeOpening>("qzMeasure.EyeOpening.1", "Eye Opening", "Apartment", kControlScript.c_str()),
    PageEntry<CqzEyeOpeningPropPageSystem>(kSystem),
    PageEntry<CqzEyeOpeningPropPagePorts>(kOutputs),
    PageEntry<CqzEyeOpeningPropPageParameters>(kParameters),
    PageEntry<CqzEyeOpeningPropPagePassFail>(kPassFail),
    PageEntry<CqzEyeOpeningPropPageView>(kView),
    PageEntry<CqzEyeOpeningPropPageConnect>(kConnect)};

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, EyeTypeLib(), kMeasureEyeOpeningClsid)
