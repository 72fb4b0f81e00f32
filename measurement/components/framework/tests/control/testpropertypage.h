// testpropertypage.h - property pages for the framework's test control: one edit field with a
// number property of the control, dirty once typed into, kept while the page is not shown and
// applied back to the control, and a label with the locale the page's site gives; the test control's server library registers them
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "atllite/ccomobject.h"
#include "com/memory.h"
#include "com/pagewindow.h"
#include "com/propertyframe.h"
#include "qzframework/qzTavMeasureBase.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/window.h"

constexpr CLSID kTestPropertyPageClsid = {0x6D1B4C32, 0x2F0A, 0x4E55, {0x9A, 0x31, 0x5C, 0x0E, 0x7B, 0x42, 0x11, 0x0B}};
constexpr const char* kTestPropertyPageProgId = "Vyr.FrameworkTestPage.1";
constexpr CLSID kTestDelayPageClsid = {0x6D1B4C35, 0x2F0A, 0x4E55, {0x9A, 0x31, 0x5C, 0x0E, 0x7B, 0x42, 0x11, 0x0E}};
constexpr const char* kTestDelayPageProgId = "Vyr.FrameworkTestDelayPage.1";
inline constexpr char16_t kTestPropertyPageTitle[] = u"Limits";
inline constexpr char16_t kTestDelayPageTitle[] = u"Delay";

template <const CLSID* Clsid, const char16_t* Title, HRESULT (ITavMeasureBase::*Get)(double*),
          HRESULT (ITavMeasureBase::*Put)(double)>
class TestNumberPage : public CComObjectRootEx<CComSingleThreadModel>,
                       public CComCoClass<TestNumberPage<Clsid, Title, Get, Put>, Clsid>,
                       public IPropertyPage {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<IPropertyPage>>;
  static constexpr int kEditId = 100, kLocaleId = 101;
  static constexpr int kWidth = 240, kHeight = 60;

  HRESULT SetPageSite(IPropertyPageSite* site) override {
    site_ = com::ComPtr<IPropertyPageSite>(site);
    return S_OK;
  }
  HRESULT Activate(winlite::HWND parent, const winlite::RECT* rect, BOOL) override {
    if (rect == nullptr) return E_POINTER;
    winlite::DialogTemplate page;
    LCID locale = 0;
    if (site_) site_->GetLocaleID(&locale);
    page.items = {{winlite::WC_EDIT, "", kEditId, 4, 4, 100, 12, 0},
                  {winlite::WC_STATIC, std::to_string(locale), kLocaleId, 4, 20, 100, 12, 0}};
    if (!window_.Create(page, parent, *rect)) return E_FAIL;
    if (!dirty_) {
      double value = 0;
      if (control_) (control_.Get()->*Get)(&value);
      text_ = std::to_string(static_cast<long long>(value));
    }
    winlite::SetDlgItemText(window_.Handle(), kEditId, text_);
    return window_.Show(winlite::SW_SHOW);
  }
  // As the measurement controls' pages do, the page lets its objects go with its window.
  HRESULT Deactivate() override {
    window_.Destroy();
    control_.Reset();
    return S_OK;
  }
  HRESULT GetPageInfo(PROPPAGEINFO* info) override { return com::FillPageInfo(info, Title, kWidth, kHeight); }
  HRESULT SetObjects(ULONG count, IUnknown** objects) override {
    control_.Reset();
    if (count > 0 && objects[0]) objects[0]->QueryInterface(ITavMeasureBase::Iid(), control_.ReceiveVoid());
    return S_OK;
  }
  HRESULT Show(winlite::UINT command) override { return window_.Show(command); }
  HRESULT Move(const winlite::RECT* rect) override { return window_.Move(rect); }
  HRESULT IsPageDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT Apply() override {
    if (!control_) return E_UNEXPECTED;
    const HRESULT result = (control_.Get()->*Put)(std::strtod(text_.c_str(), nullptr));
    if (SUCCEEDED(result)) dirty_ = false;
    return result;
  }

  // Typing into the field.
  void OnCommand(int, int code) {
    if (code == winlite::EN_CHANGE) OnEdit();
  }

 private:
  void OnEdit() {
    text_ = winlite::GetDlgItemText(window_.Handle(), kEditId);
    dirty_ = true;
    if (site_) site_->OnStatusChange(PROPPAGESTATUS_DIRTY);
  }

  com::ComPtr<IPropertyPageSite> site_;
  com::ComPtr<ITavMeasureBase> control_;
  std::string text_;
  bool dirty_ = false;
  com::PageWindow<TestNumberPage> window_{this};
};

// The maximal error count, titled "Limits".
using TestPropertyPage = TestNumberPage<&kTestPropertyPageClsid, kTestPropertyPageTitle, &ITavMeasureBase::get_MaxError,
                                        &ITavMeasureBase::put_MaxError>;
// The start delay, titled "Delay".
using TestDelayPage = TestNumberPage<&kTestDelayPageClsid, kTestDelayPageTitle, &ITavMeasureBase::get_StartDelay,
                                     &ITavMeasureBase::put_StartDelay>;
