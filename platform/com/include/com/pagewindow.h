// pagewindow.h - a property page's window: the dialog of the page's template made in the frame's
// page area, shown, moved and destroyed for the page, its controls' notifications handed to it;
// and the page's info
//   class Page : public com::Object<IPropertyPage> {
//     void OnCommand(int id, int code);  // a control's notification
//     com::PageWindow<Page> window_{this};
//   };
//   HRESULT Activate(HWND parent, const RECT* rect, BOOL) { return window_.Create(page, parent, *rect) ? S_OK : E_FAIL; }
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>

#include "com/comtypes.h"
#include "com/memory.h"
#include "com/propertyframe.h"
#include "winlite/dialog.h"
#include "winlite/window.h"

namespace com {

// A page's info: its title (in task memory the caller frees) and its size in pixels.
inline HRESULT FillPageInfo(PROPPAGEINFO* info, std::u16string_view title, int cx, int cy) {
  if (info == nullptr) return E_POINTER;
  const std::size_t size = (title.size() + 1) * sizeof(char16_t);
  info->pszTitle = static_cast<LPOLESTR>(CoTaskMemAlloc(size));
  if (info->pszTitle == nullptr) return E_OUTOFMEMORY;
  std::memcpy(info->pszTitle, title.data(), size - sizeof(char16_t));
  info->pszTitle[title.size()] = u'\0';
  info->cx = cx;
  info->cy = cy;
  return S_OK;
}

template <class Page>
class PageWindow {
 public:
  explicit PageWindow(Page* page) : page_(page) {}
  PageWindow(const PageWindow&) = delete;
  PageWindow& operator=(const PageWindow&) = delete;
  ~PageWindow() { Destroy(); }

  // The template's dialog as a child of parent at rect, hidden; false when it cannot be made.
  bool Create(winlite::DialogTemplate page, winlite::HWND parent, const winlite::RECT& rect) {
    Destroy();
    page.style = winlite::WS_CHILD;
    handle_ = winlite::CreateDialogIndirect(page, parent, &Proc, reinterpret_cast<winlite::LPARAM>(page_));
    if (handle_ != nullptr) winlite::MoveWindow(handle_, rect);
    return handle_ != nullptr;
  }
  void Destroy() {
    if (handle_ && winlite::IsWindow(handle_)) winlite::DestroyWindow(handle_);
    handle_ = nullptr;
  }
  HRESULT Show(winlite::UINT command) {
    if (handle_) winlite::ShowWindow(handle_, int(command));
    return S_OK;
  }
  HRESULT Move(const winlite::RECT* rect) {
    if (handle_ && rect) winlite::MoveWindow(handle_, *rect);
    return S_OK;
  }
  winlite::HWND Handle() const { return handle_; }

 private:
  static std::map<winlite::HWND, Page*>& Pages() {
    static std::map<winlite::HWND, Page*> pages;
    return pages;
  }
  static std::intptr_t Proc(winlite::HWND window, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
    if (message == winlite::WM_INITDIALOG) Pages()[window] = reinterpret_cast<Page*>(lParam);
    const auto found = Pages().find(window);
    if (found == Pages().end()) return 0;
    if (message == winlite::WM_DESTROY) Pages().erase(found);
    if (message == winlite::WM_COMMAND) found->second->OnCommand(winlite::LOWORD(wParam), winlite::HIWORD(wParam));
    return 0;
  }

  Page* page_;
  winlite::HWND handle_ = nullptr;
};

}  // namespace com
