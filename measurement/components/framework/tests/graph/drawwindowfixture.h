// drawwindowfixture.h - a graph window over a dialog's owner-drawn item 201 in a 400 x 300
// parent, its model making the test graph through a graph factory, and a 400 x 300 target
// context that frames are copied to
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "display/headless.h"
#include "gl/wgl.h"
#include "qzframework/graph/qzGLDrawGraphSupportFactory.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "testgraph.h"
#include "winlite/gdi.h"
#include "winlite/listbox.h"
#include "winlite/memdc.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"
#include "winlite/tooltip.h"
#include "winlite/window.h"

namespace NqzTools::graphtest {

struct GraphLayout {
  int x, y, width, height, dpiX, dpiY;
};

// The test graph taking its events from the window's context, recording its layouts and frames.
class WindowGraph : public TestGraph {
 public:
  WindowGraph(CqzMeasModelBase* model, winlite::HWND window, CqzGLEventContext* events)
      : TestGraph(model, window), events_(events) {
    SetRange(GetDataRanges(), 0, 0, 10);
    SetRange(GetDataRanges(), 1, 0, 10);
    plot.points = {CqzGLVertex2d(0, 0), CqzGLVertex2d(10, 10)};
  }
  CqzGLEventContext& GetEventContext() override { return *events_; }
  void OnResize(int x, int y, int width, int height, int dpiX, int dpiY) override {
    layouts.push_back({x, y, width, height, dpiX, dpiY});
  }
  bool OnDraw() override {
    ++frames;
    if (duringFrame) duringFrame();
    return TestGraph::OnDraw();
  }

  std::vector<GraphLayout> layouts;
  int frames = 0;
  std::function<void()> duringFrame;

 private:
  CqzGLEventContext* events_;
};

class WindowModel : public FakeModel, public IqzGLDrawGraphSupportFactory {
 public:
  IqzGLDrawGraphSupportFactory* GetGraphFactory() override { return this; }
  IqzGLDrawGraphSupport* CreateGraph(CqzMeasModelBase* model, winlite::HWND window, CqzGLEventContext* events) override {
    graph = new WindowGraph(model, window, events);
    return graph;
  }
  WindowGraph* graph = nullptr;
};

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
    target_ = winlite::CreateCompatibleDC(nullptr);
    winlite::BITMAPINFO info{};
    info.bmiHeader = {40, kWidth, kHeight, 1, 24, winlite::BI_RGB};
    bitmap_ = winlite::CreateDIBSection(target_, &info, winlite::DIB_RGB_COLORS, &bits_, nullptr, 0);
    previous_ = winlite::SelectObject(target_, bitmap_);
  }
  void TearDown() override {
    window_->Finalize();
    window_.reset();
    winlite::SelectObject(target_, previous_);
    winlite::DeleteObject(bitmap_);
    winlite::DeleteDC(target_);
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::Shutdown();
  }
  // The owner-draw request as the dialog reflects it.
  void Paint() {
    winlite::DRAWITEMSTRUCT item;
    item.hwndItem = window_->Handle();
    item.hDC = target_;
    item.rcItem = {0, 0, kWidth, kHeight};
    winlite::SendMessage(window_->Handle(), CqzOwnerDrawWindow::kReflectedDrawItem, 0, reinterpret_cast<winlite::LPARAM>(&item));
  }
  // The colour 0x00RRGGBB of a target pixel, rows counted from the bottom.
  std::uint32_t Pixel(int x, int y) const {
    const auto* p = static_cast<const std::uint8_t*>(bits_) + (y * kWidth + x) * 3;
    return std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
  }
  bool Dark(int x, int y) const { return (Pixel(x, y) >> 8 & 0xFF) < 128; }

  display::HeadlessBackend backend_;
  winlite::HWND dialog_ = nullptr;
  WindowModel model_;
  std::unique_ptr<CqzGLDrawWindow> window_ = std::make_unique<CqzGLDrawWindow>();
  winlite::HDC target_ = nullptr;
  winlite::HBITMAP bitmap_ = nullptr;
  winlite::HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
};

}  // namespace NqzTools::graphtest
