// specjitgraphfixture.h - the spectrum graph made by the spectral-jitter model's factory in a
// graph window over a 600 x 400 dialog item, painted off screen into a 24-bit target
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "display/headless.h"
#include "winlitefixture.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "gl/wgl.h"
#include "graph/drawwindowfixture.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "specjitmodelfixture.h"
#include "vyrbuildtree.h"
#include "winlite/dibtarget.h"
#include "winlite/gdi.h"
#include "winlite/window.h"
#include "wobblegauge/qzSPECJITDrawGraph.h"

class SpecJitGraphTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 600, kHeight = 400, kGraphId = 201;

  void SetUp() override {
    winlite::Startup(backend_);
    CqzSPECJITMeasModel::SetGraphFactory(&CqzSPECJITDrawGraphFactory::Instance());
    dialog_ = NqzTools::wintest::CreateDialogWithItem("SpecJitGraphDialog", "Button", "Graph", kGraphId, kWidth, kHeight);
    ASSERT_TRUE(window_->SubclassDlgItem(kGraphId, dialog_));
  }
  void TearDown() override {
    window_->Finalize();
    window_.reset();
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::Shutdown();
    CqzSPECJITMeasModel::SetGraphFactory(nullptr);
  }
  // Hands the model to the window, which makes the graph.
  CqzSPECJITDrawGraph& Show() {
    window_->SetModel(&data_.model);
    Paint();
    return Graph();
  }
  void Paint() { NqzTools::graphtest::PaintGraphWindow(*window_, target_.Context(), kWidth, kHeight); }
  CqzSPECJITDrawGraph& Graph() { return *dynamic_cast<CqzSPECJITDrawGraph*>(window_->GetBaseImpl()->GetGraph()); }
  CqzSPECJITMeasModelAttributes& Attributes() { return data_.model.GetAttributes(); }
  // 0x00RRGGBB, rows counted from the bottom as GL counts them.
  std::uint32_t Pixel(int x, int y) const { return target_.Pixel(x, kHeight - 1 - y); }
  // The client point (origin top left) of a data point of the plot.
  winlite::LPARAM ClientPoint(double x, double y) {
    CqzSPECJITDrawGraph& graph = Graph();
    const NqzTools::CqzGLRect plot = *graph.GetPlotViewport().GetRect();
    const NqzTools::CqzGLAxisRange& rx = graph.GetDataRanges().GetAxis(0);
    const NqzTools::CqzGLAxisRange& ry = graph.GetDataRanges().GetAxis(1);
    const double u = (x - rx.minimum.value) / (rx.maximum.value - rx.minimum.value);
    const double v = (y - ry.minimum.value) / (ry.maximum.value - ry.minimum.value);
    const int cx = plot.x + int(u * plot.width + 0.5);
    const int cy = kHeight - (plot.y + int(v * plot.height + 0.5));
    return winlite::MAKELPARAM(cx, cy);
  }
  void SavePng(const std::string& name) {
    display::Image image;
    image.width = kWidth;
    image.height = kHeight;
    for (int y = kHeight - 1; y >= 0; --y)
      for (int x = 0; x < kWidth; ++x) image.argb.push_back(0xFF000000u | Pixel(x, y));
    const std::string directory = VyrBuildTreePath("gui-shots");
    std::filesystem::create_directories(directory);
    EXPECT_TRUE(display::WritePng(image, directory + "/" + name + ".png"));
  }

  display::HeadlessBackend backend_;
  SpecJitModelFixture data_;
  winlite::HWND dialog_ = nullptr;
  std::unique_ptr<CqzGLDrawWindow> window_ = std::make_unique<CqzGLDrawWindow>();
  winlite::DibTarget target_{kWidth, kHeight};
};
