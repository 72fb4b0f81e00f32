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

QZ_COMPONENT_VERSION_TEXTS("Output Level");

[[maybe_unused]] const bool graphFactoryGiven =
    (CqzOLEVMeasModel::SetGraphFactory(&CqzOLEVDrawGraphFactory::Instance()), true);

const NqzComponentServer::ComponentNames kNames(kMeasureOutputLevelProgId, "Output Level",
                                                "{2EF3DD57-399F-4e02-8E2F-841EA3712C27}", "OutputLevel");

CComModule module = NqzComponentServer::ComponentModule<
    CqzMeasureOutputLevel, CqzOutputLevelPropPageSystem, CqzOutputLevelPropPagePorts, CqzOutputLevelPropPageParameters,
    CqzOutputLevelPropPagePassFail, CqzOutputLevelPropPageView, CqzOutputLevelPropPageConnect>(kNames);

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{
      kOutputLevelTypeLibrary, 1, 0, "QZ_OUTPUT_LEVEL_Lib", {&OutputLevelDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureOutputLevelClsid)
