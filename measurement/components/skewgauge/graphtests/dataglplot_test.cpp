// dataglplot_test.cpp - a terminal's plot and results overlay in the output timing graph: the
// logarithmic line refined between points, the jitter view cut at the eye centre, when plots
// and marks are shown and where the marks sit, and the plot's tooltip
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "qzframework/graph/qzGLEventContext.h"
#include "skewgauge/qzDUTDataGLPlot.h"
#include "skewgauge/qzDUTPlotInformation.h"
#include "skewgraphfixture.h"
#include "skewmodelfixture.h"

namespace {

class DataPlotTest : public SkewModelFixture {
 protected:
  void SetUp() override {
    SkewModelFixture::SetUp();
    information_.SetModel(&model.GetDUTAttributes());
    information_.SetRunState(&model.GetPlugNPlayState());
    for (CqzDUTDataTerminal* terminal : {early, late, clock}) terminal->SetShow(true);
    ASSERT_EQ(model.GetDataMgr().SetClockTerminal(1, 1, 2, EdgePositive), S_OK);
    port->OnUpdateCalculations();
  }
  // A terminal of its own holding the records, analysed with its port.
  CqzDUTDataTerminal* Terminal(const std::vector<_ViOutTimData>& records) {
    CqzDUTDataTerminal* terminal = model.GetDataMgr().AddTerminal(port, "T", nextId_++, true);
    terminal->SetShow(true);
    Fill(*terminal, records);
    port->OnUpdateCalculations();
    return terminal;
  }
  std::int32_t nextId_ = 10;
  CqzDUTPlotInformation information_{nullptr, nullptr, nullptr};
};

TEST_F(DataPlotTest, TheLogarithmicLineGetsInterpolatedPointsByStepAndDecades) {
  const struct {
    const char* name;
    std::vector<_ViOutTimData> records;
    std::size_t lineVertices;
  } cases[] = {
      // One tenth of the span and three decades: n = 2.5 + 30 = 32.5, so 32 points between.
      {"decades", {BERAt(0, 1e-3), BERAt(1 * kPsec, 1e-6), BERAt(10 * kPsec, 1e-6)}, 3 + 32 + 22},
      // Span 0: a pair with a step gets 49 points, one without none.
      {"span 0", {BERAt(0, 1e-3), BERAt(0, 1e-3), BERAt(1 * kPsec, 1e-3), BERAt(0, 1e-3)}, 4 + 49 + 49},
      // BER 0 beside 1e-6: 94 decades, at most 50 parts.
      {"zero", {BERAt(0, 1e-6), BERAt(100 * kPsec, 0)}, 2 + 49},
      {"one point", {BERAt(0, 1e-6)}, 1},
  };
  for (const auto& c : cases) {
    CqzDUTDataGLPlot plot(Terminal(c.records));
    plot.Bind(&information_);
    EXPECT_EQ(plot.GetPointVertices().size(), c.records.size()) << c.name;
    EXPECT_EQ(plot.GetLineVertices().size(), c.lineVertices) << c.name;
  }
  // Interpolated in linear BER: the first point after 1e-3 on the way to 1e-6 lies 1/32.5 of the
  // BER difference lower, still near the top decade.
  CqzDUTDataGLPlot refined(Terminal(cases[0].records));
  refined.Bind(&information_);
  EXPECT_NEAR(refined.GetLineVertices()[1].y, std::log10(1e-3 - (1e-3 - 1e-6) / 32.5), 1e-9);
  EXPECT_NEAR(refined.GetLineVertices()[1].x, 1 * kPsec / 32.5, 1e-18);
  // On a linear axis the line is the points.
  model.GetDUTAttributes().GetLogScale().SetValue(false);
  CqzDUTDataGLPlot plot(Terminal(cases[0].records));
  plot.Bind(&information_);
  EXPECT_EQ(plot.GetLineVertices().size(), 3u);
  EXPECT_DOUBLE_EQ(plot.GetLineVertices()[1].y, 1e-6);
}

TEST_F(DataPlotTest, UpdateDataCountsShownPlotsAndRebuildsForANewView) {
  CqzDUTDataGLPlot plot(early);
  plot.Bind(&information_);
  ASSERT_TRUE(plot.UpdateData());
  EXPECT_EQ(information_.GetTraceCount(), 1u);
  EXPECT_EQ(information_.GetPointCount(), 101u);
  EXPECT_GT(plot.GetLineVertices().size(), 101u);

  // The jitter view draws the records before the centre of the two crossings.
  model.GetDUTAttributes().GetViewType().SetValue(CqzDUTPlotInformation::kJitter);
  ASSERT_TRUE(plot.UpdateData());
  const double centre = (early->GetFirstIntersection() + early->GetSecondIntersection()) / 2;
  ASSERT_FALSE(plot.GetPointVertices().empty());
  EXPECT_LT(plot.GetPointVertices().size(), early->GetAnalysis().JitterPoints().size());
  for (const CqzDUTVertex& vertex : plot.GetPointVertices()) EXPECT_LE(vertex.x, centre);
  EXPECT_EQ(plot.GetLineVertices().size(), plot.GetPointVertices().size());

  early->SetShow(false);
  information_.ResetTraces();
  EXPECT_FALSE(plot.UpdateData());
  EXPECT_EQ(information_.GetTraceCount(), 0u);
}

TEST_F(DataPlotTest, RelativeDelaysLeaveOutAClockThatIsNotTheClockOfOnePort) {
  CqzDUTDataFormatter::ConversionContext context = model.GetDUTAttributes().GetContext();
  context.relative = true;
  model.GetDUTAttributes().GetConversionContext().SetValue(context);
  CqzDUTDataGLPlot clockPlot(clock), dataPlot(early);
  clockPlot.Bind(&information_);
  dataPlot.Bind(&information_);
  // The clock of one port is shown, the clock of two ports not; a terminal that is no clock is.
  ASSERT_TRUE(clock->IsClock());
  EXPECT_TRUE(clockPlot.IsPlotShown());
  clock->SetIsClock(true);
  EXPECT_FALSE(clockPlot.IsPlotShown());
  clock->SetIsClock(false);
  EXPECT_TRUE(clockPlot.IsPlotShown());
  // A data terminal is shown whatever its role.
  EXPECT_TRUE(dataPlot.IsPlotShown());
  // Relative delays are drawn less the port's reference delay.
  EXPECT_DOUBLE_EQ(dataPlot.GetPointVertices()[0].x, -early->GetReferenceDelay());
}

TEST_F(DataPlotTest, CrossingMarksSitOnTheThresholdAndWantFiftyPointsOnALogarithmicAxis) {
  CqzDUTDataCalculations overlay(early);
  overlay.Bind(&information_);
  ASSERT_TRUE(early->IsCalculable());
  ASSERT_EQ(overlay.GetVertices().size(), 2u);
  EXPECT_DOUBLE_EQ(overlay.GetVertices()[0].x, early->GetFirstIntersection());
  EXPECT_DOUBLE_EQ(overlay.GetVertices()[1].x, early->GetSecondIntersection());
  EXPECT_DOUBLE_EQ(overlay.GetVertices()[0].y, -6);

  // While a measurement runs no marks.
  model.GetPlugNPlayState().Running().SetValue(true);
  EXPECT_TRUE(overlay.GetVertices().empty());
  model.GetPlugNPlayState().Running().SetValue(false);
  EXPECT_EQ(overlay.GetVertices().size(), 2u);

  // 34 points (every third step): a curve but no marks on a logarithmic axis, marks on a linear one.
  std::vector<_ViOutTimData> every3rd;
  const std::vector<_ViOutTimData> all = SweptEye(30 * kPsec, 70 * kPsec);
  for (std::size_t k = 0; k < all.size(); k += 3) every3rd.push_back(all[k]);
  CqzDUTDataTerminal* few = Terminal(every3rd);
  CqzDUTDataCalculations fewOverlay(few);
  fewOverlay.Bind(&information_);
  ASSERT_TRUE(few->IsCalculable());
  EXPECT_TRUE(fewOverlay.GetVertices().empty());
  model.GetDUTAttributes().GetLogScale().SetValue(false);
  EXPECT_EQ(fewOverlay.GetVertices().size(), 2u);
  EXPECT_DOUBLE_EQ(fewOverlay.GetVertices()[0].y, 1e-6);
}

TEST_F(DataPlotTest, AClockTerminalIsMarkedAtItsClockPositionHalfWayUp) {
  CqzDUTDataCalculations overlay(clock);
  overlay.Bind(&information_);
  ASSERT_TRUE(clock->IsClockValid());
  ASSERT_EQ(overlay.GetVertices().size(), 1u);
  EXPECT_DOUBLE_EQ(overlay.GetVertices()[0].x, clock->GetClockIntersection());
  EXPECT_DOUBLE_EQ(overlay.GetVertices()[0].y, std::log10(0.5));
}

TEST_F(DataPlotTest, TheTooltipNamesTheTerminalItsPointsAndItsCrossingsOrClock) {
  CqzDUTDataGLPlot dataPlot(early), clockPlot(clock);
  dataPlot.Bind(&information_);
  clockPlot.Bind(&information_);
  const auto time = [this](double t) { return information_.FormatValue(CqzDUTPlotInformation::kTime, t, 0, 10); };
  NqzTools::CqzGLEventContext events;
  dataPlot.OnToolTip(events);
  ASSERT_TRUE(early->IsCalculable());
  EXPECT_EQ(events.GetText(), "[1:0] D0: 101 points\n     BER Intersections: [" + time(early->GetFirstIntersection()) +
                                  ", " + time(early->GetSecondIntersection()) + "]");
  // A second item under the cursor is set apart by a line of two spaces.
  clockPlot.OnToolTip(events);
  ASSERT_TRUE(clock->IsClockValid());
  EXPECT_NE(events.GetText().find("]\n  \n[1:2] CLK: 101 points\n     Clock Edge = Positive\n     Clock Delay = " +
                                  time(clock->GetClockIntersection())),
            std::string::npos)
      << events.GetText();

  // Without crossings only the first line.
  CqzDUTDataGLPlot flat(Terminal({BERAt(0, 0.5), BERAt(kPsec, 0.5)}));
  flat.Bind(&information_);
  NqzTools::CqzGLEventContext alone;
  flat.OnToolTip(alone);
  EXPECT_EQ(alone.GetText(), "[1:10] T: 2 points");
}

}  // namespace
