// eyeopeningserver.cpp - the eye-opening control as an in-process server library, created by
// class id from the registry; registering it also enters the type library and the measurement
// component category
#include "atllite/ccommodule.h"
#include "com/server.h"
#include "eyeregistration.h"
#include "irisgauge/qzEYEDrawGraph.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"

namespace {

// The control's keys beyond its class, server and ProgID.
constexpr const char* kControlScript = R"(HKCR {
  qzMeasure.EyeOpening = s 'Eye Opening' {
    CLSID = s '%CLSID%'
    CurVer = s 'qzMeasure.EyeOpening.1'
  }
  NoRemove CLSID {
    %CLSID% = s 'Eye Opening' {
      VersionIndependentProgID = s 'qzMeasure.EyeOpening'
      ForceRemove Programmable
      ForceRemove Control
      ForceRemove Insertable
      ForceRemove ToolboxBitmap32 = s '%MODULE%, 102'
      MiscStatus = s '0' {
        '1' = s '131473'
      }
      TypeLib = s '{3371F75A-EAEF-11D4-814A-005004D05498}'
      Version = s '1.0'
    }
  }
})";

// The controls of this library draw their eye graphs.
[[maybe_unused]] const bool graphFactoryGiven = (CqzEYEMeasModel::SetGraphFactory(&CqzEYEDrawGraphFactory::Instance()), true);

CComModule module{
    ObjectEntry<CqzMeasureEyeOpening>("qzMeasure.EyeOpening.1", "Eye Opening", "Apartment", kControlScript)};

}  // namespace

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  return module.GetClassObject(clsid, iid, object);
}

extern "C" HRESULT DllCanUnloadNow() { return module.CanUnloadNow(); }

extern "C" HRESULT DllRegisterServer() {
  const void* self = reinterpret_cast<void*>(&DllGetClassObject);
  const HRESULT hr = module.RegisterServer(self);
  return FAILED(hr) ? hr : eyeregistration::Register(com::ModulePathOf(self));
}

extern "C" HRESULT DllUnregisterServer() {
  module.UnregisterServer();
  return eyeregistration::Unregister();
}
