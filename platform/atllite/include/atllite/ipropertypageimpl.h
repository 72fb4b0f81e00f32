// ipropertypageimpl.h - the standard part of a property page: its site, its window made from the
// page's dialog, its info, showing and moving, the dirty flag told to the site, and the frame's
// keys offered to the dialog
//   class Page : public CComObjectRootEx<CComSingleThreadModel>, public IPropertyPageImpl<Page> {
//     bool Create(winlite::HWND parent);  // makes m_hWnd from the page's dialog
//     winlite::HWND m_hWnd;
//     ... SetObjects, Apply, Help, EditProperty
//   };
#pragma once

#include <cstring>
#include <string>

#include "com/memory.h"
#include "com/propertypage2.h"
#include "com/unknown.h"
#include "winlite/dialog.h"
#include "winlite/window.h"

template <class T>
class IPropertyPageImpl : public IPropertyPage2 {
 public:
  HRESULT SetPageSite(IPropertyPageSite* site) override {
    if (site && m_pPageSite) return E_UNEXPECTED;
    m_pPageSite = com::ComPtr<IPropertyPageSite>(site);
    return S_OK;
  }
  HRESULT Activate(winlite::HWND parent, const winlite::RECT* rect, BOOL) override {
    if (rect == nullptr) return E_POINTER;
    T* page = static_cast<T*>(this);
    if (!page->Create(parent) || page->m_hWnd == nullptr) return E_FAIL;
    winlite::MoveWindow(page->m_hWnd, *rect);
    m_width = rect->right - rect->left;
    m_height = rect->bottom - rect->top;
    return S_OK;
  }
  HRESULT Deactivate() override {
    T* page = static_cast<T*>(this);
    if (page->m_hWnd && winlite::IsWindow(page->m_hWnd)) winlite::DestroyWindow(page->m_hWnd);
    page->m_hWnd = nullptr;
    return S_OK;
  }
  HRESULT GetPageInfo(PROPPAGEINFO* info) override {
    if (info == nullptr) return E_POINTER;
    info->cb = sizeof(PROPPAGEINFO);
    info->pszTitle = TaskText(m_title);
    info->pszDocString = TaskText(m_docString);
    info->pszHelpFile = TaskText(m_helpFile);
    info->cx = m_width;
    info->cy = m_height;
    info->dwHelpContext = m_dwHelpContext;
    return S_OK;
  }
  HRESULT Show(UINT command) override {
    T* page = static_cast<T*>(this);
    if (page->m_hWnd == nullptr) return E_UNEXPECTED;
    winlite::ShowWindow(page->m_hWnd, int(command));
    return S_OK;
  }
  HRESULT Move(const winlite::RECT* rect) override {
    T* page = static_cast<T*>(this);
    if (page->m_hWnd == nullptr) return E_UNEXPECTED;
    if (rect == nullptr) return E_POINTER;
    winlite::MoveWindow(page->m_hWnd, *rect);
    return S_OK;
  }
  HRESULT IsPageDirty() override { return m_bDirty ? S_OK : S_FALSE; }
  // Keyboard and mouse messages go to the dialog's keys; S_OK when it took the message.
  HRESULT TranslateAccelerator(winlite::MSG* msg) override {
    T* page = static_cast<T*>(this);
    if (msg == nullptr || page->m_hWnd == nullptr) return S_FALSE;
    const bool keyOrMouse = (msg->message >= 0x100 && msg->message <= 0x108) ||
                            (msg->message >= 0x200 && msg->message <= 0x209);
    if (keyOrMouse && winlite::IsDialogMessage(page->m_hWnd, *msg)) return S_OK;
    return S_FALSE;
  }

  // Stores the flag and tells the site when it changes (dirty: the frame may apply).
  void SetDirty(bool dirty) {
    if (m_bDirty == dirty) return;
    m_bDirty = dirty;
    if (m_pPageSite) m_pPageSite->OnStatusChange(dirty ? PROPPAGESTATUS_DIRTY | PROPPAGESTATUS_VALIDATE : 0);
  }

 protected:
  com::ComPtr<IPropertyPageSite> m_pPageSite;
  std::u16string m_title;
  std::u16string m_docString;
  std::u16string m_helpFile;
  DWORD m_dwHelpContext = 0;
  // The page's size in pixels; the frame's rectangle once activated.
  int m_width = 0;
  int m_height = 0;
  bool m_bDirty = false;

 private:
  static LPOLESTR TaskText(const std::u16string& text) {
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(OLECHAR)));
    if (copy) std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(OLECHAR));
    return copy;
  }
};
