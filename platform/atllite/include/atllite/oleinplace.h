// oleinplace.h - the interfaces between an embedded control and its container: the container's
// client and in-place sites, the control's object (verbs, user type, extent) and its drawing into any
// context. Each interface carries the members this layer's containers and controls use.
#pragma once

#include "com/activation.h"
#include "com/unknown.h"
#include "winlite/types.h"

// Verbs of IOleObject::DoVerb.
constexpr LONG OLEIVERB_PRIMARY = 0;
constexpr LONG OLEIVERB_SHOW = -1;
constexpr LONG OLEIVERB_HIDE = -3;
constexpr LONG OLEIVERB_UIACTIVATE = -4;
constexpr LONG OLEIVERB_INPLACEACTIVATE = -5;
constexpr DWORD DVASPECT_CONTENT = 1;
constexpr HRESULT OLEOBJ_S_INVALIDVERB = 0x00040180;
constexpr HRESULT OLEOBJ_S_CANNOT_DOVERB_NOW = 0x00040181;
constexpr HRESULT DV_E_DVASPECT = MakeHresult(0x8004006B);

// A size in HIMETRIC units (hundredths of a millimetre).
struct SIZEL {
  LONG cx = 0;
  LONG cy = 0;
};

struct IOleClientSite : IUnknown {
  static constexpr IID Iid() { return {0x00000118, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}}; }
  virtual HRESULT SaveObject() = 0;
  virtual HRESULT ShowObject() = 0;
  virtual HRESULT OnShowWindow(BOOL show) = 0;
};

struct IOleWindow : IUnknown {
  static constexpr IID Iid() { return {0x00000114, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}}; }
  virtual HRESULT GetWindow(winlite::HWND* window) = 0;
};

// The container's side of an in-place object: whether it may activate, the window it lives in
// and its place there.
struct IOleInPlaceSite : IOleWindow {
  static constexpr IID Iid() { return {0x00000119, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}}; }
  virtual HRESULT CanInPlaceActivate() = 0;
  virtual HRESULT OnInPlaceActivate() = 0;
  // The object's position and clip rectangle in the window's client coordinates.
  virtual HRESULT GetWindowContext(winlite::RECT* position, winlite::RECT* clip) = 0;
  virtual HRESULT OnInPlaceDeactivate() = 0;
};

// The container's side of a control: its own property frame for the control.
struct IOleControlSite : IUnknown {
  static constexpr IID Iid() {
    return {0xB196B289, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
  }
  virtual HRESULT ShowPropertyFrame() = 0;
};

struct IOleObject : IUnknown {
  static constexpr IID Iid() { return {0x00000112, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}}; }
  virtual HRESULT SetClientSite(IOleClientSite* site) = 0;
  virtual HRESULT GetClientSite(IOleClientSite** site) = 0;
  // Leaves the in-place state.
  virtual HRESULT Close(DWORD saveOption) = 0;
  // position: the object's rectangle in parent's client coordinates (null: the site's).
  virtual HRESULT DoVerb(LONG verb, IOleClientSite* site, winlite::HWND parent, const winlite::RECT* position) = 0;
  // The name in the form asked for (USERCLASSTYPE_...), in task memory the caller frees.
  virtual HRESULT GetUserType(DWORD form, LPOLESTR* name) = 0;
  // The object's size for the aspect, in HIMETRIC.
  virtual HRESULT SetExtent(DWORD aspect, SIZEL* size) = 0;
  virtual HRESULT GetExtent(DWORD aspect, SIZEL* size) = 0;
};

// The object drawn into a context of the caller's (screen, printer, metafile): target is the
// device whose resolution the layout follows (null: draw's), bounds in draw's units.
struct IViewObject : IUnknown {
  static constexpr IID Iid() { return {0x0000010D, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}}; }
  virtual HRESULT Draw(DWORD aspect, winlite::HDC target, winlite::HDC draw, const winlite::RECT* bounds) = 0;
};
