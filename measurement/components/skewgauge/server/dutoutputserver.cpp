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

QZ_COMPONENT_VERSION_TEXTS("DUT Output");

[[maybe_unused]] const bool graphFactoryGiven =
    (CqzDUTMeasModel::SetGraphFactory(&CqzDUTDrawGraphFactory::Instance()), true);

const NqzComponentServer::ComponentNames kNames(kMeasureDUTOutputProgId, "DUT Output Timing - Jitter",
                                                "{A6C230BC-A36A-11D4-8136-005004D05498}", "DUTOutput");

CComModule module =
    NqzComponentServer::ComponentModule<CqzMeasureDUTOutput, CqzDUTOutputPropPageSystem, CqzDUTOutputPropPagePorts,
                                        CqzDUTOutputPropPageParameters, CqzDUTOutputPropPagePassFail,
                                        CqzDUTOutputPropPageView, CqzDUTOutputPropPageConnect>(kNames);

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{
      kDUTOutputTypeLibrary, 1, 0, "QZ_DUT_OUTPUT_Lib", {&DUTOutputDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureDUTOutputClsid)
