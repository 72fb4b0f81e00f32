// olevsweeprender_test.cpp - a threshold sweep over a simulated device of two levels on the real
// server, fetched through the measurement manager and drawn by the output level graph off screen:
// the curve in its colour, the crossing rings on the BER threshold's column at the terminal's
// intersections and the marker there; the derivative view's peaks at the device's levels with
// the Gaussian's readout; the Q view's fitted lines through the optimum. Each view saved as PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "olevgraphfixture.h"
#include "olevlevelsdevice.h"
#include "recordrun.h"
#include "sharedserver.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr double kThreshold = 1e-4;

using LevelsSession = DemoSession<EyeReceiverPort, LevelsServer>;

class OlevSweepRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One sweep for the suite: the server's run is the slow part.
    model_ = new CqzOLEVMeasModel;
    model_->Initalize();
    session_ = new LevelsSession;
    ASSERT_TRUE(session_->Open());
    CqzOLEVMeasSetup& setup = model_->GetSetup();
    ASSERT_GE(setup.CreateMeasurement("127.0.0.1", LevelsSession::Port(), "DEMO", "DEMO", "", 0), 0);
    CqzOLEVDataMgr& data = model_->GetDataMgr();
    CqzOLEVDataTerminal* swept = nullptr;
    for (CqzOLEVDataTerminal* terminal : data.Terminals()) {
      const CqzOLEVDataPort* port = data.GetPort(std::int16_t(terminal->GetPortId()));
      const bool first = !swept && port && port->GetName() == "EYERX";
      if (first) swept = terminal;
      ASSERT_GE(setup.SetTermInvolved(std::int16_t(terminal->GetPortId()), std::int16_t(terminal->GetTerminalId()), first), 0);
    }
    ASSERT_NE(swept, nullptr);
    const simulateddut::Link link = LevelsLink();
    const double swing = link.oneLevel - link.zeroLevel;
    model_->GetAttributes().GetBERThreshold().SetValue(kThreshold);
    model_->GetAttributes().GetMinBERforQ().SetValue(1e-8);
    setup.SetSampleLowLevelThreshold(link.zeroLevel - swing / 4, Volts);
    setup.SetSampleHighLevelThreshold(link.oneLevel + swing / 4, Volts);
    setup.SetThresholdResolution(0.005, Volts);
    // The run as the control's run steps and worker make it: running while the records come,
    // analysed when the run ends.
    CqzPlugNPlayState& runState = model_->GetPlugNPlayState();
    runState.UpdatePrepared();
    runState.UpdateRunning();
    ASSERT_TRUE(runState.IsRunning());
    data.SetAllDataPending();
    ASSERT_EQ(model_->GetPlugNPlay().MeasGo(), 0);
    AwaitRunEnd(model_->GetPlugNPlay());
    bool pending = true, received = false;
    for (int guard = 0; guard < 100 && pending; ++guard)
      ASSERT_EQ(model_->GetMeasMgr().GetFWSMeasData(pending, received), 0);
    ASSERT_TRUE(runState.EndRun());
    swept_ = swept;
  }
  static void TearDownTestSuite() {
    swept_ = nullptr;
    // Connected until here: the graph reads the sample levels from the instrument.
    if (model_) model_->GetPlugNPlay().CloseAll();
    delete model_;
    delete session_;
  }
  void SetUp() override {
    ASSERT_NE(swept_, nullptr);
    ASSERT_TRUE(swept_->IsCalculable());
    swept_->SetShow(true);
    model_->GetAttributes().GetViewType().SetValue(CqzOLEVPlotInformation::kBERvsThreshold);
    window_.Open(*model_);
    window_.Paint();
  }
  void TearDown() override { window_.Close(); }
  CqzOLEVDrawGraph& Graph() { return window_.Graph(); }
  CqzOLEVMeasModelAttributes& Attributes() { return model_->GetAttributes(); }
  int Near(int x, int y, int half, std::uint32_t colour) { return window_.CountNear(x, y, half, colour); }
  std::vector<int> Columns(int y, std::uint32_t colour) { return window_.ColumnsShowing(y, colour); }

  static CqzOLEVMeasModel* model_;
  static LevelsSession* session_;
  static CqzOLEVDataTerminal* swept_;
  OlevGraphWindow<kWidth, kHeight> window_;
};

CqzOLEVMeasModel* OlevSweepRenderTest::model_ = nullptr;
LevelsSession* OlevSweepRenderTest::session_ = nullptr;
CqzOLEVDataTerminal* OlevSweepRenderTest::swept_ = nullptr;

TEST_F(OlevSweepRenderTest, TheBERViewShowsTheCurveTheRingsAndTheMarkerAtTheThreshold) {
  CqzOLEVDrawGraph& graph = Graph();
  EXPECT_TRUE(window_.SavePng("swinggauge_ber_graph.png"));
  EXPECT_EQ(graph.GetLeftTitle().GetText(), "1 Trace: " + std::to_string(swept_->GetPointCount()) + " Points");
  EXPECT_EQ(graph.GetScaleCaption().GetText(), "Logarithmic");

  // The threshold up, the BER across: the marker is the column of log10 of the threshold.
  const double column = std::log10(kThreshold);
  const std::uint32_t marker = Shown(Attributes().GetBERMarkerColor().Value());
  const std::uint32_t colour = Shown(swept_->GetColor());
  const int markerColumn = window_.ToPixel(column, 0).first;
  const NqzTools::CqzGLRect& plot = *graph.GetPlotViewport().GetRect();
  const std::vector<int> columns = Columns(plot.y + plot.height - 3, marker);
  ASSERT_FALSE(columns.empty());
  EXPECT_NEAR(columns.front(), markerColumn, 1);

  // Inside the eye the curve lies left of the marker (below the threshold's ratio); near the
  // levels right of it.
  const double lower = swept_->GetLowerIntersection(), upper = swept_->GetUpperIntersection();
  int inside = 0;
  for (int y = window_.ToPixel(0, lower).second + 3; y < window_.ToPixel(0, upper).second - 3; ++y)
    for (int x : Columns(y, colour)) {
      ++inside;
      EXPECT_LT(x, markerColumn - 2) << y;
    }
  EXPECT_GT(inside, 10);
  for (double level : {0.1, 0.9}) {
    const std::vector<int> outside = Columns(window_.ToPixel(0, level).second, colour);
    ASSERT_FALSE(outside.empty()) << level;
    EXPECT_GT(outside.back(), markerColumn + 2) << level;
  }
  // A ring in the marker's colour at each intersection: coloured two pixels either side,
  // hollow at the centre.
  for (double crossing : {lower, upper}) {
    const auto [x, y] = window_.ToPixel(column, crossing);
    EXPECT_GT(Near(x + 2, y, 2, marker), 0) << crossing;
    EXPECT_GT(Near(x - 2, y, 2, marker), 0) << crossing;
    EXPECT_GT(Near(x, y, 2, 0xFFFFFF), 0) << crossing;
  }
}

TEST_F(OlevSweepRenderTest, TheDerivativeViewPeaksAtTheLevelsWithTheGaussianReadout) {
  Attributes().GetShowMarkers().SetValue(true);
  Attributes().GetViewType().SetValue(CqzOLEVPlotInformation::kDBERvsThreshold);
  window_.Paint();
  window_.Paint();
  CqzOLEVDrawGraph& graph = Graph();
  EXPECT_TRUE(window_.SavePng("swinggauge_dber_graph.png"));
  // The rightmost coloured pixel of each row: the distribution's peaks lie at the two levels.
  const std::uint32_t colour = Shown(swept_->GetColor());
  const NqzTools::CqzGLRect& plot = *graph.GetPlotViewport().GetRect();
  const int middle = window_.ToPixel(0, 0.5).second;
  int peaks[2] = {0, 0}, reach[2] = {-1, -1};
  for (int y = plot.y + 1; y < plot.y + plot.height - 1; ++y) {
    const std::vector<int> columns = Columns(y, colour);
    const int side = y < middle ? 0 : 1;
    if (!columns.empty() && columns.back() > reach[side]) {
      reach[side] = columns.back();
      peaks[side] = y;
    }
  }
  const double stepPixels = double(plot.height) / graph.GetDataRanges().GetAxis(1).Span() * 0.005;
  EXPECT_NEAR(peaks[0], window_.ToPixel(0, 0.1).second, 2 * stepPixels + 2);
  EXPECT_NEAR(peaks[1], window_.ToPixel(0, 0.9).second, 2 * stepPixels + 2);
  ASSERT_TRUE(graph.GetGaussianMarker().IsPlaced());
  EXPECT_EQ(graph.GetReadoutLabel("Upper Right:")->GetText(), "Mu:");
  EXPECT_EQ(graph.GetReadoutLabel("Lower Left:")->GetText(), "Sigma:");
  EXPECT_EQ(graph.GetReadoutLabel("Delta:")->GetText(), "Kappa:");
  // The curve is drawn in black through its peak.
  CqzOLEVGaussianMarker& gaussian = graph.GetGaussianMarker();
  const auto [x, y] = window_.ToPixel(gaussian.CurveValue(gaussian.GetMu()), gaussian.GetMu());
  EXPECT_GT(Near(x, y, 3, 0x000000), 0);
  Attributes().GetShowMarkers().SetValue(false);
}

TEST_F(OlevSweepRenderTest, TheQViewDrawsTheFittedLinesThroughTheOptimum) {
  Attributes().GetViewType().SetValue(CqzOLEVPlotInformation::kQBERvsThreshold);
  window_.Paint();
  EXPECT_TRUE(window_.SavePng("swinggauge_qber_graph.png"));
  ASSERT_TRUE(swept_->IsQFactorValid());
  EXPECT_EQ(Graph().GetScaleCaption().GetText(), "Linear");
  const std::uint32_t colour = Shown(swept_->GetColor());
  const auto [x, y] = window_.ToPixel(swept_->GetQFactor(), swept_->GetQOptimumThreshold());
  EXPECT_GT(Near(x, y, 2, colour), 0);
  // Below and above the optimum the lines fall away from the Q factor.
  const auto [x0, y0] = window_.ToPixel(swept_->GetQFactor() / 2, swept_->GetQOptimumThreshold());
  EXPECT_EQ(Near(x0, y0, 1, colour), 0);
  EXPECT_FALSE(Graph().GetBERMarker().Enabled());
}

}  // namespace
