// propertyframe.h - property pages: the page objects a frame hosts through its page site, the
// object that names its pages, and the modal frame that shows the pages for objects
//   CAUUID pages;
//   specify->GetPages(&pages);
//   OleCreatePropertyFrame(owner, 10, 10, u"Eye", 1, &object, pages.cElems, pages.pElems, 1024, 0, nullptr);
//   CoTaskMemFree(pages.pElems);
#pragma once

#include "com/categories.h"
#include "com/unknown.h"
#include "winlite/wintypes.h"

// The frame's window types, without the window layer's geometry (com's clients need not have it).
namespace winlite {
struct WindowTag;
using HWND = WindowTag*;
struct RECT;
}  // namespace winlite

// A counted list of class ids in task memory the receiver frees.
struct CAUUID {
  ULONG cElems = 0;
  GUID* pElems = nullptr;
};

// A page's title and size in pixels (texts in task memory the caller frees).
struct PROPPAGEINFO {
  ULONG cb = sizeof(PROPPAGEINFO);
  LPOLESTR pszTitle = nullptr;
  int cx = 0;
  int cy = 0;
  LPOLESTR pszDocString = nullptr;
  LPOLESTR pszHelpFile = nullptr;
  DWORD dwHelpContext = 0;
};

// What a page tells its site with OnStatusChange.
constexpr DWORD PROPPAGESTATUS_DIRTY = 1;
constexpr DWORD PROPPAGESTATUS_VALIDATE = 2;
constexpr DWORD PROPPAGESTATUS_CLEAN = 4;

struct IPropertyPageSite : IUnknown {
  static constexpr IID Iid() {
    return {0xB196B28C, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
  }
  virtual HRESULT OnStatusChange(DWORD flags) = 0;
  virtual HRESULT GetLocaleID(LCID* locale) = 0;
  virtual HRESULT GetPageContainer(IUnknown** container) = 0;
};

struct IPropertyPage : IUnknown {
  static constexpr IID Iid() {
    return {0xB196B28D, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
  }
  virtual HRESULT SetPageSite(IPropertyPageSite* site) = 0;
  // The page's window made in parent at rect.
  virtual HRESULT Activate(winlite::HWND parent, const winlite::RECT* rect, BOOL modal) = 0;
  virtual HRESULT Deactivate() = 0;
  virtual HRESULT GetPageInfo(PROPPAGEINFO* info) = 0;
  // The objects whose properties the page shows (count 0: lets go of them).
  virtual HRESULT SetObjects(ULONG count, IUnknown** objects) = 0;
  virtual HRESULT Show(UINT command) = 0;
  virtual HRESULT Move(const winlite::RECT* rect) = 0;
  // S_OK when the page holds changes not applied yet, S_FALSE otherwise.
  virtual HRESULT IsPageDirty() = 0;
  // The page's values into the objects.
  virtual HRESULT Apply() = 0;
};

struct ISpecifyPropertyPages : IUnknown {
  static constexpr IID Iid() {
    return {0xB196B28B, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
  }
  virtual HRESULT GetPages(CAUUID* pages) = 0;
};

// The system's colour page, which the library serves itself: a colour property of the objects
// ("BackColor" or "ForeColor", those the first object answers) chosen by name and set to one of
// the sixteen standard colours, titled "Color".
constexpr CLSID CLSID_StockColorPage = {0x7EBDAAE1, 0x8120, 0x11CF, {0x89, 0x9F, 0x00, 0xAA, 0x00, 0x68, 0x8B, 0x10}};
// Its property list and colour list.
constexpr int kStockColorProperty = 0x3201;
constexpr int kStockColorList = 0x3202;

// The button of the frame that applies without closing it.
constexpr int kPropertyFrameApply = 0x3021;
// The frame's tab of page i (in the order of the class ids) has id kPropertyFrameFirstTab + i.
constexpr int kPropertyFrameFirstTab = 0x3100;

// Shows the pages (created by class id from the registry, or the library's own) for the objects
// in a modal frame captioned "<caption> Properties" at (x, y) over owner: a row of tabs titled as
// the pages' info says over the page area, the first page shown; a click on a tab hides the shown
// page and shows the chosen one in its place, activated the first time it shows. A page keeps its
// window, and what it holds not yet applied, until the frame closes, which deactivates every
// activated page. OK applies every dirty page, shown or not, and closes (a failing Apply keeps the
// frame open), Apply applies and stays, Cancel closes. S_OK once the frame closed; a page that
// cannot be created: its failure, nothing shown.
HRESULT OleCreatePropertyFrame(winlite::HWND owner, UINT x, UINT y, LPCOLESTR caption, ULONG objectCount,
                               IUnknown** objects, ULONG pageCount, const CLSID* pages, LCID locale,
                               DWORD reserved, void* reserved2);
