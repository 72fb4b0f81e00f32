// spectraljitterserver.cpp - the spectral-jitter control as an in-process server library: created
// by class id from the registry, registered with its control keys, its type library and the
// component category of the measurement components
#include <algorithm>
#include <string>

#include "atllite/ccommodule.h"
#include "com/activation.h"
#include "com/bstr.h"
#include "com/categories.h"
#include "com/server.h"
#include "com/typelib.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITDrawGraph.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

namespace {

constexpr CATID kMeasurementCategory = {0x54DE6BA1, 0x9262, 0x11D4, {0x8D, 0x5D, 0x00, 0x10, 0x5A, 0x19, 0x24, 0x82}};
constexpr LCID kEnglish = 1033;
constexpr const char16_t* kCategoryDescription = u"Tav Measurement Components";

// The control's further keys: the version-independent ProgID and the keys of an insertable
// control with its toolbox bitmap, status bits and type library.
const char* const kControlScript = R"(
HKCR
{
  qzMeasure.SpectralJitter = s 'Spectral Jitter'
  {
    CLSID = s '%CLSID%'
    CurVer = s 'qzMeasure.SpectralJitter.1'
  }
  NoRemove CLSID
  {
    %CLSID%
    {
      VersionIndependentProgID = s 'qzMeasure.SpectralJitter'
      Programmable
      Control
      Insertable
      ToolboxBitmap32 = s '%MODULE%, 102'
      MiscStatus = s '0'
      {
        '1' = s '131473'
      }
      TypeLib = s '{C0272949-5A4B-43C1-B054-BEB0B23FE47D}'
      Version = s '1.0'
    }
  }
}
)";

// The controls of this library draw their spectrum graphs.
[[maybe_unused]] const bool graphFactoryGiven =
    (CqzSPECJITMeasModel::SetGraphFactory(&CqzSPECJITDrawGraphFactory::Instance()), true);

CComModule module{ObjectEntry<CqzMeasureSpectralJitter>("qzMeasure.SpectralJitter.1", "Spectral Jitter", "Apartment",
                                                        kControlScript)};

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{
      kSpectralJitterLibraryId, 1, 0, "QZ_SPECTRAL_JITTER_Lib", {&SpectralJitterDeclaration()}};
  return declaration;
}

// The category manager, with COM initialised on this thread when it was not.
HRESULT CategoryManager(com::ComPtr<ICatRegister>& manager) {
  HRESULT result = CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER,
                                    ICatRegister::Iid(), manager.ReceiveVoid());
  if (result == CO_E_NOTINITIALIZED) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    result = CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, ICatRegister::Iid(),
                              manager.ReceiveVoid());
  }
  return result;
}

HRESULT RegisterCategory() {
  com::ComPtr<ICatRegister> manager;
  HRESULT result = CategoryManager(manager);
  if (FAILED(result)) return result;
  CATEGORYINFO info{};
  info.catid = kMeasurementCategory;
  info.lcid = kEnglish;
  const std::u16string description(kCategoryDescription);
  const std::size_t length = std::min<std::size_t>(description.size(), 127);
  std::copy_n(description.begin(), length, info.szDescription);
  info.szDescription[length] = 0;
  result = manager->RegisterCategories(1, &info);
  if (FAILED(result)) return result;
  CATID implemented = kMeasurementCategory;
  result = manager->RegisterClassImplCategories(kMeasureSpectralJitterClsid, 1, &implemented);
  return FAILED(result) ? result : S_OK;
}

}  // namespace

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  return module.GetClassObject(clsid, iid, object);
}

extern "C" HRESULT DllCanUnloadNow() { return module.CanUnloadNow(); }

extern "C" HRESULT DllRegisterServer() {
  const void* self = reinterpret_cast<void*>(&DllGetClassObject);
  HRESULT result = module.RegisterServer(self);
  if (SUCCEEDED(result)) result = com::RegisterTypeLib(TypeLibrary(), com::ModulePathOf(self));
  return FAILED(result) ? result : RegisterCategory();
}

// The category stays: the other measurement components share it.
extern "C" HRESULT DllUnregisterServer() {
  module.UnregisterServer();
  com::UnRegisterTypeLib(TypeLibrary());
  com::ComPtr<ICatRegister> manager;
  if (SUCCEEDED(CategoryManager(manager))) {
    CATID implemented = kMeasurementCategory;
    manager->UnRegisterClassImplCategories(kMeasureSpectralJitterClsid, 1, &implemented);
  }
  return S_OK;
}
