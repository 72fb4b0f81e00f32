// dutoutputserver.cpp - the output timing control as an in-process server library, created by
// class id from the registry; registering it also enters the type library and the measurement
// component category
#include "com/typelib.h"
#include "qzframework/qzComponentServer.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

namespace {

const std::string kControlScript = NqzComponentServer::ControlScript(
    kMeasureDUTOutputProgId, "DUT Output Timing - Jitter", "{A6C230BC-A36A-11D4-8136-005004D05498}");

CComModule module{ObjectEntry<CqzMeasureDUTOutput>(kMeasureDUTOutputProgId, "DUT Output Timing - Jitter", "Apartment",
                                                   kControlScript.c_str())};

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{kDUTOutputTypeLibrary, 1, 0, "QZ_DUT_OUTPUT_Lib", {&DUTOutputDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureDUTOutputClsid)
