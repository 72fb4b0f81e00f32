// olevgraphfixture.h - the output level graph made by the model's factory in a graph window over a
// dialog item, over a model with one port of a clean two-level terminal; frames painted into a
// target whose pixels the tests read
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "display/headless.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "gl/wgl.h"
#include "graph/drawwindowfixture.h"
#include "olevsweeps.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "swinggauge/qzOLEVDrawGraph.h"
#include "swinggauge/qzOLEVMeasModel.h"
#include "vyrbuildtree.h"
#include "winlite/dibtarget.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

template <int kWidth = 600, int kHeight = 400>
class OlevGraphWindow {
 public:
  static constexpr int kGraphId = 201;

  void Open(CqzOLEVMeasModel& model) {
    winlite::Startup(backend_);
    CqzOLEVMeasModel::SetGraphFactory(&CqzOLEVDrawGraphFactory::Instance());
    winlite::RegisterClass({"OlevGraphDialog", winlite::DefWindowProc, winlite::GetSysColor(winlite::COLOR_WINDOW)});
    dialog_ = winlite::CreateWindow("OlevGraphDialog", "Control", winlite::WS_POPUP, {0, 0, kWidth, kHeight}, nullptr, 0);
    winlite::CreateWindow("Button", "Graph", winlite::WS_CHILD | winlite::WS_VISIBLE, {0, 0, kWidth, kHeight}, dialog_,
                          kGraphId);
    ASSERT_TRUE(window_->SubclassDlgItem(kGraphId, dialog_));
    window_->SetModel(&model);
  }
  void Close() {
    window_->Finalize();
    window_.reset();
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::Shutdown();
    CqzOLEVMeasModel::SetGraphFactory(nullptr);
  }
  void Paint() { NqzTools::graphtest::PaintGraphWindow(*window_, target_.Context(), kWidth, kHeight); }
  CqzOLEVDrawGraph& Graph() { return *dynamic_cast<CqzOLEVDrawGraph*>(window_->GetBaseImpl()->GetGraph()); }
  // 0x00RRGGBB, rows from the bottom as GL counts them.
  std::uint32_t Pixel(int x, int y) const { return target_.Pixel(x, kHeight - 1 - y); }
  // The pixel of a point in the values of the graph's axes.
  std::pair<int, int> ToPixel(double x, double y) {
    CqzOLEVDrawGraph& graph = Graph();
    const NqzTools::CqzGLRect& plot = *graph.GetPlotViewport().GetRect();
    const NqzTools::CqzGLAxisRange& xr = graph.GetDataRanges().GetAxis(0);
    const NqzTools::CqzGLAxisRange& yr = graph.GetDataRanges().GetAxis(1);
    return {int(plot.x + (x - xr.minimum.value) / xr.Span() * plot.width),
            int(plot.y + (y - yr.minimum.value) / yr.Span() * plot.height)};
  }
  bool SavePng(const std::string& name) const {
    display::Image image;
    image.width = kWidth;
    image.height = kHeight;
    for (int y = kHeight - 1; y >= 0; --y)
      for (int x = 0; x < kWidth; ++x) image.argb.push_back(0xFF000000u | Pixel(x, y));
    const std::string directory = VyrBuildTreePath("gui-shots");
    std::filesystem::create_directories(directory);
    return display::WritePng(image, directory + "/" + name);
  }

 private:
  display::HeadlessBackend backend_;
  winlite::HWND dialog_ = nullptr;
  std::unique_ptr<CqzGLDrawWindow> window_ = std::make_unique<CqzGLDrawWindow>();
  winlite::DibTarget target_{kWidth, kHeight};
};

// A model with one port of a clean two-level terminal (levels 0.1 V and 0.9 V).
class OlevGraphModelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Initalize();
    port = model.GetDataMgr().AddPort("Port", 1);
    clean = model.GetDataMgr().AddTerminal(port, "Clean", 0, true);
    const std::vector<CqzOLEVDataPoint> sweep = TwoLevelSweep(0.1, 0.9, 0.01, 0.02, 0.005);
    clean->DataAppend(sweep.data(), std::int32_t(sweep.size()));
    port->OnUpdateCalculations();
    clean->SetShow(true);
  }
  void TearDown() override { model.Finalize(); }
  CqzOLEVMeasModelAttributes& Attributes() { return model.GetAttributes(); }

  CqzOLEVMeasModel model;
  CqzOLEVDataPort* port = nullptr;
  CqzOLEVDataTerminal* clean = nullptr;
};

// The colour a COLORREF shows as in a frame (0x00RRGGBB).
inline std::uint32_t OlevShown(std::uint32_t colorref) {
  return (colorref & 0xFF) << 16 | (colorref & 0xFF00) | (colorref >> 16 & 0xFF);
}
