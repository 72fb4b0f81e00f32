// dataplot_test.cpp - an eye plot's worker on a synthetic eye: strips, the contour at the BER
// threshold enclosing the eye, level contours only inside (0, 1), pending stages, and points
// appended while the worker meshes
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "irisgauge/qzEYEDataTerminal.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEPlotMutex.h"
#include "ploteye.h"
#include "qzframework/graph/qzGLEventContext.h"

namespace {

using DataPlotTest = PlotEyeTest;

// The diamond's "radius" of a point: 0.3 at BER 1e-6 (eyegrid.h).
double Radius(const NqzTools::CqzGLVertex3d& p) { return std::fabs(p.x() * 1e9 - 0.5) / 0.4 + std::fabs(p.y() - 0.5) / 0.3; }

TEST_F(DataPlotTest, TheThresholdContourEnclosesTheEyeCentreWithinAGridStep) {
  CqzEYEDataPlot plot(terminal_);
  plot.Initalize(&context_);
  ASSERT_EQ(plot.GetVertices().size(), std::size_t(kSteps * kSteps));
  Settle(plot);
  EXPECT_EQ(plot.GetWorker().GetExitCode(), 0);
  EXPECT_TRUE(plot.GetWorker().IsDone());
  EXPECT_EQ(plot.Strips().size(), std::size_t(kSteps - 1));

  ASSERT_EQ(plot.ThresholdContour().size(), 1u);
  const auto& segments = plot.ThresholdContour().begin()->second;
  EXPECT_EQ(plot.ThresholdContour().begin()->first, 1e-6);
  ASSERT_GT(segments.size(), 8u);
  double left = 1, right = 0, bottom = 1, top = 0;
  for (const CqzEYEContourSegment& s : segments)
    for (const NqzTools::CqzGLVertex3d* p : {&s.first, &s.second}) {
      // A diagonal grid step moves the radius by 0.29 (0.125 in delay, 0.167 in threshold).
      EXPECT_NEAR(Radius(*p), 0.3, 0.29);
      left = std::min(left, p->x() * 1e9), right = std::max(right, p->x() * 1e9);
      bottom = std::min(bottom, p->y()), top = std::max(top, p->y());
    }
  // The edges on the centre row lie at 0.5 -/+ 0.12 ns, the top and bottom at 0.5 -/+ 0.09 V.
  EXPECT_NEAR(left, 0.38, 0.05);
  EXPECT_NEAR(right, 0.62, 0.05);
  EXPECT_NEAR(bottom, 0.41, 0.05);
  EXPECT_NEAR(top, 0.59, 0.05);

  // Rainbow's levels at 0 and 1 are not traced; the others are, outermost at 0.1.
  for (const auto& [level, lines] : plot.LevelContours()) {
    EXPECT_GT(level, 0);
    EXPECT_LT(level, 1);
  }
  EXPECT_EQ(plot.LevelContours().count(0.0), 0u);
  EXPECT_EQ(plot.LevelContours().count(1.0), 0u);
  EXPECT_FALSE(plot.LevelContours().at(0.1).empty());
}

TEST_F(DataPlotTest, AChangedThresholdGetsItsContourAndAThresholdStageLeavesTheRestAlone) {
  CqzEYEDataPlot plot(terminal_);
  plot.Initalize(&context_);
  Settle(plot);
  // The terminal recomputes its eye on the change, so the plot converts its points again.
  eye_.model.GetAttributes().GetBERThreshold().SetValue(1e-9);
  Settle(plot);
  ASSERT_EQ(plot.ThresholdContour().count(1e-9), 1u);
  for (const CqzEYEContourSegment& s : plot.ThresholdContour().at(1e-9)) EXPECT_NEAR(Radius(s.first), 0.15, 0.29);

  const std::size_t strips = plot.Strips().size(), lines = plot.LevelContours().at(0.01).size();
  plot.GetWorker().Start(&plot, false, true, false);
  ASSERT_TRUE(plot.GetWorker().WaitForExit(NqzTools::CqzThread::kInfinite));
  EXPECT_EQ(plot.ThresholdContour().count(1e-9), 1u);
  EXPECT_EQ(plot.Strips().size(), strips);
  EXPECT_EQ(plot.LevelContours().at(0.01).size(), lines);
}

TEST_F(DataPlotTest, AStageThatCannotRunStaysPendingUntilTheNextStart) {
  CqzEYEDataPlot plot(terminal_);
  plot.Initalize(&context_);
  // While a measurement runs and plots are not to follow it, nothing is launched.
  context_.UpdatePlotsWhileRunning() = false;
  eye_.model.GetRunState().Running().SetValue(true);
  plot.GetWorker().Start(&plot, true, true, true);
  EXPECT_FALSE(plot.GetWorker().GetHandle());
  EXPECT_TRUE(plot.GetWorker().IsMeshPending());
  // Stopped before the first step, the run leaves every stage pending.
  plot.GetWorker().Stop(false);
  EXPECT_EQ(plot.GetWorker().DoWork(), 1);
  EXPECT_TRUE(plot.GetWorker().IsMeshPending());
  EXPECT_TRUE(plot.GetWorker().IsThresholdPending());
  EXPECT_TRUE(plot.GetWorker().IsLevelsPending());
  EXPECT_TRUE(plot.Strips().empty());

  eye_.model.GetRunState().Running().SetValue(false);
  plot.GetWorker().Start(&plot, true, true, true);
  ASSERT_TRUE(plot.GetWorker().WaitForExit(NqzTools::CqzThread::kInfinite));
  EXPECT_FALSE(plot.GetWorker().IsMeshPending());
  EXPECT_FALSE(plot.GetWorker().IsLevelsPending());
  EXPECT_EQ(plot.Strips().size(), std::size_t(kSteps - 1));
}

TEST_F(DataPlotTest, ATerminalWithoutPointsStartsNothingAndCountsNone) {
  CqzEYEDataTerminal* empty = eye_.AddTerminal(port_, 2, "Empty");
  CqzEYEDataPlot plot(empty);
  plot.Initalize(&context_);
  plot.GetWorker().Start(&plot, true, true, true);
  EXPECT_FALSE(plot.GetWorker().GetHandle());
  EXPECT_FALSE(plot.GetWorker().IsMeshPending() || plot.GetWorker().IsThresholdPending() ||
               plot.GetWorker().IsLevelsPending());
  NqzTools::CqzGLEventContext event;
  plot.AppendPlotInformation(event);
  EXPECT_EQ(event.GetText(), empty->GetDisplayName() + ": 0 points");
}

TEST_F(DataPlotTest, ReadoutLinesNameTheTerminalItsPointsAndItsEyeResults) {
  CqzEYEDataPlot plot(terminal_);
  plot.Initalize(&context_);
  ASSERT_TRUE(terminal_->IsCalculable());
  NqzTools::CqzGLEventContext event;
  event.AddLine() = "before";
  plot.AppendPlotInformation(event);
  const std::string text = event.GetText();
  EXPECT_NE(text.find("\n  \n" + terminal_->GetDisplayName() + ": 441 points"), std::string::npos) << text;
  for (const char* line : {"     Delay Eye Opening = ", "     Threshold Eye Opening = ", "     Optimal Sample Delay = ",
                           "     Optimal Sample Threshold = "})
    EXPECT_NE(text.find(line), std::string::npos) << line;

  // Bounds: every vertex of the shown terminal; a hidden one adds none and answers no BER.
  EXPECT_TRUE(plot.AddToBounds());
  EXPECT_EQ(context_.GetPointCount(), 441u);
  double ber = 0;
  EXPECT_TRUE(plot.GetBERAt(0.5e-9, 0.5, ber));
  EXPECT_NEAR(std::log10(ber), -12, 0.5);
  terminal_->SetShow(false);
  EXPECT_FALSE(plot.AddToBounds());
  EXPECT_FALSE(plot.GetBERAt(0.5e-9, 0.5, ber));
}

TEST_F(DataPlotTest, PointsAppendedWhileTheWorkerMeshesNeverReachIt) {
  CqzEYEDataPlot plot(terminal_);
  plot.Initalize(&context_);
  // Each append re-converts the points (the worker stopped first) and each draw restarts it.
  for (int round = 0; round < 30; ++round) {
    plot.DrawAll();
    std::vector<_ViEyeDiagramData> more = EyeModelFixture::Records(kSteps, DiamondBer);
    for (_ViEyeDiagramData& record : more) record.values[0] += (round + 1) * 1e-9;  // the eye repeated one UI later
    EyeModelFixture::Append(*terminal_, more);
  }
  Settle(plot);
  EXPECT_EQ(plot.GetWorker().GetExitCode(), 0);
  EXPECT_EQ(plot.GetVertices().size(), std::size_t(31 * kSteps * kSteps));
  EXPECT_EQ(plot.Strips().size(), std::size_t(kSteps - 1));
}

TEST(PlotMutex, NestedLocksCountAndOneNameIsOneLock) {
  CqzEYEPlotMutex first("TerminalPlotInfo", false), second("TerminalPlotInfo", false);
  EXPECT_FALSE(first.Unlock());
  ASSERT_TRUE(first.Lock());
  ASSERT_TRUE(first.Lock());
  EXPECT_FALSE(second.Lock(10));  // held through the other object of the same name
  EXPECT_TRUE(first.Unlock());
  EXPECT_FALSE(second.Lock(10));
  EXPECT_TRUE(first.Unlock());
  EXPECT_TRUE(second.Lock(10));
  EXPECT_TRUE(second.Unlock());
  {
    CqzEYEPlotMutex owned("Default", true);  // locked from the start, released at its end
    CqzEYEPlotMutex other("Default", false);
    EXPECT_FALSE(other.Lock(10));
  }
  CqzEYEPlotMutex after("Default", false);
  EXPECT_TRUE(after.Lock(10));
}

}  // namespace
