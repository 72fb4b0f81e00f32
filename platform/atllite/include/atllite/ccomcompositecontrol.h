// ccomcompositecontrol.h - a control whose window is a dialog: the dialog exists only while a
// container has the control in place (made as a child of the container's window at the place
// the in-place site gives), and the control draws itself into any context through IViewObject.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "atllite/atldrawinfo.h"
#include "atllite/oleinplace.h"
#include "com/memory.h"
#include "winlite/dialog.h"
#include "winlite/window.h"

// T gives ControlDialog() → winlite::DialogTemplate, OnDialogMessage(HWND, UINT, WPARAM, LPARAM,
// LRESULT&) → bool (handled; WM_INITDIALOG comes first), OnDraw(const ATL_DRAWINFO&) → HRESULT,
// UserTypeName(DWORD form) → std::u16string, and SendOnDataChange(DWORD) and FireViewChange()
// (a new extent with m_bRecomposeOnResize set sends both).
//
//   class CMyControl : public CComCompositeControl<CMyControl>, ... { ... };
//   object->DoVerb(OLEIVERB_INPLACEACTIVATE, site, nullptr, nullptr);  // the dialog appears
template <class T>
class CComCompositeControl : public IOleObject, public IViewObject {
 public:
  CComCompositeControl() = default;
  CComCompositeControl(const CComCompositeControl&) = delete;
  CComCompositeControl& operator=(const CComCompositeControl&) = delete;

  // IOleObject.
  HRESULT SetClientSite(IOleClientSite* site) override {
    site_ = com::ComPtr<IOleClientSite>(site);
    return S_OK;
  }
  HRESULT GetClientSite(IOleClientSite** site) override {
    if (site == nullptr) return E_POINTER;
    *site = site_.Get();
    if (*site) (*site)->AddRef();
    return S_OK;
  }
  HRESULT Close(DWORD) override {
    InPlaceDeactivate();
    return S_OK;
  }
  HRESULT DoVerb(LONG verb, IOleClientSite* site, winlite::HWND parent, const winlite::RECT* position) override {
    if (site != nullptr && !site_) SetClientSite(site);
    switch (verb) {
      case OLEIVERB_PRIMARY:
      case OLEIVERB_SHOW:
      case OLEIVERB_UIACTIVATE:
      case OLEIVERB_INPLACEACTIVATE:
        return InPlaceActivate(parent, position);
      case OLEIVERB_HIDE:
        InPlaceDeactivate();
        return S_OK;
      default:
        return OLEOBJ_S_INVALIDVERB;
    }
  }
  HRESULT GetUserType(DWORD form, LPOLESTR* name) override {
    if (name == nullptr) return E_POINTER;
    const std::u16string text = Derived().UserTypeName(form);
    *name = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(OLECHAR)));
    if (*name == nullptr) return E_OUTOFMEMORY;
    std::memcpy(*name, text.c_str(), (text.size() + 1) * sizeof(OLECHAR));
    return S_OK;
  }

  // The extent of the content aspect. An auto-sized control takes only its natural size; with
  // m_bResizeNatural the natural size follows the extent.
  HRESULT SetExtent(DWORD aspect, SIZEL* size) override {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (size == nullptr) return E_POINTER;
    if (m_bAutoSize && (size->cx != m_sizeNatural.cx || size->cy != m_sizeNatural.cy)) return E_FAIL;
    m_sizeExtent = *size;
    if (m_bResizeNatural) m_sizeNatural = *size;
    if (m_bRecomposeOnResize) {
      Derived().SendOnDataChange(0);
      Derived().FireViewChange();
    }
    return S_OK;
  }
  HRESULT GetExtent(DWORD aspect, SIZEL* size) override {
    if (aspect != DVASPECT_CONTENT) return E_FAIL;
    if (size == nullptr) return E_POINTER;
    *size = m_sizeExtent;
    return S_OK;
  }

  // IViewObject: the control's OnDraw with the container's context and bounds.
  HRESULT Draw(DWORD aspect, winlite::HDC target, winlite::HDC draw, const winlite::RECT* bounds) override {
    if (draw == nullptr || bounds == nullptr) return E_INVALIDARG;
    if (aspect != DVASPECT_CONTENT) return E_NOTIMPL;
    atllite::ATL_DRAWINFO info;
    info.dwDrawAspect = aspect;
    info.hicTargetDev = target ? target : draw;
    info.hdcDraw = draw;
    info.prcBounds = bounds;
    return Derived().OnDraw(info);
  }

  // The dialog while in place; null otherwise.
  winlite::HWND m_hWnd = nullptr;
  bool m_bInPlaceActive = false;
  // The extent and the natural size, in HIMETRIC, and how a new extent is taken.
  SIZEL m_sizeExtent;
  SIZEL m_sizeNatural;
  bool m_bAutoSize = false;
  bool m_bResizeNatural = false;
  bool m_bRecomposeOnResize = false;

 protected:
  // A control leaves the in-place state in its own destructor, while its window side still
  // answers; here the dialog only goes, without the control's messages.
  ~CComCompositeControl() {
    if (m_hWnd) Dialogs().erase(m_hWnd);
    InPlaceDeactivate();
  }

 private:
  T& Derived() { return static_cast<T&>(*this); }

  // The dialog made in the site's window (or parent) at the position (or the site's).
  HRESULT InPlaceActivate(winlite::HWND parent, const winlite::RECT* position) {
    if (m_bInPlaceActive) {
      if (position) winlite::MoveWindow(m_hWnd, *position);
      return S_OK;
    }
    com::ComPtr<IOleInPlaceSite> inPlace;
    if (!site_ || FAILED(site_->QueryInterface(IOleInPlaceSite::Iid(), inPlace.ReceiveVoid())))
      return E_NOINTERFACE;
    if (inPlace->CanInPlaceActivate() != S_OK) return E_FAIL;
    winlite::HWND container = parent;
    if (container == nullptr && FAILED(inPlace->GetWindow(&container))) return E_FAIL;
    winlite::RECT place{}, clip{};
    if (position)
      place = *position;
    else if (FAILED(inPlace->GetWindowContext(&place, &clip)))
      return E_FAIL;
    inPlace->OnInPlaceActivate();
    inPlace_ = inPlace;
    m_bInPlaceActive = true;
    const winlite::HWND dialog = winlite::CreateDialogIndirect(Derived().ControlDialog(), container, &DialogProc,
                                                                reinterpret_cast<winlite::LPARAM>(this));
    if (dialog == nullptr) {
      InPlaceDeactivate();
      return E_FAIL;
    }
    winlite::MoveWindow(dialog, place);
    winlite::ShowWindow(dialog, winlite::SW_SHOW);
    site_->ShowObject();
    return S_OK;
  }
  void InPlaceDeactivate() {
    if (m_hWnd) winlite::DestroyWindow(m_hWnd);
    if (!m_bInPlaceActive) return;
    m_bInPlaceActive = false;
    if (inPlace_) inPlace_->OnInPlaceDeactivate();
    inPlace_.Reset();
  }

  static std::map<winlite::HWND, CComCompositeControl*>& Dialogs() {
    static std::map<winlite::HWND, CComCompositeControl*> dialogs;
    return dialogs;
  }
  static std::intptr_t DialogProc(winlite::HWND dialog, winlite::UINT message, winlite::WPARAM wParam,
                                  winlite::LPARAM lParam) {
    if (message == winlite::WM_INITDIALOG) {
      auto* self = reinterpret_cast<CComCompositeControl*>(lParam);
      Dialogs()[dialog] = self;
      self->m_hWnd = dialog;
    }
    const auto found = Dialogs().find(dialog);
    if (found == Dialogs().end()) return 0;
    CComCompositeControl* self = found->second;
    winlite::LRESULT result = 0;
    const bool handled = self->Derived().OnDialogMessage(dialog, message, wParam, lParam, result);
    if (message == winlite::WM_DESTROY) {
      Dialogs().erase(dialog);
      self->m_hWnd = nullptr;
    }
    return handled ? result : 0;
  }

  com::ComPtr<IOleClientSite> site_;
  com::ComPtr<IOleInPlaceSite> inPlace_;
};
