// outputlevelserver.cpp - the output level control and its own property pages as an in-process
// server library, created by class id from the registry, with its keys: version-independent
// ProgID, control marks, type library and the measurement components' category
#include "com/typelib.h"
#include "qzframework/qzComponentServer.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"
#include "swinggauge/qzOLEVPropPages.h"

namespace {

const std::string kControlScript = NqzComponentServer::ControlScript(
    kMeasureOutputLevelProgId, "Output Level", "{2EF3DD57-399F-4e02-8E2F-841EA3712C27}");

const std::string kParametersScript = NqzComponentServer::PageScript(
    "qzMeasure.OutputLevelPropPageParameters.1", "OutputLevelPropPageParameters Class");
const std::string kPassFailScript = NqzComponentServer::PageScript("qzMeasure.OutputLevelPropPagePassFail.1",
                                                                   "OutputLevelPropPagePassFail Class");
const std::string kViewScript =
    NqzComponentServer::PageScript("qzMeasure.OutputLevelPropPageView.1", "OutputLevelPropPageView Class");

CComModule module{
    ObjectEntry<CqzMeasureOutputLevel>(kMeasureOutputLevelProgId, "Output Level", "Apartment", kControlScript.c_str()),
    ObjectEntry<CqzOutputLevelPropPageParameters>("qzMeasure.OutputLevelPropPageParameters.1",
                                                  "OutputLevelPropPageParameters Class", "Apartment",
                                                  kParametersScript.c_str()),
    ObjectEntry<CqzOutputLevelPropPagePassFail>("qzMeasure.OutputLevelPropPagePassFail.1",
                                                "OutputLevelPropPagePassFail Class", "Apartment",
                                                kPassFailScript.c_str()),
    ObjectEntry<CqzOutputLevelPropPageView>("qzMeasure.OutputLevelPropPageView.1", "OutputLevelPropPageView Class",
                                            "Apartment", kViewScript.c_str())};

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{
      kOutputLevelTypeLibrary, 1, 0, "QZ_OUTPUT_LEVEL_Lib", {&OutputLevelDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureOutputLevelClsid)
