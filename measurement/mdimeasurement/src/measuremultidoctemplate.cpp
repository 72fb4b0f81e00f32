// measuremultidoctemplate.cpp - the measurement controls installed, and new measurement windows
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"

#include <cstdio>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/categories.h"
#include "com/memory.h"
#include "com/moduletables.h"
#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMeasureView.h"
#include "qzcommon/qzLogger.h"
#include "winlite/msgbox.h"

namespace {

constexpr CATID kMeasurementCategory = {0x54DE6BA1, 0x9262, 0x11D4, {0x8D, 0x5D, 0x00, 0x10, 0x5A, 0x19, 0x24, 0x82}};
constexpr HRESULT kNotInitialized = static_cast<HRESULT>(0x800401F0);

// The description of a failure code as the compiler's COM error class words it.
std::string Description(HRESULT failure) {
  const auto code = static_cast<unsigned>(failure);
  std::string text;
  if (com::FormatMessageText(nullptr, code, {}, text)) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }
  char made[48];
  if (code >= 0x80040200u && code <= 0x8004FFFFu)
    std::snprintf(made, sizeof made, "IDispatch error #%u", code - 0x80040200u);
  else
    std::snprintf(made, sizeof made, "Unknown error 0x%0X", code);
  return made;
}

std::string Utf8FromOle(LPOLESTR text) { return text ? com::Utf8FromUtf16(text) : std::string(); }

}  // namespace

bool CqzMeasureMultiDocTemplate::EnumMeasurementControls() {
  if (!m_controls.empty()) return true;
  ICatInformation* categories = nullptr;
  HRESULT made = CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER,
                                  ICatInformation::Iid(), reinterpret_cast<void**>(&categories));
  if (made == kNotInitialized && SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    made = CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER,
                            ICatInformation::Iid(), reinterpret_cast<void**>(&categories));
  if (FAILED(made) || categories == nullptr) {
    char code[16];
    std::snprintf(code, sizeof code, "%08x", static_cast<unsigned>(made));
    winlite::MessageBox(nullptr, std::string("EnumMeasurementControls failed.\nError: ") + code + "\nDescription" +
                                     Description(made),
                        shell::kAppTitle, winlite::MB_OK);
    return false;
  }
  IEnumGUID* classes = nullptr;
  if (FAILED(categories->EnumClassesOfCategories(1, &kMeasurementCategory, 0, nullptr, &classes)) || !classes) {
    categories->Release();
    return false;
  }
  std::string name;
  GUID found[5];
  ULONG fetched = 0;
  while (SUCCEEDED(classes->Next(5, found, &fetched)) && fetched > 0) {
    for (ULONG index = 0; index < fetched; ++index) {
      // A class without a user type name keeps the name of the class before it.
      LPOLESTR userType = nullptr;
      if (SUCCEEDED(OleRegGetUserType(found[index], USERCLASSTYPE_FULL, &userType))) name = Utf8FromOle(userType);
      CoTaskMemFree(userType);
      OLECHAR text[40];
      StringFromGUID2(found[index], text, 40);
      m_controls.push_back({found[index], Utf8FromOle(text), name});
      if (HasGlobalLogger())
        GetGlobalLogger()->LogFormat(0, "Name = \"%s\"  Clsid = %s", name.c_str(), m_controls.back().clsidText.c_str());
    }
    fetched = 0;
  }
  classes->Release();
  categories->Release();
  return true;
}

std::string CqzMeasureMultiDocTemplate::DefaultTitle() const {
  return m_pendingItem.name.empty() ? "Measurement" + std::to_string(untitled_) : m_pendingItem.name;
}

std::unique_ptr<CqzMeasureView> CqzMeasureMultiDocTemplate::OpenNewMeasurement(winlite::HWND parent) {
  auto view = std::make_unique<CqzMeasureView>();
  view->SetTitle(DefaultTitle());
  if (!view->Create(parent)) return nullptr;
  view->OnActivateView();
  if (!view->OnInitialUpdate(m_pendingItem)) return nullptr;
  ++untitled_;
  return view;
}
