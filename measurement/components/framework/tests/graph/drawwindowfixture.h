// drawwindowfixture.h - a graph window over a dialog's owner-drawn item 201 in a 400 x 300
// parent, its model making the test graph, and a 400 x 300 target context that frames are
// copied to
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "display/headless.h"
#include "gl/wgl.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "windowgraph.h"
#include "winlite/gdi.h"
#include "winlite/controls/listbox.h"
#include "winlite/dibtarget.h"
#include "winlite/memdc.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"
#include "winlite/controls/tooltip.h"
#include "winlite/window.h"

namespace NqzTools::graphtest {

// The dialog: tip requests about the graph window go on to it, as the control's dialog does.
inline winlite::LRESULT DialogProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                                   winlite::LPARAM lParam) {
  if (message == winlite::WM_NOTIFY) {
    const auto* header = reinterpret_cast<const winlite::NMHDR*>(lParam);
    auto* graph = reinterpret_cast<winlite::HWND>(header->idFrom);
    if (winlite::GetParent(graph) == hwnd) return winlite::SendMessage(graph, message, wParam, lParam);
  }
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

// The owner-draw request of a graph window as its dialog reflects it, into dc.
inline void PaintGraphWindow(CqzGLDrawWindow& window, winlite::HDC dc, int width, int height) {
  winlite::DRAWITEMSTRUCT item;
  item.hwndItem = window.Handle();
  item.hDC = dc;
  item.rcItem = {0, 0, width, height};
  winlite::SendMessage(window.Handle(), CqzOwnerDrawWindow::kReflectedDrawItem, 0, reinterpret_cast<winlite::LPARAM>(&item));
}

class DrawWindowTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 400, kHeight = 300, kGraphId = 201;

  void SetUp() override {
    winlite::Startup(backend_);
    winlite::RegisterClass({"DrawWindowDialog", DialogProc, winlite::GetSysColor(winlite::COLOR_WINDOW)});
    dialog_ = winlite::CreateWindow("DrawWindowDialog", "Control", winlite::WS_POPUP, {100, 50, 100 + kWidth, 50 + kHeight},
                                    nullptr, 0);
    winlite::CreateWindow("Button", "Graph Button", winlite::WS_CHILD | winlite::WS_VISIBLE, {0, 0, kWidth, kHeight},
                          dialog_, kGraphId);
    ASSERT_TRUE(window_->SubclassDlgItem(kGraphId, dialog_));
    window_->SetModel(&model_);
  }
  void TearDown() override {
    window_->Finalize();
    window_.reset();
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::Shutdown();
  }
  void Paint() { PaintGraphWindow(*window_, target_.Context(), kWidth, kHeight); }
  // The colour 0x00RRGGBB of a target pixel, rows counted from the bottom.
  std::uint32_t Pixel(int x, int y) const { return target_.Pixel(x, kHeight - 1 - y); }
  bool Dark(int x, int y) const { return (Pixel(x, y) >> 8 & 0xFF) < 128; }

  display::HeadlessBackend backend_;
  winlite::HWND dialog_ = nullptr;
  WindowModel model_;
  std::unique_ptr<CqzGLDrawWindow> window_ = std::make_unique<CqzGLDrawWindow>();
  winlite::DibTarget target_{kWidth, kHeight};
};

}  // namespace NqzTools::graphtest
