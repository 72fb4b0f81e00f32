// propertyframe.cpp - the modal property frame: the pages made by class id, given the objects and
// a site, one tab per page to switch between them, and OK, Apply and Cancel
#include "com/propertyframe.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/memory.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/controls/tabrow.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

constexpr int kPageLeft = 7, kPageTop = 7, kButtonHeight = 23, kButtonWidth = 75, kGap = 7;

struct Frame;

// The site each page reports its changes to: a dirty page enables Apply.
class PageSite : public IPropertyPageSite {
 public:
  PageSite(Frame& frame, LCID locale) : frame_(frame), locale_(locale) {}
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IPropertyPageSite::Iid()) return E_NOINTERFACE;
    *object = static_cast<IPropertyPageSite*>(this);
    AddRef();
    return S_OK;
  }
  // Lives on the frame's stack for the whole frame; pages release it before it ends.
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override { return --references_; }
  HRESULT OnStatusChange(DWORD flags) override;
  HRESULT GetLocaleID(LCID* locale) override {
    if (locale == nullptr) return E_POINTER;
    *locale = locale_;
    return S_OK;
  }
  HRESULT GetPageContainer(IUnknown** container) override {
    if (container) *container = nullptr;
    return E_NOTIMPL;
  }

 private:
  Frame& frame_;
  LCID locale_;
  ULONG references_ = 1;
};

struct Frame {
  std::vector<com::ComPtr<IPropertyPage>> pages;
  std::vector<std::string> titles;
  std::size_t shown = 0;
  // Which pages have their window: a page keeps it, and with it what it holds not yet applied,
  // from its first showing until the frame closes.
  std::vector<bool> activated;
  winlite::RECT pageArea{};
  winlite::POINT origin{};
  // A frame with an owner stands centred over the owner's top-level window, as the system's
  // property frames do; the position given counts only for a frame without one.
  winlite::HWND owner = nullptr;
  winlite::HWND window = nullptr;

  // In pixels: the tabs at the top, the page area below them, the frame at its origin sized for
  // both, the buttons below at the right (Ok, Cancel, Apply).
  void Layout() {
    const int tabsHeight = winlite::CreateTabRow(window, kPropertyFrameFirstTab, titles, {kPageLeft, kPageTop});
    pageArea.top += tabsHeight;
    pageArea.bottom += tabsHeight;
    const int clientWidth = pageArea.right + kPageLeft;
    const int buttonsTop = pageArea.bottom + kGap;
    const int clientHeight = buttonsTop + kButtonHeight + kGap;
    const winlite::RECT outer = winlite::GetWindowRect(window);
    const winlite::RECT inner = winlite::GetClientRect(window);
    const int width = clientWidth + outer.Width() - inner.Width();
    const int height = clientHeight + outer.Height() - inner.Height();
    winlite::POINT at = origin;
    if (owner) {
      const winlite::RECT over = winlite::GetWindowRect(winlite::GetAncestor(owner));
      at = {over.left + (over.Width() - width) / 2, over.top + (over.Height() - height) / 2};
    }
    winlite::MoveWindow(window, {at.x, at.y, at.x + width, at.y + height});
    int left = clientWidth - 3 * (kButtonWidth + kGap);
    for (int id : {int(winlite::IDOK), int(winlite::IDCANCEL), kPropertyFrameApply}) {
      winlite::MoveWindow(winlite::GetDlgItem(window, id), {left, buttonsTop, left + kButtonWidth, buttonsTop + kButtonHeight});
      left += kButtonWidth + kGap;
    }
  }

  // Every dirty page applied; false at the first that fails (the frame stays).
  bool ApplyAll() {
    for (std::size_t index = 0; index < pages.size(); ++index) {
      if (pages[index]->IsPageDirty() != S_OK) continue;
      if (FAILED(pages[index]->Apply())) return false;
    }
    if (window) winlite::EnableWindow(winlite::GetDlgItem(window, kPropertyFrameApply), false);
    return true;
  }
  // The page of the tab in place of the shown one, which is hidden as it is.
  void Show(std::size_t page) {
    if (page == shown || page >= pages.size()) return;
    if (activated[shown]) pages[shown]->Show(winlite::SW_HIDE);
    shown = page;
    ActivateShown();
  }
  // A page's window is made hidden by Activate, the first time the page shows, and shown by Show.
  void ActivateShown() {
    if (!activated[shown]) activated[shown] = SUCCEEDED(pages[shown]->Activate(window, &pageArea, TRUE));
    if (activated[shown]) pages[shown]->Show(winlite::SW_SHOW);
  }
  // The shown page's first field takes the focus with its text selected, as when it opens.
  void FocusPage() {
    for (winlite::HWND child : winlite::GetChildren(window))
      if (winlite::GetClassName(child) == winlite::WC_DIALOG && (winlite::GetStyle(child) & winlite::WS_VISIBLE))
        if (winlite::HWND first = winlite::GetNextTabItem(child, nullptr, false))
          winlite::FocusDialogControl(first, winlite::CaretAt::kStart);
  }
  // Ctrl+Tab shows the next page and Ctrl+Shift+Tab the previous one, round the ends, its first
  // field focused; false for any other key. The key then goes to the control it was sent to,
  // which has no use for it.
  bool SwitchPageByKey(const winlite::MSG& msg) {
    if (msg.wParam != winlite::VK_TAB || !(msg.lParam & winlite::LPARAM(winlite::MK_CONTROL)) || pages.size() < 2)
      return false;
    const bool previous = (msg.lParam & winlite::LPARAM(winlite::MK_SHIFT)) != 0;
    const std::size_t page = (shown + (previous ? pages.size() - 1 : 1)) % pages.size();
    winlite::SendMessage(winlite::GetDlgItem(window, kPropertyFrameFirstTab + int(page)), winlite::BM_CLICK, 0, 0);
    FocusPage();
    return true;
  }
  void Close(int result) {
    for (std::size_t index = 0; index < pages.size(); ++index)
      if (activated[index]) pages[index]->Deactivate();
    winlite::EndDialog(window, result);
  }
};

HRESULT PageSite::OnStatusChange(DWORD flags) {
  if ((flags & PROPPAGESTATUS_DIRTY) && frame_.window)
    winlite::EnableWindow(winlite::GetDlgItem(frame_.window, kPropertyFrameApply), true);
  return S_OK;
}

std::intptr_t FrameProc(winlite::HWND dialog, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  static thread_local std::vector<std::pair<winlite::HWND, Frame*>> frames;
  if (message == winlite::WM_INITDIALOG) {
    auto* frame = reinterpret_cast<Frame*>(lParam);
    frame->window = dialog;
    frames.emplace_back(dialog, frame);
    frame->Layout();
    winlite::EnableWindow(winlite::GetDlgItem(dialog, kPropertyFrameApply), false);
    if (!frame->pages.empty()) frame->ActivateShown();
    winlite::SetDialogKeyFilter(dialog, [frame](const winlite::MSG& msg) { return !frame->SwitchPageByKey(msg); });
    return 1;
  }
  Frame* frame = nullptr;
  for (const auto& [window, found] : frames)
    if (window == dialog) frame = found;
  if (frame == nullptr) return 0;
  // Opening, the frame puts the focus in its page rather than on its first button.
  if (message == winlite::WM_SHOWWINDOW && wParam) {
    frame->FocusPage();
    return 0;
  }
  if (message == winlite::WM_DESTROY) {
    std::erase_if(frames, [dialog](const auto& entry) { return entry.first == dialog; });
    return 0;
  }
  if (message != winlite::WM_COMMAND || winlite::HIWORD(wParam) != winlite::BN_CLICKED) return 0;
  const int id = winlite::LOWORD(wParam);
  if (id >= kPropertyFrameFirstTab && id < kPropertyFrameFirstTab + int(frame->pages.size())) {
    frame->Show(std::size_t(id - kPropertyFrameFirstTab));
    return 1;
  }
  switch (id) {
    case winlite::IDOK:
      if (frame->ApplyAll()) frame->Close(winlite::IDOK);
      return 1;
    case kPropertyFrameApply:
      frame->ApplyAll();
      return 1;
    case winlite::IDCANCEL:
      frame->Close(winlite::IDCANCEL);
      return 1;
    default:
      return 0;
  }
}

// The frame's template: its caption and buttons, laid out in pixels once it exists.
winlite::DialogTemplate FrameTemplate(const std::string& caption) {
  winlite::DialogTemplate dialog;
  dialog.caption = caption + " Properties";
  dialog.style = winlite::WS_POPUP | winlite::WS_CAPTION | winlite::WS_SYSMENU;
  dialog.cx = 100;
  dialog.cy = 50;
  dialog.items = {{"Button", "OK", winlite::IDOK, 0, 0, 10, 10, winlite::BS_DEFPUSHBUTTON | winlite::WS_TABSTOP},
                  {"Button", "Cancel", winlite::IDCANCEL, 0, 0, 10, 10, winlite::WS_TABSTOP},
                  {"Button", "&Apply", kPropertyFrameApply, 0, 0, 10, 10, winlite::WS_TABSTOP}};
  return dialog;
}

}  // namespace

HRESULT OleCreatePropertyFrame(winlite::HWND owner, winlite::UINT x, winlite::UINT y, LPCOLESTR caption,
                               ULONG objectCount, IUnknown** objects, ULONG pageCount, const CLSID* pages, LCID locale,
                               DWORD, void*) {
  if ((objectCount > 0 && objects == nullptr) || (pageCount > 0 && pages == nullptr)) return E_POINTER;
  Frame frame;
  PageSite site(frame, locale);
  int width = 0, height = 0;
  for (ULONG i = 0; i < pageCount; ++i) {
    com::ComPtr<IPropertyPage> page;
    const HRESULT created =
        CoCreateInstance(pages[i], nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::Iid(), page.ReceiveVoid());
    if (FAILED(created)) {
      for (const auto& made : frame.pages) made->SetPageSite(nullptr);
      return created;
    }
    page->SetPageSite(&site);
    page->SetObjects(objectCount, objects);
    PROPPAGEINFO info;
    std::string title;
    if (SUCCEEDED(page->GetPageInfo(&info))) {
      width = std::max(width, info.cx);
      height = std::max(height, info.cy);
      if (info.pszTitle) title = com::Utf8FromUtf16(info.pszTitle);
      for (LPOLESTR text : {info.pszTitle, info.pszDocString, info.pszHelpFile}) CoTaskMemFree(text);
    }
    frame.pages.push_back(page);
    frame.titles.push_back(title);
  }
  frame.activated.assign(frame.pages.size(), false);
  frame.pageArea = {kPageLeft, kPageTop, kPageLeft + width, kPageTop + height};
  frame.origin = {int(x), int(y)};
  frame.owner = owner;
  const std::string title = caption ? com::Utf8FromUtf16(caption) : std::string();
  const std::intptr_t result = winlite::DialogBoxIndirect(FrameTemplate(title), owner, &FrameProc,
                                                          reinterpret_cast<winlite::LPARAM>(&frame));
  for (const auto& page : frame.pages) {
    page->SetObjects(0, nullptr);
    page->SetPageSite(nullptr);
  }
  return result == -1 ? E_FAIL : S_OK;
}
