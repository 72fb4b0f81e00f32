// bergraphfixture.h - the bit-error-ratio graph made by the model's factory in a graph window over
// a dialog item as wide and low as the control's status strip, painted off screen into a
// 24-bit target
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "display/headless.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "errgauge/qzBERDrawGraph.h"
#include "errgauge/qzBERMeasModel.h"
#include "gl/wgl.h"
#include "graph/drawwindowfixture.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "vyrbuildtree.h"
#include "winlite/dibtarget.h"
#include "winlitefixture.h"

// The graph window over model, painted into a target of its size.
class BerGraphView {
 public:
  static constexpr int kGraphId = 201;

  BerGraphView(CqzBERMeasModel& model, int width, int height) : width_(width), height_(height), target_(width, height) {
    CqzBERMeasModel::SetGraphFactory(&CqzBERDrawGraphFactory::Instance());
    dialog_ = NqzTools::wintest::CreateDialogWithItem("BerGraphDialog", "Button", "Graph Button", kGraphId, width, height);
    EXPECT_TRUE(window_->SubclassDlgItem(kGraphId, dialog_));
    window_->SetModel(&model);
    Paint();
  }
  ~BerGraphView() {
    window_->Finalize();
    window_.reset();
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::DestroyWindow(dialog_);
    CqzBERMeasModel::SetGraphFactory(nullptr);
  }
  void Paint() { NqzTools::graphtest::PaintGraphWindow(*window_, target_.Context(), width_, height_); }
  CqzBERDrawGraph& Graph() { return *dynamic_cast<CqzBERDrawGraph*>(window_->GetBaseImpl()->GetGraph()); }
  // 0x00RRGGBB, rows counted from the top.
  std::uint32_t Pixel(int x, int y) const { return target_.Pixel(x, y); }
  std::string Titles() {
    CqzBERDrawGraph& graph = Graph();
    return graph.GetLeftTitle().GetText() + " | " + graph.GetCentreTitle().GetText() + " | " +
           graph.GetRightTitle().GetText();
  }
  void SavePng(const std::string& name) {
    display::Image image;
    image.width = width_;
    image.height = height_;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) image.argb.push_back(0xFF000000u | Pixel(x, y));
    const std::string directory = VyrBuildTreePath("gui-shots");
    std::filesystem::create_directories(directory);
    EXPECT_TRUE(display::WritePng(image, directory + "/" + name + ".png"));
  }

 private:
  int width_, height_;
  winlite::HWND dialog_ = nullptr;
  std::unique_ptr<CqzGLDrawWindow> window_ = std::make_unique<CqzGLDrawWindow>();
  winlite::DibTarget target_;
};
