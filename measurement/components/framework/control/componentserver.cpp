// componentserver.cpp - the registration a measurement component's library adds to its classes':
// the control's keys, the type library and the measurement components' category
#include "qzframework/qzComponentServer.h"

#include <algorithm>

#include "com/activation.h"
#include "com/categories.h"
#include "com/server.h"
#include "com/typelib.h"

namespace {

constexpr CATID kMeasurementCategory = {0x54DE6BA1, 0x9262, 0x11D4, {0x8D, 0x5D, 0x00, 0x10, 0x5A, 0x19, 0x24, 0x82}};
constexpr const char16_t* kCategoryDescription = u"Tav Measurement Components";
constexpr LCID kEnglishUS = 1033;

// The categories manager; on a thread without COM, COM is initialised and the creation tried once more.
HRESULT CategoryManager(com::ComPtr<ICatRegister>& manager) {
  HRESULT hr = CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, ICatRegister::Iid(),
                                manager.ReceiveVoid());
  if (hr == CO_E_NOTINITIALIZED && SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    hr = CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, ICatRegister::Iid(),
                          manager.ReceiveVoid());
  return hr;
}

HRESULT RegisterInCategory(const CLSID& control) {
  com::ComPtr<ICatRegister> manager;
  HRESULT hr = CategoryManager(manager);
  if (FAILED(hr)) return hr;
  CATEGORYINFO category{};
  category.catid = kMeasurementCategory;
  category.lcid = kEnglishUS;
  const std::u16string description(kCategoryDescription);
  const std::size_t length = std::min<std::size_t>(description.size(), 127);
  std::copy_n(description.begin(), length, category.szDescription);
  category.szDescription[length] = 0;
  if (FAILED(hr = manager->RegisterCategories(1, &category))) return hr;
  CATID implemented = kMeasurementCategory;
  hr = manager->RegisterClassImplCategories(control, 1, &implemented);
  return FAILED(hr) ? hr : S_OK;
}

}  // namespace

namespace NqzComponentServer {

namespace {

// A ProgID key with the class's text and id; with a version (a CurVer), the version-independent one.
std::string ProgIdKey(const std::string& name, const std::string& description, const std::string& curVer) {
  return "  " + name + " = s '" + description + "' {\n"
         "    CLSID = s '%CLSID%'\n" +
         (curVer.empty() ? std::string() : "    CurVer = s '" + curVer + "'\n") +
         "  }\n";
}

// The keys of a class beyond its class and server: the ProgID keys given, and under the class key
// the Programmable mark and the class key's own keys (script lines).
std::string ClassScript(const std::string& progIdKeys, const std::string& description, const std::string& classKeys) {
  return "HKCR {\n" + progIdKeys +
         "  NoRemove CLSID {\n"
         "    %CLSID% = s '" + description + "' {\n"
         "      ForceRemove Programmable\n" +
         classKeys +
         "    }\n"
         "  }\n"
         "}\n";
}

std::string Independent(const std::string& progId) { return progId.substr(0, progId.rfind('.')); }

}  // namespace

std::string ControlScript(const std::string& progId, const std::string& description, const std::string& typeLibId) {
  return ClassScript(ProgIdKey(Independent(progId), description, progId), description,
                     "      VersionIndependentProgID = s '" + Independent(progId) + "'\n"
                     "      ForceRemove Control\n"
                     "      ForceRemove Insertable\n"
                     "      ForceRemove ToolboxBitmap32 = s '%MODULE%, 102'\n"
                     "      MiscStatus = s '0' {\n"
                     "        '1' = s '131473'\n"
                     "      }\n"
                     "      TypeLib = s '" + typeLibId + "'\n"
                     "      Version = s '1.0'\n");
}

std::string PageScript(const std::string& progId, const std::string& description) {
  return ClassScript(ProgIdKey(progId, description, "") + ProgIdKey(Independent(progId), description, progId),
                     description, "");
}

HRESULT Register(CComModule& module, const void* addressInLibrary, const com::TypeLibDecl& typeLib,
                 const CLSID& control) {
  HRESULT hr = module.RegisterServer(addressInLibrary);
  if (SUCCEEDED(hr)) hr = com::RegisterTypeLib(typeLib, com::ModulePathOf(addressInLibrary));
  return FAILED(hr) ? hr : RegisterInCategory(control);
}

HRESULT Unregister(CComModule& module, const com::TypeLibDecl& typeLib, const CLSID& control) {
  module.UnregisterServer();
  com::UnRegisterTypeLib(typeLib);
  com::ComPtr<ICatRegister> manager;
  if (SUCCEEDED(CategoryManager(manager))) {
    CATID implemented = kMeasurementCategory;
    manager->UnRegisterClassImplCategories(control, 1, &implemented);
  }
  return S_OK;
}

ComponentNames::ComponentNames(const std::string& progId, const std::string& description, const std::string& typeLibId,
                               const std::string& pageStem)
    : progId(progId),
      description(description),
      script(ControlScript(progId, description, typeLibId)),
      system("Rodizer", pageStem + "PropPageSystem"),
      outputs("qzMeasure", pageStem + "PropPageOutputs"),
      parameters("qzMeasure", pageStem + "PropPageParameters"),
      passFail("qzMeasure", pageStem + "PropPagePassFail"),
      view("qzMeasure", pageStem + "PropPageView"),
      connect("qzMeasure", pageStem + "PropPageConnect") {}

}  // namespace NqzComponentServer
