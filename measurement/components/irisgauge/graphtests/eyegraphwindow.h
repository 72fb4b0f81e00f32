// eyegraphwindow.h - the eye graph made by the eye model's factory in a 600 x 400 graph window
// over a synthetic diamond eye, painted into a target whose pixels the tests read
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "display/headless.h"
#include "eyegrid.h"
#include "eyemodelfixture.h"
#include "gl/wgl.h"
#include "graph/drawwindowfixture.h"
#include "irisgauge/qzEYEDataTerminal.h"
#include "irisgauge/qzEYEDrawGraph.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "winlite/dibtarget.h"
#include "winlite/window.h"
#include "winlitefixture.h"

class EyeGraphWindowTest : public ::testing::Test {
protected:
  static constexpr int kWidth = 600, kHeight = 400, kGraphId = 201;

  void SetUp() override {
    winlite::Startup(backend_);
    CqzEYEMeasModel::SetGraphFactory(&CqzEYEDrawGraphFactory::Instance());
    dialog_ = NqzTools::wintest::CreateDialogWithItem("EyeGraphDialog", "Button", "Graph", kGraphId, kWidth, kHeight);
    ASSERT_TRUE(window_->SubclassDlgItem(kGraphId, dialog_));
    eye_.model.GetAttributes().SetUnitInterval(1e-9);  // the synthetic eye spans one UI
    CqzEYEDataPort* port = eye_.AddPort(1);
    terminal_ = eye_.AddTerminal(port, 1);
    terminal_->SetShow(true);
    EyeModelFixture::Append(*terminal_, EyeModelFixture::Records(21, DiamondBer));
    window_->SetModel(&eye_.model);
  }
  void TearDown() override {
    window_->Finalize();
    window_.reset();
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::Shutdown();
    CqzEYEMeasModel::SetGraphFactory(nullptr);
  }
  void Paint() { NqzTools::graphtest::PaintGraphWindow(*window_, target_.Context(), kWidth, kHeight); }
  // A frame after the plots' workers finished what the first frame started.
  CqzEYEDrawGraph& Settle() {
    Paint();
    CqzEYEDrawGraph& graph = Graph();
    for (CqzEYEDataPlot& plot : graph.GetPlots()) plot.GetWorker().WaitForExit(NqzTools::CqzThread::kInfinite);
    Paint();
    return graph;
  }
  CqzEYEDrawGraph& Graph() { return *dynamic_cast<CqzEYEDrawGraph*>(window_->GetBaseImpl()->GetGraph()); }
  // 0x00RRGGBB, rows from the bottom as GL counts them.
  std::uint32_t Pixel(int x, int y) const { return target_.Pixel(x, kHeight - 1 - y); }
  void SetView(std::int32_t view) { eye_.model.GetAttributes().GetViewType().SetValue(view); }
  int Coloured(const NqzTools::CqzGLRect& box) const {
    int count = 0;
    for (int y = box.y + 2; y < box.y + box.height - 2; y += 2)
      for (int x = box.x + 2; x < box.x + box.width - 2; x += 2) count += Pixel(x, y) != 0xFFFFFF;
    return count;
  }

  display::HeadlessBackend backend_;
  EyeModelFixture eye_;
  CqzEYEDataTerminal* terminal_ = nullptr;
  winlite::HWND dialog_ = nullptr;
  std::unique_ptr<CqzGLDrawWindow> window_ = std::make_unique<CqzGLDrawWindow>();
  winlite::DibTarget target_{kWidth, kHeight};
};
