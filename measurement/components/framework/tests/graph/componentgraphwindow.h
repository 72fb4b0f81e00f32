// componentgraphwindow.h - a component's graph made by its model's factory in a graph window over
// a dialog item, frames painted into a target whose pixels the tests read and save as PNG
//   ComponentGraphWindow<Model, GraphClass, Factory> window;  window.Open(model);  window.Paint();
// Open() without a model leaves the graph to be made when the test hands the window its model.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/headless.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "gl/wgl.h"
#include "graph/drawwindowfixture.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "vyrbuildtree.h"
#include "winlite/dibtarget.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

// Model gives the static SetGraphFactory, Factory the static Instance() making a GraphClass.
template <class Model, class GraphClass, class Factory, int kWidth = 600, int kHeight = 400>
class ComponentGraphWindow {
 public:
  static constexpr int kGraphId = 201;

  void Open(Model& model) {
    Open();
    window_->SetModel(&model);
  }
  void Open() {
    winlite::Startup(backend_);
    Model::SetGraphFactory(&Factory::Instance());
    winlite::RegisterClass({"ComponentGraphDialog", winlite::DefWindowProc, winlite::GetSysColor(winlite::COLOR_WINDOW)});
    dialog_ =
        winlite::CreateWindow("ComponentGraphDialog", "Control", winlite::WS_POPUP, {0, 0, kWidth, kHeight}, nullptr, 0);
    winlite::CreateWindow("Button", "Graph", winlite::WS_CHILD | winlite::WS_VISIBLE, {0, 0, kWidth, kHeight}, dialog_,
                          kGraphId);
    ASSERT_TRUE(window_->SubclassDlgItem(kGraphId, dialog_));
  }
  void Close() {
    window_->Finalize();
    window_.reset();
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::Shutdown();
    Model::SetGraphFactory(nullptr);
  }
  void Paint() { NqzTools::graphtest::PaintGraphWindow(*window_, target_.Context(), kWidth, kHeight); }
  GraphClass& Graph() { return *dynamic_cast<GraphClass*>(window_->GetBaseImpl()->GetGraph()); }
  // 0x00RRGGBB, rows from the bottom as GL counts them.
  std::uint32_t Pixel(int x, int y) const { return target_.Pixel(x, kHeight - 1 - y); }
  // Pixels of the colour within the square of the given half size around a point.
  int CountNear(int x, int y, int half, std::uint32_t colour) const {
    int count = 0;
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) count += Pixel(x + dx, y + dy) == colour;
    return count;
  }
  // The rows of the plot area's column x, and the columns of its row y, that show the colour.
  std::vector<int> RowsShowing(int x, std::uint32_t colour) { return PlotPixelsShowing(x, colour, true); }
  std::vector<int> ColumnsShowing(int y, std::uint32_t colour) { return PlotPixelsShowing(y, colour, false); }
  // The pixel of a point in the values of the graph's axes.
  std::pair<int, int> ToPixel(double x, double y) {
    GraphClass& graph = Graph();
    const NqzTools::CqzGLRect& plot = *graph.GetPlotViewport().GetRect();
    const NqzTools::CqzGLAxisRange& xr = graph.GetDataRanges().GetAxis(0);
    const NqzTools::CqzGLAxisRange& yr = graph.GetDataRanges().GetAxis(1);
    return {int(plot.x + (x - xr.minimum.value) / (xr.maximum.value - xr.minimum.value) * plot.width),
            int(plot.y + (y - yr.minimum.value) / (yr.maximum.value - yr.minimum.value) * plot.height)};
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
  CqzGLDrawWindow& Window() { return *window_; }
  display::HeadlessBackend& Backend() { return backend_; }

 private:
  // Inside the plot area's frame along the column (or row) at the position.
  std::vector<int> PlotPixelsShowing(int at, std::uint32_t colour, bool alongColumn) {
    const NqzTools::CqzGLRect& plot = *Graph().GetPlotViewport().GetRect();
    const int first = alongColumn ? plot.y : plot.x, size = alongColumn ? plot.height : plot.width;
    std::vector<int> found;
    for (int k = first + 1; k < first + size - 1; ++k)
      if ((alongColumn ? Pixel(at, k) : Pixel(k, at)) == colour) found.push_back(k);
    return found;
  }

  display::HeadlessBackend backend_;
  winlite::HWND dialog_ = nullptr;
  std::unique_ptr<CqzGLDrawWindow> window_ = std::make_unique<CqzGLDrawWindow>();
  winlite::DibTarget target_{kWidth, kHeight};
};
