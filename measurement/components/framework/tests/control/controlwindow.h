// controlwindow.h - the framework test control's window side: its dialog template (the graph's
// "Graph Button" item 201 over the "SftTreeSplit32" item 202 of the grid) created as a child of
// a container window, the grid attached, the layout part keeping both in place, and the
// control's messages routed as the control template routes them
#pragma once
#include <cstdint>
#include <map>

#include "qzframework/grid/qzGridWndBase.h"
#include "qzframework/qzFlexLayout.h"
#include "sfttree/sfttree.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace NqzTools::controltest {

constexpr int kGraphItem = 201;
constexpr int kGridItem = 202;

inline winlite::DialogTemplate TestControlTemplate() {
  winlite::DialogTemplate dialog;
  dialog.style = winlite::WS_CHILD;
  dialog.cx = 129;
  dialog.cy = 95;
  dialog.items = {{"Button", "Graph Button", kGraphItem, 0, 0, 129, 48, 0},
                  {sfttree::kClassName, "", kGridItem, 0, 48, 129, 47,
                   winlite::WS_VSCROLL | winlite::WS_HSCROLL | 0x0055}};
  return dialog;
}

template <class Grid = CqzGridWndBase>
class TestControlWindow {
public:
  // The dialog in place in the container, filling box (container client coordinates).
  bool Create(winlite::HWND container, const winlite::RECT& box) {
    sfttree::RegisterClasses();
    dialog_ = winlite::CreateDialogIndirect(TestControlTemplate(), container, &DialogProc,
                                            reinterpret_cast<winlite::LPARAM>(this));
    if (!dialog_) return false;
    winlite::MoveWindow(dialog_, box);
    winlite::ShowWindow(dialog_, winlite::SW_SHOW);
    return true;
  }
  winlite::HWND Dialog() const { return dialog_; }
  winlite::HWND GraphWindow() const { return winlite::GetDlgItem(dialog_, kGraphItem); }
  Grid& GetGrid() { return grid_; }
  CqzFlexLayoutPart& Layout() { return layout_; }

private:
  static std::map<winlite::HWND, TestControlWindow*>& Windows() {
    static std::map<winlite::HWND, TestControlWindow*> windows;
    return windows;
  }
  static std::intptr_t DialogProc(winlite::HWND dialog, winlite::UINT message, winlite::WPARAM wParam,
                                   winlite::LPARAM lParam) {
    if (message == winlite::WM_INITDIALOG) {
      auto* self = reinterpret_cast<TestControlWindow*>(lParam);
      Windows()[dialog] = self;
      self->dialog_ = dialog;
      self->grid_.SubclassDlgItem(kGridItem, dialog);
      self->layout_.Initialize(dialog);
      self->grid_.SetTopEdgeResize(true);
      winlite::SetFocus(self->grid_.m_hWnd);
      return 0;
    }
    const auto found = Windows().find(dialog);
    if (found == Windows().end()) return 0;
    TestControlWindow* self = found->second;
    if (message == winlite::WM_DESTROY) Windows().erase(found);
    winlite::LRESULT result = 0;
    switch (message) {
      case winlite::WM_SIZE:
        self->layout_.OnSize(wParam, winlite::GET_X_LPARAM(lParam), winlite::GET_Y_LPARAM(lParam));
        return 1;
      case CGridWndMsgHandler::kStartDrag:
        return self->layout_.OnStartDrag(lParam) == 0;
      case winlite::WM_NOTIFY:
        return self->layout_.OnNotify(wParam, lParam, result) ? result : 0;
      case winlite::WM_COMMAND:
        return self->layout_.OnCommand(wParam, lParam, &self->grid_);
      default:
        return 0;
    }
  }

  winlite::HWND dialog_ = nullptr;
  Grid grid_;
  CqzFlexLayoutPart layout_{kGraphItem, kGridItem};
};

}  // namespace NqzTools::controltest
