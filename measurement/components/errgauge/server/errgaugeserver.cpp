// errgaugeserver.cpp - the bit-error-ratio control and its six property pages as an in-process
// server library, created by class id from the registry; registering it also enters the type
// library and the measurement component category
#include "com/typelib.h"
#include "errgauge/qzBERDrawGraph.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBerControl.h"
#include "qzframework/qzComponentServer.h"

namespace {

QZ_COMPONENT_VERSION_TEXTS("BER");

// The controls of this library draw their status graphs.
[[maybe_unused]] const bool graphFactoryGiven =
    (CqzBERMeasModel::SetGraphFactory(&CqzBERDrawGraphFactory::Instance()), true);

const NqzComponentServer::ComponentNames kNames(kMeasureBerProgId, "Bit Error Rate",
                                                "{71712428-67D0-4A36-AA48-EA925F36C21D}", "Ber");

CComModule module = NqzComponentServer::ComponentModule<CqzMeasureBer, CqzBerPropPageSystem, CqzBerPropPagePorts,
                                                        CqzBerPropPageParameters, CqzBerPropPagePassFail,
                                                        CqzBerPropPageView, CqzBerPropPageConnect>(kNames);

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{kBerTypeLibrary, 1, 0, "QZ_BER_Lib", {&BerDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureBerClsid)
