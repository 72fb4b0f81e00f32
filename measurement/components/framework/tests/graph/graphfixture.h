// graphfixture.h - the test graph rendered in a 400 x 300 window at 96 dpi, with the window
// layer on a headless backend
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "../glsurface.h"
#include "display/headless.h"
#include "qzframework/graph/qzGLGraphHitTest.h"
#include "testgraph.h"
#include "winlite/gdi.h"
#include "winlite/pointer.h"
#include "winlite/window.h"

namespace NqzTools::graphtest {

inline winlite::LRESULT GraphWindowProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                                        winlite::LPARAM lParam) {
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

// The window at (100, 50) on the screen, the graph initialised and laid out at 96 dpi over
// data ranges 0..10 on both axes, its diagonal plot across them, the hit test in place.
class GraphTest : public ::testing::Test {
 protected:
  static constexpr int kLeft = 100, kTop = 50;

  void SetUp() override {
    winlite::Startup(backend_);
    winlite::RegisterClass({"GraphTestWindow", GraphWindowProc, winlite::GetSysColor(winlite::COLOR_WINDOW)});
    window_ = winlite::CreateWindow("GraphTestWindow", "Graph", winlite::WS_POPUP,
                                    {kLeft, kTop, kLeft + kSurfaceWidth, kTop + kSurfaceHeight}, nullptr, 0);
    ASSERT_TRUE(surface_.Begin());
    graph_ = std::make_unique<TestGraph>(&model_, window_);
    hitTest_ = std::make_unique<CqzGLGraphHitTest>(*graph_, kSurfaceHeight);
    graph_->context.SetHitTest(hitTest_.get());
    SetRange(graph_->GetDataRanges(), 0, 0, 10);
    SetRange(graph_->GetDataRanges(), 1, 0, 10);
    graph_->plot.points = {CqzGLVertex2d(0, 0), CqzGLVertex2d(10, 10)};
    graph_->Initalize();
    graph_->Resize(0, 0, kSurfaceWidth, kSurfaceHeight, 96, 96);
  }
  void TearDown() override {
    graph_.reset();
    winlite::ClipCursor(nullptr);
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::Shutdown();
  }
  // Dispatches a window message at a client point (origin top left).
  void Dispatch(std::int32_t message, std::uint32_t keys, int x, int y) {
    graph_->context.Dispatch(message, keys, std::uint32_t(winlite::MAKELPARAM(x, y)), &handled_);
  }
  // The client point of data coordinates.
  static int ClientX(double x) { return int(64 + x / 10 * 320 + 0.5); }
  static int ClientY(double y) { return kSurfaceHeight - int(32 + y / 10 * 252 + 0.5); }

  display::HeadlessBackend backend_;
  winlite::HWND window_ = nullptr;
  GlSurface surface_;
  FakeModel model_;
  std::unique_ptr<TestGraph> graph_;
  std::unique_ptr<CqzGLGraphHitTest> hitTest_;
  int handled_ = 0;
};

}  // namespace NqzTools::graphtest
