// ploteye.h - an eye model with one shown terminal holding a synthetic diamond eye, the plots'
// context over its attributes with the Rainbow colour map, and a plot whose worker is waited for
#pragma once
#include <gtest/gtest.h>

#include "eyemodelfixture.h"
#include "irisgauge/qzEYEDataPlot.h"
#include "irisgauge/qzEYEGradientEdit.h"
#include "irisgauge/qzEYEPlotInformation.h"

class PlotEyeTest : public ::testing::Test {
protected:
  // 21 x 21 points over 0..1 ns and 0..1 V: one grid step is 0.05 in both.
  static constexpr int kSteps = 21;

  void SetUp() override {
    context_.SetModel(&eye_.model.GetAttributes());
    context_.SetGradientEdit(&gradient_);
    gradient_.ApplyRainbow();
    port_ = eye_.AddPort(1);
    terminal_ = eye_.AddTerminal(port_, 1);
    terminal_->SetShow(true);
    EyeModelFixture::Append(*terminal_, EyeModelFixture::Records(kSteps, DiamondBer));
  }
  // Draws once (which starts the worker on the converted points) and waits for the worker.
  void Settle(CqzEYEDataPlot& plot) {
    plot.DrawAll();
    ASSERT_TRUE(plot.GetWorker().WaitForExit(NqzTools::CqzThread::kInfinite));
  }
  void SetView(std::int32_t view) { eye_.model.GetAttributes().GetViewType().SetValue(view); }

  EyeModelFixture eye_;
  CqzEYEPlotInformation context_{nullptr, nullptr, nullptr};
  CqzEYEGradientEdit gradient_{&context_};
  CqzEYEDataPort* port_ = nullptr;
  CqzEYEDataTerminal* terminal_ = nullptr;
};
