// eyeregistration.cpp - the eye-opening library's type library and component category entries
#include "eyeregistration.h"

#include <algorithm>

#include "com/activation.h"
#include "com/categories.h"
#include "com/unknown.h"
#include "com/typelib.h"
#include "irisgauge/qzMeasureEyeOpening.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"

namespace {

// Register and Unregister both reach this id through the same declaration, so the entries made
// under it are the ones removed. A changed id would leave entries of an earlier registration
// behind.
constexpr GUID kEyeLibid = {0x3371F75A, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
constexpr CATID kMeasurementCategory = {0x54DE6BA1, 0x9262, 0x11D4, {0x8D, 0x5D, 0x00, 0x10, 0x5A, 0x19, 0x24, 0x82}};
constexpr const char16_t* kCategoryDescription = u"Tav Measurement Components";
constexpr LCID kEnglishUS = 1033;

// The declaration is built on the first call and shared afterwards. That first call comes from the
// namespace-scope object below while the library loads, so a function-local static avoids
// depending on initialisation order.
const com::TypeLibDecl& EyeTypeLib() {
  static const com::TypeLibDecl declaration{kEyeLibid, 1, 0, "QZ_EYE_OPENING_Lib", {&EyeOpeningDeclaration()}};
  return declaration;
}

// Loading the library declares its type library to the process.
const com::TypeLibDeclaration eyeTypeLibDeclared(EyeTypeLib());

// The categories manager; on a thread without COM, COM is initialised and the creation tried once more.
HRESULT CategoryManager(com::ComPtr<ICatRegister>& manager) {
  HRESULT hr = CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, ICatRegister::Iid(),
                                manager.ReceiveVoid());
  // Only a missing COM initialisation leads to a second attempt. Any other failure, or a failing
  // initialisation, returns the first code.
  if (hr == CO_E_NOTINITIALIZED && SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    hr = CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, ICatRegister::Iid(),
                          manager.ReceiveVoid());
  return hr;
}

}  // namespace

namespace eyeregistration {

HRESULT Register(const std::string& libraryPath) {
  // The steps run in order and stop at the first failure: type library, category, then the
  // control's place in it. Entries already made by then stay.
  HRESULT hr = com::RegisterTypeLib(EyeTypeLib(), libraryPath);
  if (FAILED(hr)) return hr;
  com::ComPtr<ICatRegister> manager;
  if (FAILED(hr = CategoryManager(manager))) return hr;
  CATEGORYINFO category{};
  category.catid = kMeasurementCategory;
  category.lcid = kEnglishUS;
  const std::u16string description(kCategoryDescription);
  // The description field holds 128 characters, so at most 127 are copied and one is left for the
  // terminator. The present text has 26, which puts the zero at index 26.
  const std::size_t length = std::min<std::size_t>(description.size(), 127);
  std::copy_n(description.begin(), length, category.szDescription);
  category.szDescription[length] = 0;
  if (FAILED(hr = manager->RegisterCategories(1, &category))) return hr;
  CATID implemented = kMeasurementCategory;
  hr = manager->RegisterClassImplCategories(kMeasureEyeOpeningClsid, 1, &implemented);
  // Other success codes, such as S_FALSE, are folded into S_OK.
  return FAILED(hr) ? hr : S_OK;
}

HRESULT Unregister() {
  com::UnRegisterTypeLib(EyeTypeLib());
  com::ComPtr<ICatRegister> manager;
  // Without a manager the category entry is left alone, and the result is still S_OK.
  if (SUCCEEDED(CategoryManager(manager))) {
    CATID implemented = kMeasurementCategory;
    manager->UnRegisterClassImplCategories(kMeasureEyeOpeningClsid, 1, &implemented);
  }
  return S_OK;
}

}  // namespace eyeregistration
