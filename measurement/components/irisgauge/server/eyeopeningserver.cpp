// eyeopeningserver.cpp - the eye-opening control and its six property pages as an in-process
// server library, created by class id from the registry; registering it also enters the type
// library and the measurement component category; the module file carries its version texts
#include "com/typelib.h"
#include "com/typetable.h"
#include "irisgauge/qzEYEDrawGraph.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEPropPages.h"
#include "irisgauge/qzMeasureEyeOpening.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "qzframework/qzComponentServer.h"

namespace {

QZ_COMPONENT_VERSION_TEXTS("EYE Opening");

constexpr GUID kEyeLibid = {0x3371F75A, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};

// A page's class in the type library: creatable, hidden from object browsers.
com::CoClassDecl PageClass(const CLSID& clsid, const char16_t* name) {
  return {clsid, name, TYPEFLAG_FCANCREATE | TYPEFLAG_FHIDDEN, {}};
}

const com::TypeLibDecl& EyeTypeLib() {
  static const com::CoClassDecl pages[] = {PageClass(eyepage::kSystemClsid, u"EyeOpeningPropPageSystem"),
                                           PageClass(eyepage::kOutputsClsid, u"EyeOpeningPropPageOutputs"),
                                           PageClass(eyepage::kParametersClsid, u"EyeOpeningPropPageParameters"),
                                           PageClass(eyepage::kPassFailClsid, u"EyeOpeningPropPagePassFail"),
                                           PageClass(eyepage::kViewClsid, u"EyeOpeningPropPageView"),
                                           PageClass(eyepage::kConnectClsid, u"EyeOpeningPropPageConnect")};
  static const com::TypeLibDecl declaration{kEyeLibid,
                                            1,
                                            0,
                                            "QZ_EYE_OPENING_Lib",
                                            {&EyeOpeningDeclaration()},
                                            u"QZ Eye Opening Type Library",
                                            u"38605_Rem_EyeOpening.chm",
                                            2000,
                                            {&CqzMeasureEyeOpening::ClassDeclaration(), &pages[0], &pages[1], &pages[2],
                                             &pages[3], &pages[4], &pages[5]}};
  return declaration;
}

// Loading the library declares its type library to the process.
const com::TypeLibDeclaration eyeTypeLibDeclared(EyeTypeLib());

// The controls of this library draw their eye graphs.
[[maybe_unused]] const bool graphFactoryGiven =
    (CqzEYEMeasModel::SetGraphFactory(&CqzEYEDrawGraphFactory::Instance()), true);

const NqzComponentServer::ComponentNames kNames("qzMeasure.EyeOpening.1", "Eye Opening",
                                                "{3371F75A-EAEF-11D4-814A-005004D05498}", "EyeOpening");

CComModule module =
    NqzComponentServer::ComponentModule<CqzMeasureEyeOpening, CqzEyeOpeningPropPageSystem, CqzEyeOpeningPropPagePorts,
                                        CqzEyeOpeningPropPageParameters, CqzEyeOpeningPropPagePassFail,
                                        CqzEyeOpeningPropPageView, CqzEyeOpeningPropPageConnect>(kNames);

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, EyeTypeLib(), kMeasureEyeOpeningClsid)
