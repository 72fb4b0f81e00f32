// eyeopeningserver.cpp - the eye-opening control and its six property pages as an in-process
// server library, created by class id from the registry; registering it also enters the type
// library and the measurement component category; the module file carries its version texts
#include "com/typetable.h"
#include "irisgauge/qzEYEDrawGraph.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEPropPages.h"
#include "irisgauge/qzMeasureEyeOpening.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "qzframework/qzComponentServer.h"

namespace {

QZ_COMPONENT_VERSION_TEXTS("EYE Opening");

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
  static const com::TypeLibDecl declaration{kEyeOpeningTypeLibrary,
                                            1,
                                            0,
                                            CqzMeasureEyeOpening::kTypeLibraryName,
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

NqzComponentServer::ComponentLibrary<CqzMeasureEyeOpening, CqzEyeOpeningPropPageSystem, CqzEyeOpeningPropPagePorts,
                                     CqzEyeOpeningPropPageParameters, CqzEyeOpeningPropPagePassFail,
                                     CqzEyeOpeningPropPageView, CqzEyeOpeningPropPageConnect>
    library(&CqzEYEMeasModel::SetGraphFactory, &CqzEYEDrawGraphFactory::Instance(), EyeTypeLib());

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(library)
