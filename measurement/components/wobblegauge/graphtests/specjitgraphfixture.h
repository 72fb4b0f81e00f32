// specjitgraphfixture.h - the spectrum graph made by the spectral-jitter model's factory in a
// graph window over a 600 x 400 dialog item, painted off screen into a 24-bit target
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "graph/componentgraphwindow.h"
#include "specjitmodelfixture.h"
#include "winlite/window.h"
#include "wobblegauge/qzSPECJITDrawGraph.h"

class SpecJitGraphTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 600, kHeight = 400;

  void SetUp() override { window_.Open(); }
  void TearDown() override { window_.Close(); }
  // Hands the model to the window, which makes the graph.
  CqzSPECJITDrawGraph& Show() {
    window_.Window().SetModel(&data_.model);
    Paint();
    return Graph();
  }
  void Paint() { window_.Paint(); }
  CqzSPECJITDrawGraph& Graph() { return window_.Graph(); }
  CqzSPECJITMeasModelAttributes& Attributes() { return data_.model.GetAttributes(); }
  // 0x00RRGGBB, rows counted from the bottom as GL counts them.
  std::uint32_t Pixel(int x, int y) const { return window_.Pixel(x, y); }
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
  void SavePng(const std::string& name) { EXPECT_TRUE(window_.SavePng(name + ".png")); }
  CqzGLDrawWindow& Window() { return window_.Window(); }

  SpecJitModelFixture data_;
  ComponentGraphWindow<CqzSPECJITMeasModel, CqzSPECJITDrawGraph, CqzSPECJITDrawGraphFactory, kWidth, kHeight> window_;
};
