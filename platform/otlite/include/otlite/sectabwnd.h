// sectabwnd.h - the kit's tab window: pages, one shown at a time, over a row of tabs along the
// bottom that name them
#pragma once

#include <string>
#include <vector>

#include "otlite/secwnd.h"

namespace mfclite {
class CImageList;
}

namespace otlite {

inline constexpr char kTabWndClass[] = "SECTabWnd";

// The pages are child windows of the tab window; the active one fills all but the tab row, the
// others are hidden. A click on a tab activates its page. A tab given an image of the tab
// window's image list shows it before its label.
//
//   SECTabWnd tabs;
//   tabs.Create(bar, WS_CHILD | WS_VISIBLE, 0xE900);
//   tree.Create(WS_CHILD | WS_VISIBLE, {}, tabs.m_hWnd, 5000);
//   tabs.AddTab(tree.m_hWnd, "Measurement");
//   tabs.ActivateTab(0);
class SECTabWnd : public SECWnd {
 public:
  static constexpr int kTabHeight = 20;

  SECTabWnd();
  ~SECTabWnd() override;

  bool Create(HWND parent, DWORD style, UINT id);
  // Adds the child window as the last page; its index.
  int AddTab(HWND page, const std::string& label);
  int GetTabCount() const { return static_cast<int>(pages_.size()); }
  std::string GetTabLabel(int index) const;
  void ActivateTab(int index);
  int GetActiveTab() const { return active_; }
  // The tab of the page at the index, in client pixels.
  RECT GetTabRect(int index) const;
  // The images the tabs show; the tab window does not own the list.
  void SetImageList(mfclite::CImageList* images);
  // The tab shows the list's image (-1: none).
  void SetTabImage(int index, int image);
  int GetTabImage(int index) const;

 private:
  struct Page {
    HWND window;
    std::string label;
    int image = -1;
  };
  // The width of the tab's image and the gap after it, 0 without one.
  int ImageWidth(const Page& page) const;
  bool OnKitMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void Layout();
  void Paint();

  std::vector<Page> pages_;
  int active_ = -1;
  mfclite::CImageList* images_ = nullptr;
};

}  // namespace otlite
