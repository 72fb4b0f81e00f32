// olevdataplot_test.cpp - a terminal's plot and crossing rings in the output level graph: the
// logarithmic line refined between points, the derivative and Q views, the axis order, the
// tooltip, and the hand-fitted Gaussian along the threshold axis
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "olevgraphfixture.h"
#include "swinggauge/qzOLEVDataGLPlot.h"

namespace {

using Info = CqzOLEVPlotInformation;
// The square root of two pi. A Gaussian's area is this times sigma times its peak height, which is
// how the tests get kappa from a peak.
constexpr double kRootTwoPi = 2.50662827463;

CqzOLEVDataPoint RatioAt(double threshold, double ber) {
  // The counts are scaled to 1e12, so even a ratio of 1e-6 stands for a million errors and comes
  // back from Ber() without visible rounding.
  return CqzOLEVDataPoint(threshold, 1e12, ber * 1e12, ber * 1e12, 0, false);
}

class OlevDataPlotTest : public OlevGraphModelFixture {
 protected:
  void SetUp() override {
    OlevGraphModelFixture::SetUp();
    information_.SetModel(&model.GetAttributes());
    information_.SetRunState(&model.GetPlugNPlayState());
  }
  // A terminal of its own holding the points.
  CqzOLEVDataTerminal* Terminal(const std::vector<CqzOLEVDataPoint>& points) {
    // Each call takes a new id, so several terminals can live side by side on the one port within
    // a test.
    CqzOLEVDataTerminal* terminal = model.GetDataMgr().AddTerminal(port, "T", nextId_++, true);
    terminal->SetShow(true);
    if (!points.empty()) terminal->DataAppend(points.data(), std::int32_t(points.size()));
    // The appended points reach the analysis through this call; it has to come before a plot reads
    // the terminal.
    port->OnUpdateCalculations();
    return terminal;
  }
  std::int16_t nextId_ = 10;
  Info information_{nullptr, nullptr, nullptr};
};

TEST_F(OlevDataPlotTest, TheLogarithmicLineGetsInterpolatedPointsBySpanAndDecades) {
  const struct {
    const char* name;
    std::vector<CqzOLEVDataPoint> points;
    std::size_t lineVertices;
  } cases[] = {
      // One span and three decades: min(50, 25 + 30) parts, 49 points between.
      {"three decades over the span", {RatioAt(0.1, 1e-3), RatioAt(0.2, 1e-6)}, 2 + 49},
      // Equal points get none; the step after them 25 + 0 parts.
      {"equal points", {RatioAt(0.1, 1e-3), RatioAt(0.1, 1e-3), RatioAt(0.2, 1e-3)}, 3 + 24},
      {"one point", {RatioAt(0.1, 1e-6)}, 1},
      {"no point", {}, 0},
  };
  for (const auto& c : cases) {
    CqzOLEVDataGLPlot plot(Terminal(c.points));
    plot.Bind(&information_);
    EXPECT_EQ(plot.GetPointVertices().size(), c.points.size()) << c.name;
    EXPECT_EQ(plot.GetLineVertices().size(), c.lineVertices) << c.name;
  }
  // Interpolated in linear BER, threshold up: the first point after 1e-3 on the way to 1e-6
  // lies a fiftieth of the difference lower and a fiftieth of the step up.
  CqzOLEVDataGLPlot refined(Terminal(cases[0].points));
  refined.Bind(&information_);
  const CqzOLEVVertex second = refined.GetLineVertices()[1];
  // The step is (1e-3 - 1e-6) / 50 = 1.998e-5, so the vertex lies at log10(9.8002e-4), about
  // -3.009. Interpolating the exponents instead would give -3.06, so the tolerance tells the two
  // methods apart.
  EXPECT_NEAR(second.x, std::log10(1e-3 - (1e-3 - 1e-6) / 50), 1e-12);
  EXPECT_NEAR(second.y, 0.1 + 0.1 / 50, 1e-12);
  // Linear scale: the points themselves.
  model.GetAttributes().GetLogScale().SetValue(false);
  // Nothing asks the plot to rebuild after the attribute changes: reading the vertices must
  // already give those of the new scale.
  EXPECT_EQ(refined.GetLineVertices().size(), 2u);
  EXPECT_DOUBLE_EQ(refined.GetLineVertices()[1].x, 1e-6);
}

TEST_F(OlevDataPlotTest, TheAxisOrderAndTheViewsChooseTheVertices) {
  CqzOLEVDataGLPlot plot(clean);
  plot.Bind(&information_);
  const CqzOLEVDataPoint& first = clean->GetAnalysis().Points().front();
  // The threshold axis is upright by default, so the threshold is found in y until the order is
  // switched below.
  EXPECT_DOUBLE_EQ(plot.GetPointVertices().front().y, first.threshold);
  model.GetAttributes().GetThresholdAxisOrder().SetValue(false);
  for (const CqzOLEVVertex& vertex : plot.GetPointVertices()) ASSERT_LE(vertex.x, 1.0 + 1e-9);
  EXPECT_DOUBLE_EQ(plot.GetPointVertices().front().x, first.threshold);
  EXPECT_DOUBLE_EQ(plot.GetPointVertices().front().y, information_.ToAxis(first.Ber()));

  model.GetAttributes().GetViewType().SetValue(Info::kDBERvsThreshold);
  ASSERT_EQ(plot.GetPointVertices().size(), clean->GetAnalysis().Derivative().size());
  // The derivative gets no points in between, even though the scale is still logarithmic; line and
  // points have equal size.
  EXPECT_EQ(plot.GetLineVertices().size(), plot.GetPointVertices().size());
  EXPECT_DOUBLE_EQ(plot.GetPointVertices()[3].y, information_.ToAxis(clean->GetAnalysis().Derivative()[3].Value()));

  // The Q view: the fitted lines through the optimum, the measured Q values as points, no
  // logarithm.
  model.GetAttributes().GetViewType().SetValue(Info::kQBERvsThreshold);
  // Without a valid Q factor there would be no optimum for the search below to find.
  ASSERT_TRUE(clean->IsQFactorValid());
  const std::vector<QFactorDataPoint>& line = clean->GetAnalysis().QFactorLine();
  ASSERT_EQ(plot.GetLineVertices().size(), line.size());
  EXPECT_EQ(plot.GetPointVertices().size(), clean->GetAnalysis().MeasuredQ().size());
  bool optimum = false;
  // Exact comparison is possible because the Q view copies threshold and Q into the vertex without
  // any axis conversion.
  for (const CqzOLEVVertex& vertex : plot.GetLineVertices())
    optimum = optimum || (vertex.x == clean->GetQOptimumThreshold() && vertex.y == clean->GetQFactor());
  EXPECT_TRUE(optimum);

  // A hidden terminal is not drawn and adds nothing.
  clean->SetShow(false);
  // Points and traces are cleared separately, so the zeros expected below can only come from the
  // hidden plot adding nothing.
  information_.Reset();
  information_.ResetTraces();
  EXPECT_FALSE(plot.UpdateData());
  EXPECT_FALSE(plot.Enabled());
  EXPECT_EQ(information_.GetPointCount(), 0u);
  EXPECT_EQ(information_.GetTraceCount(), 0);
}

TEST_F(OlevDataPlotTest, UpdateDataFeedsTheRangesAndTheTooltipNamesTheCrossings) {
  CqzOLEVDataGLPlot plot(clean);
  plot.Bind(&information_);
  information_.Reset();
  ASSERT_TRUE(plot.UpdateData());
  EXPECT_EQ(information_.GetPointCount(), std::uint32_t(clean->GetPointCount()));
  EXPECT_EQ(information_.GetTraceCount(), 1);
  // The last point serves as the maximum, which relies on the points lying in ascending threshold
  // order.
  EXPECT_DOUBLE_EQ(information_.ThresholdRange().maximum.value, clean->GetAnalysis().Points().back().threshold);
  // The Q range is filled although the BER view is active, because a plot reports a valid Q factor
  // in whichever view it is shown.
  EXPECT_DOUBLE_EQ(information_.QRange().maximum.value, clean->GetQFactor());

  NqzTools::CqzGLEventContext events;
  // Text from another item is put in first: the plot must append its lines after a separator, not
  // replace what is there.
  events.GetText() = "other";
  plot.OnToolTip(events);
  const std::string text = events.GetText();
  EXPECT_NE(text.find("\n  \n[1:0] Clean: 201 points\n     BER Intersections: ["), std::string::npos) << text;
  EXPECT_NE(text.find(information_.FormatValue(Info::kThreshold, clean->GetLowerIntersection(), 0, 10)),
            std::string::npos);
}

class OlevGaussianTest : public OlevGraphModelFixture {
 protected:
  void SetUp() override {
    OlevGraphModelFixture::SetUp();
    // The attributes are set before the window opens, so the graph starts in the derivative view,
    // the one in which the Gaussian is enabled.
    Attributes().GetShowMarkers().SetValue(true);
    Attributes().GetViewType().SetValue(Info::kDBERvsThreshold);
    window_.Open(model);
  }
  void TearDown() override {
    // The window closes while the model still exists, since its graph refers to that model.
    window_.Close();
    OlevGraphModelFixture::TearDown();
  }
  CqzOLEVGaussianMarker& Marker() { return window_.Graph().GetGaussianMarker(); }
  // Lays the marker out afresh over these axes (threshold up: BER across).
  void LayOut(double t0, double t1, double b0, double b1) {
    NqzTools::CqzGLOrthographicMatrix& ranges = window_.Graph().GetDataRanges();
    ranges.GetAxis(1).minimum.value = t0;
    ranges.GetAxis(1).maximum.value = t1;
    ranges.GetAxis(0).minimum.value = b0;
    ranges.GetAxis(0).maximum.value = b1;
    // A marker that is already placed keeps its position, so the placement is dropped first and
    // DrawAll computes a new one from the ranges just set.
    Marker().ResetPlacement();
    Marker().DrawAll();
    ASSERT_TRUE(Marker().IsPlaced());
  }

  OlevGraphWindow<> window_;
};

TEST_F(OlevGaussianTest, TheFirstLayoutCentresItOnTheThresholdAxis) {
  window_.Paint();
  ASSERT_EQ(Marker().GetCurveAxis(), 1);
  Attributes().GetLogScale().SetValue(false);
  // The centre is (-0.5 + 0.7) / 2 = 0.1 and sigma a sixth of the span, 1.2 / 6 = 0.2. The peak
  // stands at 0.95 * 0.2 = 0.19, which makes kappa about 2.5066 * 0.2 * 0.19 = 0.0953.
  LayOut(-0.5, 0.7, 0, 0.2);
  EXPECT_NEAR(Marker().GetMu(), 0.1, 1e-12);
  EXPECT_NEAR(Marker().GetSigma(), 0.2, 1e-12);
  EXPECT_NEAR(Marker().GetKappa(), kRootTwoPi * 0.2 * 0.19, 1e-12);
  // The peak at 95 % of the BER axis, the handles one sigma up and down the threshold axis.
  EXPECT_NEAR(Marker().HandlePosition(CqzGLGaussianMarker::kPeak).x(), 0.19, 1e-9);
  EXPECT_NEAR(Marker().HandlePosition(CqzGLGaussianMarker::kPeak).y(), 0.1, 1e-12);
  EXPECT_NEAR(Marker().HandlePosition(CqzGLGaussianMarker::kUpper).y(), 0.3, 1e-12);
  EXPECT_NEAR(Marker().HandlePosition(CqzGLGaussianMarker::kLower).y(), -0.1, 1e-12);
  Attributes().GetLogScale().SetValue(true);
  // On the logarithmic scale the 95 % apply to the exponents: -12 + 0.95 * 10 = -2.5. CurveValue
  // returns such an axis coordinate too, not the density itself.
  LayOut(-0.5, 0.7, -12, -2);
  EXPECT_NEAR(Marker().HandlePosition(CqzGLGaussianMarker::kPeak).x(), -2.5, 1e-9);
  EXPECT_NEAR(Marker().CurveValue(Marker().GetMu()), -2.5, 1e-9);
}

TEST_F(OlevGaussianTest, DraggingTheHandlesAndResetting) {
  Attributes().GetLogScale().SetValue(false);
  LayOut(-0.5, 0.7, 0, 0.2);
  CqzOLEVGaussianMarker& marker = Marker();
  // Moving the peak keeps sigma, so kappa has to follow the new height: 2.5066 * 0.2 * 0.1, about
  // 0.0501.
  marker.DragPeakTo(0.3, 0.1);
  EXPECT_DOUBLE_EQ(marker.GetMu(), 0.3);
  EXPECT_NEAR(marker.GetSigma(), 0.2, 1e-12);
  EXPECT_NEAR(marker.GetKappa(), kRootTwoPi * 0.2 * 0.1, 1e-12);
  // Sigma is the distance from the centre whichever side is dragged: 0.25 lies below 0.3 and gives
  // 0.05. Mu stays where it is.
  marker.DragSideTo(0.25);
  EXPECT_NEAR(marker.GetSigma(), 0.05, 1e-12);
  // In the derivative view this cell of the readout table holds sigma, formatted as a threshold
  // because it is a width along that axis.
  EXPECT_EQ(window_.Graph().GetReadoutLabel("min b")->GetText(),
            window_.Graph().GetPlotInformation().FormatValue(Info::kThreshold, marker.GetSigma(), 0, 10));
  // Dropping the handle on the centre would make sigma 0 and the Gaussian divide by zero, so a
  // tiny positive value takes its place.
  marker.DragSideTo(0.3);
  EXPECT_DOUBLE_EQ(marker.GetSigma(), 1e-100);
  // "&Reset" lays it out again from the axes.
  NqzTools::CqzGLEventContext& events = window_.Graph().GetEventContext();
  // The shared popup menu is emptied first, so entries from an earlier event cannot mix with those
  // the marker adds.
  events.GetPopupMenu().RemoveAllItems();
  marker.OnContextMenu(events);
  ASSERT_EQ(marker.Menu().Items().size(), 3u);
  ASSERT_TRUE(marker.Menu().OnCommand(marker.Menu().Items()[2]->GetId()));
  // The command only drops the placement; mu and sigma come back with the next DrawAll, as the
  // following check shows.
  EXPECT_FALSE(marker.IsPlaced());
  marker.DrawAll();
  EXPECT_NEAR(marker.GetMu(), 0.1, 1e-12);
  // Equal threshold limits draw nothing.
  marker.ResetPlacement();
  NqzTools::CqzGLAxisRange& thresholds = window_.Graph().GetDataRanges().GetAxis(1);
  // With no span there is no width to derive a sigma from, so DrawAll must leave the marker
  // unplaced rather than lay out a degenerate curve.
  thresholds.maximum.value = thresholds.minimum.value;
  marker.DrawAll();
  EXPECT_FALSE(marker.IsPlaced());
}

TEST_F(OlevGaussianTest, TheTooltipNamesMuSigmaAndKappa) {
  window_.Paint();
  NqzTools::CqzGLEventContext& events = window_.Graph().GetEventContext();
  // Cleared so that the marker's text starts at position 0, with no separator in front as there is
  // after another item's text.
  events.GetText().clear();
  Marker().OnToolTip(events);
  const std::string text = events.GetText();
  EXPECT_EQ(text.find("Ln Gaussian\n  Mu    = "), 0u) << text;
  EXPECT_NE(text.find("\n  Sigma = "), std::string::npos) << text;
  EXPECT_NE(text.find("\n  Kappa = "), std::string::npos) << text;
}

}  // namespace
