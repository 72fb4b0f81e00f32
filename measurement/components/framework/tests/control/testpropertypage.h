// testpropertypage.h - property pages for the framework's test control: one edit field with a
// number property of the control, dirty once typed into, kept while the page is not shown and
// applied back to the control, and a label with the locale the page's site gives; the test control's server library registers them
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "atllite/ccomobject.h"
#include "com/memory.h"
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
    page.style = winlite::WS_CHILD;
    LCID locale = 0;
    if (site_) site_->GetLocaleID(&locale);
    page.items = {{winlite::WC_EDIT, "", kEditId, 4, 4, 100, 12, 0},
                  {winlite::WC_STATIC, std::to_string(locale), kLocaleId, 4, 20, 100, 12, 0}};
    window_ = winlite::CreateDialogIndirect(page, parent, &PageProc, reinterpret_cast<winlite::LPARAM>(this));
    if (window_ == nullptr) return E_FAIL;
    winlite::MoveWindow(window_, *rect);
    if (!dirty_) {
      double value = 0;
      if (control_) (control_.Get()->*Get)(&value);
      text_ = std::to_string(static_cast<long long>(value));
    }
    winlite::SetDlgItemText(window_, kEditId, text_);
    winlite::ShowWindow(window_, winlite::SW_SHOW);
    return S_OK;
  }
  HRESULT Deactivate() override {
    if (window_) winlite::DestroyWindow(window_);
    window_ = nullptr;
    return S_OK;
  }
  HRESULT GetPageInfo(PROPPAGEINFO* info) override {
    if (info == nullptr) return E_POINTER;
    const std::size_t size = (std::char_traits<char16_t>::length(Title) + 1) * sizeof(char16_t);
    info->pszTitle = static_cast<LPOLESTR>(CoTaskMemAlloc(size));
    std::memcpy(info->pszTitle, Title, size);
    info->cx = kWidth;
    info->cy = kHeight;
    return S_OK;
  }
  HRESULT SetObjects(ULONG count, IUnknown** objects) override {
    control_.Reset();
    if (count > 0 && objects[0]) objects[0]->QueryInterface(ITavMeasureBase::Iid(), control_.ReceiveVoid());
    return S_OK;
  }
  HRESULT Show(winlite::UINT command) override {
    if (window_) winlite::ShowWindow(window_, int(command));
    return S_OK;
  }
  HRESULT Move(const winlite::RECT* rect) override {
    if (window_ && rect) winlite::MoveWindow(window_, *rect);
    return S_OK;
  }
  HRESULT IsPageDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT Apply() override {
    if (!control_) return E_UNEXPECTED;
    const HRESULT result = (control_.Get()->*Put)(std::strtod(text_.c_str(), nullptr));
    if (SUCCEEDED(result)) dirty_ = false;
    return result;
  }

 private:
  static std::map<winlite::HWND, TestNumberPage*>& Pages() {
    static std::map<winlite::HWND, TestNumberPage*> pages;
    return pages;
  }
  static std::intptr_t PageProc(winlite::HWND window, winlite::UINT message, winlite::WPARAM wParam,
                                winlite::LPARAM lParam) {
    if (message == winlite::WM_INITDIALOG) Pages()[window] = reinterpret_cast<TestNumberPage*>(lParam);
    const auto found = Pages().find(window);
    if (found == Pages().end()) return 0;
    if (message == winlite::WM_DESTROY) Pages().erase(found);
    if (message == winlite::WM_COMMAND && winlite::HIWORD(wParam) == winlite::EN_CHANGE) found->second->OnEdit();
    return 0;
  }
  void OnEdit() {
    text_ = winlite::GetDlgItemText(window_, kEditId);
    dirty_ = true;
    if (site_) site_->OnStatusChange(PROPPAGESTATUS_DIRTY);
  }

  com::ComPtr<IPropertyPageSite> site_;
  com::ComPtr<ITavMeasureBase> control_;
  winlite::HWND window_ = nullptr;
  std::string text_;
  bool dirty_ = false;
};

// The maximal error count, titled "Limits".
using TestPropertyPage = TestNumberPage<&kTestPropertyPageClsid, kTestPropertyPageTitle, &ITavMeasureBase::get_MaxError,
                                        &ITavMeasureBase::put_MaxError>;
// The start delay, titled "Delay".
using TestDelayPage = TestNumberPage<&kTestDelayPageClsid, kTestDelayPageTitle, &ITavMeasureBase::get_StartDelay,
                                     &ITavMeasureBase::put_StartDelay>;
