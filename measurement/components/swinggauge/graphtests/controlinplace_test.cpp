// controlinplace_test.cpp - the output level control after a threshold sweep of a simulated
// device of two levels on the firmware server program, put in place by a container: its dialog
// holds the output level graph over 60 % and the results grid below, whose top edge drags the
// split; drawn through its view object off screen, the BER marker stands at the threshold's
// column, the terminal's curve lies left of it inside the eye and right of it at the levels, and
// the grid lists the measurement, the port and the terminal. The drawing is saved as PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "atllite/ccombstr.h"
#include "control/inplaceserverfixture.h"
#include "olevgraphfixture.h"
#include "olevlevelsdevice.h"
#include "sharedserver.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"
#include "swinggauge/qzOLEVPropPages.h"

namespace {

using InPlaceLevelsSession = DemoSession<EyeReceiverPort, LevelsServer>;

class OlevInPlaceTest : public InPlaceServerTest<IqzMeasureOutputLevel, CqzMeasureOutputLevel, CqzOLEVMeasModel,
                                                 CqzOLEVDrawGraphFactory, InPlaceLevelsSession> {
 protected:
  static constexpr double kThreshold = 1e-4;

  // A sweep over the device's levels and a quarter of their swing beyond, of the eye port's first
  // terminal only.
  void Sweep() {
    IqzMeasureOutputLevel& olev = *control_;
    ASSERT_EQ(CreateDemoMeasurement(), S_OK);
    CqzOLEVDataMgr& data = control_->GetOutputLevelModel().GetDataMgr();
    for (CqzOLEVDataTerminal* terminal : data.Terminals()) {
      const CqzOLEVDataPort* owner = data.GetPort(std::int16_t(terminal->GetPortId()));
      const bool first = terminal_ == nullptr && owner != nullptr && owner->GetName() == "EYERX";
      if (first) terminal_ = terminal;
      ASSERT_EQ(olev.SetTermInvolved(SHORT(terminal->GetPortId()), SHORT(terminal->GetTerminalId()),
                                     first ? VARIANT_TRUE : VARIANT_FALSE),
                S_OK);
    }
    ASSERT_NE(terminal_, nullptr);
    const simulateddut::Link link = LevelsLink();
    const double swing = link.oneLevel - link.zeroLevel;
    ASSERT_EQ(olev.put_BERThreshold(kThreshold), S_OK);
    ASSERT_EQ(olev.put_MinBERforQ(1e-8), S_OK);
    ASSERT_EQ(olev.SetSampleLowLevelThreshold(link.zeroLevel - swing / 4, Volts), S_OK);
    ASSERT_EQ(olev.SetSampleHighLevelThreshold(link.oneLevel + swing / 4, Volts), S_OK);
    ASSERT_EQ(olev.SetThresholdResolution(0.005, Volts), S_OK);
    ASSERT_EQ(olev.SynchronousRun(), S_OK);
    ASSERT_TRUE(terminal_->IsCalculable());
  }
  CqzOLEVDrawGraph& Graph() { return GraphAs<CqzOLEVDrawGraph>(); }
  // The drawing's column of a value on the graph's BER axis (across) and row (from the top) of a
  // threshold (up).
  int ColumnOf(double ber) { return InPlaceControlTest::ColumnOf(Graph(), ber); }
  int RowOf(double threshold) { return InPlaceControlTest::RowOf(Graph(), threshold); }
  std::vector<int> Columns(int y, std::uint32_t colour) { return PlotColumnsShowing(Graph(), y, colour); }

  CqzOLEVDataTerminal* terminal_ = nullptr;
};

TEST_F(OlevInPlaceTest, TheSweptCurveAndTheMarkerInTheGraphOverTheGridThatListsThem) {
  ASSERT_NO_FATAL_FAILURE(Sweep());
  // The graph over 60 % of the control, the grid below with its drag bar.
  ASSERT_NO_FATAL_FAILURE(ActivateWithTheGraphTaking(0.6));
  EXPECT_TRUE(control_->GetGridWnd()->IsTopEdgeResize());

  ASSERT_EQ(Draw(), S_OK);
  CqzOLEVDrawGraph& graph = Graph();
  EXPECT_EQ(graph.GetLeftTitle().GetText(), "1 Trace: " + std::to_string(terminal_->GetPointCount()) + " Points");
  EXPECT_EQ(graph.GetScaleCaption().GetText(), "Logarithmic");
  // The marker: the column of log10 of the threshold, low in the plot.
  const NqzTools::CqzGLRect& plot = *graph.GetPlotViewport().GetRect();
  const int markerColumn = ColumnOf(std::log10(kThreshold));
  const std::uint32_t marker = Shown(control_->GetOutputLevelModel().GetAttributes().GetBERMarkerColor().Value());
  const std::vector<int> marked = Columns(GraphHeight() - 1 - (plot.y + 3), marker);
  ASSERT_FALSE(marked.empty());
  EXPECT_NEAR(marked.front(), markerColumn, 1);
  // Inside the eye the curve lies left of the marker (below the threshold's ratio); at the
  // levels right of it.
  const std::uint32_t colour = Shown(terminal_->GetColor());
  int inside = 0;
  for (int y = RowOf(terminal_->GetUpperIntersection()) + 3; y < RowOf(terminal_->GetLowerIntersection()) - 3; ++y)
    for (int x : Columns(y, colour)) {
      ++inside;
      EXPECT_LT(x, markerColumn - 2) << y;
    }
  EXPECT_GT(inside, 10);
  for (double level : {0.1, 0.9}) {
    const std::vector<int> outside = Columns(RowOf(level), colour);
    ASSERT_FALSE(outside.empty()) << level;
    EXPECT_GT(outside.back(), markerColumn + 2) << level;
  }

  // The grid: the measurement, the port and its terminal; its header row mostly in the button
  // face colour just below the graph.
  const std::vector<std::string> rows = GridRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NE(std::find(rows.begin(), rows.end(), terminal_->GetDisplayName()), rows.end());
  int face = 0;
  for (int x = 0; x < kWidth; ++x) face += target_.Pixel(x, GraphHeight() + 3) == 0xD4D0C8u;
  EXPECT_GT(face, kWidth / 2);

  // The threshold's text right of the marker, just above its anchor low in the plot, is drawn in
  // the marker's colour (the curve is far from there).
  const int anchorRow = RowOf(graph.GetBERThresholdLabel().position.Get()[1]);
  int text = 0;
  for (int y = anchorRow - 15; y <= anchorRow; ++y)
    for (int x = markerColumn + 3; x < markerColumn + 120; ++x) text += target_.Pixel(x, y) == marker;
  EXPECT_GT(text, 20) << anchorRow;

  SavePng("swinggauge_control_in_place");
}

// Without a container the control has no windows, and its pages are System, Outputs,
// Parameters, Pass/Fail, View and the stock colour page: not the Connect page.
TEST_F(OlevInPlaceTest, ItNamesItsPagesAndHasNoWindowsUntilPutInPlace) {
  EXPECT_EQ(control_->GetGraphWnd(), nullptr);
  EXPECT_EQ(control_->GetGridWnd(), nullptr);
  EXPECT_EQ(ListedPages(), (std::vector<CLSID>{olevpage::kSystemClsid, olevpage::kOutputsClsid,
                                               olevpage::kParametersClsid, olevpage::kPassFailClsid,
                                               olevpage::kViewClsid, kStockColorPageClsid}));
}

}  // namespace
