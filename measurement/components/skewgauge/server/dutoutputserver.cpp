// dutoutputserver.cpp - the output timing control and its own property pages as an in-process
// server library, created by class id from the registry; registering it also enters the type
// library and the measurement component category
#include "com/typelib.h"
#include "qzframework/qzComponentServer.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

namespace {

const std::string kControlScript = NqzComponentServer::ControlScript(
    kMeasureDUTOutputProgId, "DUT Output Timing - Jitter", "{A6C230BC-A36A-11D4-8136-005004D05498}");
const std::string kParametersScript = NqzComponentServer::PageScript(
    "qzMeasure.DUTOutputPropPageParameters.1", "DUTOutputPropPageParameters Class");
const std::string kPassFailScript =
    NqzComponentServer::PageScript("qzMeasure.DUTOutputPropPagePassFail.1", "DUTOutputPropPagePassFail Class");
const std::string kViewScript =
    NqzComponentServer::PageScript("qzMeasure.DUTOutputPropPageView.1", "DUTOutputPropPageView Class");

CComModule module{
    ObjectEntry<CqzMeasureDUTOutput>(kMeasureDUTOutputProgId, "DUT Output Timing - Jitter", "Apartment",
                                     kControlScript.c_str()),
    ObjectEntry<CqzDUTOutputPropPageParameters>("qzMeasure.DUTOutputPropPageParameters.1",
                                                "DUTOutputPropPageParameters Class", "Apartment",
                                                kParametersScript.c_str()),
    ObjectEntry<CqzDUTOutputPropPagePassFail>("qzMeasure.DUTOutputPropPagePassFail.1",
                                              "DUTOutputPropPagePassFail Class", "Apartment", kPassFailScript.c_str()),
    ObjectEntry<CqzDUTOutputPropPageView>("qzMeasure.DUTOutputPropPageView.1", "DUTOutputPropPageView Class",
                                          "Apartment", kViewScript.c_str())};

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{kDUTOutputTypeLibrary, 1, 0, "QZ_DUT_OUTPUT_Lib", {&DUTOutputDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureDUTOutputClsid)
