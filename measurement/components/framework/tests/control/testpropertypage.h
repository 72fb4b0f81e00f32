// testpropertypage.h - a property page for the framework's test control: one edit field with the
// control's maximal error count, dirty once typed into, applied back to the control; the test
// control's server library registers it
#pragma once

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

class TestPropertyPage : public CComObjectRootEx<CComSingleThreadModel>,
                         public CComCoClass<TestPropertyPage, &kTestPropertyPageClsid>,
                         public IPropertyPage {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<IPropertyPage>>;
  static constexpr int kEditId = 100;
  static constexpr int kWidth = 240, kHeight = 60;

  HRESULT SetPageSite(IPropertyPageSite* site) override {
    site_ = com::ComPtr<IPropertyPageSite>(site);
    return S_OK;
  }
  HRESULT Activate(winlite::HWND parent, const winlite::RECT* rect, BOOL) override {
    if (rect == nullptr) return E_POINTER;
    winlite::DialogTemplate page;
    page.style = winlite::WS_CHILD;
    page.items = {{winlite::WC_EDIT, "", kEditId, 4, 4, 100, 12, 0}};
    window_ = winlite::CreateDialogIndirect(page, parent, &PageProc, reinterpret_cast<winlite::LPARAM>(this));
    if (window_ == nullptr) return E_FAIL;
    winlite::MoveWindow(window_, *rect);
    double errors = 0;
    if (control_) control_->get_MaxError(&errors);
    winlite::SetDlgItemText(window_, kEditId, std::to_string(static_cast<long long>(errors)));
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
    static const char16_t title[] = u"Limits";
    info->pszTitle = static_cast<LPOLESTR>(CoTaskMemAlloc(sizeof(title)));
    std::memcpy(info->pszTitle, title, sizeof(title));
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
    if (!control_ || !window_) return E_UNEXPECTED;
    const std::string text = winlite::GetDlgItemText(window_, kEditId);
    const HRESULT result = control_->put_MaxError(std::strtod(text.c_str(), nullptr));
    if (SUCCEEDED(result)) dirty_ = false;
    return result;
  }

 private:
  static std::map<winlite::HWND, TestPropertyPage*>& Pages() {
    static std::map<winlite::HWND, TestPropertyPage*> pages;
    return pages;
  }
  static std::intptr_t PageProc(winlite::HWND window, winlite::UINT message, winlite::WPARAM wParam,
                                winlite::LPARAM lParam) {
    if (message == winlite::WM_INITDIALOG) Pages()[window] = reinterpret_cast<TestPropertyPage*>(lParam);
    const auto found = Pages().find(window);
    if (found == Pages().end()) return 0;
    if (message == winlite::WM_DESTROY) Pages().erase(found);
    if (message == winlite::WM_COMMAND && winlite::HIWORD(wParam) == winlite::EN_CHANGE) found->second->OnEdit();
    return 0;
  }
  void OnEdit() {
    dirty_ = true;
    if (site_) site_->OnStatusChange(PROPPAGESTATUS_DIRTY);
  }

  com::ComPtr<IPropertyPageSite> site_;
  com::ComPtr<ITavMeasureBase> control_;
  winlite::HWND window_ = nullptr;
  bool dirty_ = false;
};
