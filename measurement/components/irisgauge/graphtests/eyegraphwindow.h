// eyegraphwindow.h - the eye graph made by the eye model's factory in a 600 x 400 graph window
// over a synthetic diamond eye, painted into a target whose pixels the tests read
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "eyegrid.h"
#include "eyemodelfixture.h"
#include "graph/componentgraphwindow.h"
#include "irisgauge/qzEYEDataTerminal.h"
#include "irisgauge/qzEYEDrawGraph.h"
#include "irisgauge/qzEYEMeasModel.h"

class EyeGraphWindowTest : public ::testing::Test {
protected:
  static constexpr int kWidth = 600, kHeight = 400;

  void SetUp() override {
    eye_.model.GetAttributes().SetUnitInterval(1e-9);  // the synthetic eye spans one UI
    CqzEYEDataPort* port = eye_.AddPort(1);
    terminal_ = eye_.AddTerminal(port, 1);
    terminal_->SetShow(true);
    EyeModelFixture::Append(*terminal_, EyeModelFixture::Records(21, DiamondBer));
    window_.Open(eye_.model);
  }
  void TearDown() override { window_.Close(); }
  void Paint() { window_.Paint(); }
  // A frame after the plots' workers finished what the first frame started.
  CqzEYEDrawGraph& Settle() {
    Paint();
    CqzEYEDrawGraph& graph = Graph();
    for (CqzEYEDataPlot& plot : graph.GetPlots()) plot.GetWorker().WaitForExit(NqzTools::CqzThread::kInfinite);
    Paint();
    return graph;
  }
  CqzEYEDrawGraph& Graph() { return window_.Graph(); }
  // 0x00RRGGBB, rows from the bottom as GL counts them.
  std::uint32_t Pixel(int x, int y) const { return window_.Pixel(x, y); }
  void SetView(std::int32_t view) { eye_.model.GetAttributes().GetViewType().SetValue(view); }
  int Coloured(const NqzTools::CqzGLRect& box) const {
    int count = 0;
    for (int y = box.y + 2; y < box.y + box.height - 2; y += 2)
      for (int x = box.x + 2; x < box.x + box.width - 2; x += 2) count += Pixel(x, y) != 0xFFFFFF;
    return count;
  }

  EyeModelFixture eye_;
  CqzEYEDataTerminal* terminal_ = nullptr;
  ComponentGraphWindow<CqzEYEMeasModel, CqzEYEDrawGraph, CqzEYEDrawGraphFactory> window_;
};
