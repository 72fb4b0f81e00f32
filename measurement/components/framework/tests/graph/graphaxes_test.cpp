// graphaxes_test.cpp - tick marks, thinned labels and grid lines of the graph's axes, and the
// texts of axis values
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphfixture.h"

namespace NqzTools::graphtest {
namespace {

// The ticks of one axis: coordinates and lengths in pixels across the plot.
struct Tick {
  double value;
  double pixels;
};
std::vector<Tick> TicksOf(TestGraph& g, int positionAxis) {
  const CqzGLRect& plot = *g.GetPlotViewport().GetRect();
  std::vector<Tick> ticks;
  for (CqzGLLinkedMarker& mark : g.GetTickMarks().Items())
    if (mark.PositionAxis() == positionAxis)
      ticks.push_back({mark.GetPosition()[positionAxis],
                       mark.tickFraction * (positionAxis == 0 ? plot.height : plot.width)});
  return ticks;
}

TEST_F(GraphTest, XLabelsAreThinnedToEveryOtherTickOnAlternatingRows) {
  TestGraph& g = *graph_;
  SetRange(g.GetDataRanges(), 0, 0, 1000);
  SetRange(g.GetDataRanges(), 1, -5, 5);
  g.BuildAxes();
  const std::vector<Tick> x = TicksOf(g, 0);
  ASSERT_EQ(x.size(), 6u);  // 11 ticks at 320 pixels: step 2
  for (std::size_t k = 0; k < x.size(); ++k) {
    EXPECT_DOUBLE_EQ(x[k].value, 200.0 * double(k));
    EXPECT_NEAR(x[k].pixels, k == 0 || k == 5 ? 12 : 6, 1e-9) << k;  // multiples 0 and 10 are major
  }
  auto& labels = g.GetXTickLabels().Items();
  ASSERT_EQ(labels.size(), 6u);
  const char* texts[] = {"0.00e+000", "2.00e+002", "4.00e+002", "6.00e+002", "8.00e+002", "1.00e+003"};
  for (std::size_t k = 0; k < labels.size(); ++k) {
    EXPECT_EQ(labels[k].GetText(), texts[k]);
    EXPECT_DOUBLE_EQ(labels[k].position.Get().x(), 200.0 * double(k));
    EXPECT_EQ(labels[k].position.Get().y(), double(k % 2));
    EXPECT_EQ(labels[k].horizontal, 0.5);
  }
  // y: 11 ticks on 252 pixels fit at one per unit; majors at -5, 0 and 5.
  const std::vector<Tick> y = TicksOf(g, 1);
  ASSERT_EQ(y.size(), 11u);
  for (std::size_t k = 0; k < y.size(); ++k)
    EXPECT_NEAR(y[k].pixels, k % 5 == 0 ? 12 : 6, 1e-9) << y[k].value;
  auto& yLabels = g.GetYTickLabels().Items();
  ASSERT_EQ(yLabels.size(), 11u);
  EXPECT_EQ(yLabels[0].GetText(), "-5.00e+000");
  EXPECT_EQ(yLabels[0].position.Get().x(), 0.0);
  EXPECT_EQ(yLabels[0].position.Get().y(), -5.0);
  EXPECT_EQ(yLabels[0].horizontal, 0.0);
  EXPECT_TRUE(g.GetGridLines().Items().empty());  // grid flag clear
}

TEST_F(GraphTest, NegativeMultiplesUseTheTruncatingRemainder) {
  TestGraph& g = *graph_;
  SetRange(g.GetDataRanges(), 0, -500, 500);
  g.BuildAxes();
  std::vector<double> values, rows;
  for (CqzGLLabel& label : g.GetXTickLabels().Items()) {
    values.push_back(label.position.Get().x());
    rows.push_back(label.position.Get().y());
  }
  EXPECT_EQ(values, (std::vector<double>{-400, -200, 0, 200, 400}));  // -5 and -3 are skipped
  EXPECT_EQ(rows, (std::vector<double>{0, 1, 0, 1, 0}));
}

TEST_F(GraphTest, GridLinesFollowTheLabelledTicksOfALinearAxis) {
  TestGraph& g = *graph_;
  model_.attributes.GetShowGridLines().SetValue(true);
  SetRange(g.GetDataRanges(), 0, 0, 1000);
  SetRange(g.GetDataRanges(), 1, -5, 5);
  g.BuildAxes();
  int x = 0, y = 0;
  for (CqzGLLinkedMarker& line : g.GetGridLines().Items()) {
    EXPECT_TRUE(line.dashed);
    EXPECT_TRUE(line.fullLine);
    EXPECT_EQ(line.LineAxis(), 1 - line.PositionAxis());
    (line.PositionAxis() == 0 ? x : y)++;
  }
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 11);
}

// A graph whose y axis shows base-10 exponents.
class LogGraph : public TestGraph {
 public:
  using TestGraph::TestGraph;
  bool IsLogAxis(int axis) override { return axis == 1; }
};

TEST_F(GraphTest, ALogarithmicAxisGetsItsSubDecadesInsideTheRange) {
  LogGraph g(&model_, window_);
  g.Initalize();
  g.Resize(0, 0, 400, 300, 96, 96);
  const struct {
    double maximum;
    std::size_t lines;
  } cases[] = {{3.0, 9}, {1.5, 2}};
  for (const auto& c : cases) {
    g.GetGridLines().Clear();
    g.GetTickMarks().Clear();
    g.AddGridLines(1, 2.0, 0.0, c.maximum);
    auto& lines = g.GetGridLines().Items();
    ASSERT_EQ(lines.size(), c.lines) << c.maximum;
    ASSERT_EQ(g.GetTickMarks().Items().size(), c.lines);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_NEAR(lines[k].GetPosition()[1], 1 + std::log10(double(k) + 2), 1e-12);
      EXPECT_EQ(lines[k].LineAxis(), 0);
      EXPECT_NEAR(g.GetTickMarks().Items()[k].tickFraction * 252, 6.0, 1e-9);  // minor ticks
    }
  }
  // Every labelled tick of a log axis is major.
  SetRange(g.GetDataRanges(), 1, 0, 3);
  g.BuildAxes();
  for (const Tick& tick : TicksOf(g, 1)) {
    if (tick.value == std::floor(tick.value)) {
      EXPECT_NEAR(tick.pixels, 12, 1e-9) << tick.value;
    }
  }
}

TEST_F(GraphTest, AnUnusableRangeLeavesBothAxesEmptyUntilTheNextValidBuild) {
  TestGraph& g = *graph_;
  model_.attributes.GetShowGridLines().SetValue(true);
  for (double maximum : {5.0, double(NAN)}) {
    SetRange(g.GetDataRanges(), 0, 5, maximum);
    g.BuildAxes();
    EXPECT_TRUE(g.GetTickMarks().Items().empty());
    EXPECT_TRUE(g.GetXTickLabels().Items().empty());
    EXPECT_TRUE(g.GetYTickLabels().Items().empty());
    EXPECT_TRUE(g.GetGridLines().Items().empty());
  }
  SetRange(g.GetDataRanges(), 0, 0, 10);
  g.SetBounds();
  EXPECT_FALSE(g.GetXTickLabels().Items().empty());
  EXPECT_FALSE(g.GetYTickLabels().Items().empty());
}

TEST_F(GraphTest, ValueTextsHaveTwoDecimalsAndThreeExponentDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{-0.000125, "-1.25e-004"}, {2.5, "2.50e+000"}, {1234, "1.23e+003"}, {0, "0.00e+000"},
               {1e100, "1.00e+100"}, {-2e-300, "-2.00e-300"}};
  for (const auto& c : cases) EXPECT_EQ(graph_->GetValueText(0, c.value), c.text) << c.value;
}

}  // namespace
}  // namespace NqzTools::graphtest
