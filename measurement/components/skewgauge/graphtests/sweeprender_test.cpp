// sweeprender_test.cpp - a delay sweep on the demonstration system's simulated device, fetched
// through the measurement manager and drawn by the output timing graph off screen: each curve in
// its colour falls into the eye and rises out of it, the crossing rings and the threshold marker
// sit on the threshold's row; the jitter view's Gaussian peaks at 95 % of the axis. Both views
// are saved as PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "recordrun.h"
#include "sharedserver.h"
#include "skewgraphfixture.h"
#include "qzframework/persist/qzCopiedData.h"
#include "skewgauge/qzDUTDataPort.h"
#include "skewgauge/qzDUTDataTerminal.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr double kThreshold = 1e-5;  // the demonstration device's eye lies below it

class SweepRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One sweep for the suite: the server's run is the slow part.
    model_ = new CqzDUTMeasModel;
    model_->Initalize();
    demo_ = new DemoEyeSession;
    ASSERT_TRUE(demo_->Open());
    ASSERT_GE(model_->GetSetup().CreateMeasurement("127.0.0.1", DemoEyeSession::Port(), "DEMO", "demo", "", 0), 0);
    model_->GetSetup().SetTimingResolution(1e-12, Seconds);
    model_->GetSetup().PutMaxComparedBits(1e12);
    CqzDUTDataMgr& data = model_->GetDataMgr();
    for (CqzDUTDataTerminal* terminal : data.Terminals())
      ASSERT_GE(model_->GetSetup().SetTermInvolved(std::int16_t(terminal->GetPortId()),
                                                   std::int16_t(terminal->GetTerminalId()), terminal == data.Terminals().front()),
                0);
    ASSERT_EQ(model_->GetPlugNPlay().MeasGo(), 0);
    AwaitRunEnd(model_->GetPlugNPlay());
    data.SetAllDataPending();
    bool pending = true, received = false;
    for (int guard = 0; guard < 100 && pending; ++guard)
      ASSERT_EQ(model_->GetMeasMgr().GetFWSMeasData(pending, received), 0);
    model_->GetPlugNPlay().CloseAll();
    // The demonstration system measures one terminal: a copy of its sweep, moved by a third of
    // the eye, is the second trace.
    CqzDUTDataTerminal* live = data.Terminals().front();
    data.MarkAllForCopy();
    CqzDUTDataMgr& copy = NqzCopiedData::Append(*model_, model_->GetCopiedData());
    ASSERT_TRUE(copy.CopyMarked(data));
    CqzDUTDataTerminal* moved = copy.Terminals().front();
    model_->GetDUTAttributes().GetBERThreshold().SetValue(kThreshold);
    model_->GetDUTAttributes().SetUnitInterval(2 * live->GetPhaseMargin());
    const double shift = live->GetPhaseMargin() / 3;
    std::vector<_ViOutTimData> records;
    for (const CqzDUTDataPoint& point : live->GetAnalysis().Points()) {
      records.push_back(point.ToRecord());
      records.back().delay += shift;
    }
    moved->DataClear();
    moved->DataAppend(std::int32_t(records.size()), records.data());
    moved->SetColor(0x00C08000);  // teal, apart from the live trace's
    copy.GetPortList().front().CalculateValues(0, kThreshold, nullptr);
    model_->UpdateLists();
    measured_ = {live, moved};
  }
  static void TearDownTestSuite() {
    measured_.clear();
    delete model_;
    delete demo_;
  }
  void SetUp() override {
    ASSERT_NE(model_, nullptr);
    ASSERT_EQ(measured_.size(), 2u);
    for (CqzDUTDataTerminal* terminal : measured_) {
      ASSERT_TRUE(terminal->IsCalculable()) << terminal->GetDisplayName();
      terminal->SetShow(true);
      terminals_.push_back(terminal);
    }
    model_->GetDUTAttributes().GetViewType().SetValue(CqzDUTPlotInformation::kBERvsSampleDelay);
    window_.Open(*model_);
    window_.Paint();
  }
  void TearDown() override { window_.Close(); }
  CqzDUTDrawGraph& Graph() { return window_.Graph(); }
  int Near(int x, int y, int half, std::uint32_t colour) { return window_.CountNear(x, y, half, colour); }
  std::vector<int> Rows(int x, std::uint32_t colour) { return window_.RowsShowing(x, colour); }

  static CqzDUTMeasModel* model_;
  static DemoEyeSession* demo_;
  static std::vector<CqzDUTDataTerminal*> measured_;
  std::vector<CqzDUTDataTerminal*> terminals_;
  SkewGraphWindow<kWidth, kHeight> window_;
};

CqzDUTMeasModel* SweepRenderTest::model_ = nullptr;
DemoEyeSession* SweepRenderTest::demo_ = nullptr;
std::vector<CqzDUTDataTerminal*> SweepRenderTest::measured_;

TEST_F(SweepRenderTest, EachCurveFallsIntoTheEyeAndTheRingsAndMarkerSitOnTheThreshold) {
  CqzDUTDrawGraph& graph = Graph();
  EXPECT_TRUE(window_.SavePng("skewgauge_ber_graph.png"));
  const int points = terminals_[0]->GetPointCount() + terminals_[1]->GetPointCount();
  EXPECT_EQ(graph.GetLeftTitle().GetText(), "2 Traces: " + std::to_string(points) + " Points");
  EXPECT_EQ(graph.GetScaleCaption().GetText(), "Logarithmic");
  EXPECT_EQ(graph.GetModeCaption().GetText(), "Absolute");
  EXPECT_EQ(graph.GetRightTitle().GetText(), "All Errors");

  const double row = std::log10(kThreshold);
  const std::uint32_t marker = Shown(model_->GetDUTAttributes().GetBERMarkerColor().Value());
  for (CqzDUTDataTerminal* terminal : terminals_) {
    const std::uint32_t colour = Shown(terminal->GetColor());
    const double first = terminal->GetFirstIntersection(), second = terminal->GetSecondIntersection();
    // Inside the eye the curve lies below the threshold's row; at the sweep's ends above it.
    const int thresholdRow = window_.ToPixel(0, row).second;
    // Across its eye (where another trace does not cover it) it lies below the row.
    int inside = 0;
    for (int x = window_.ToPixel(first, 0).first + 3; x < window_.ToPixel(second, 0).first - 3; ++x)
      for (int y : Rows(x, colour)) {
        ++inside;
        EXPECT_LT(y, thresholdRow - 2) << terminal->GetName() << " " << x;
      }
    EXPECT_GT(inside, 10) << terminal->GetName();
    const std::vector<CqzDUTDataPoint>& swept = terminal->GetAnalysis().Points();
    for (const auto& [end, inward] : {std::pair{swept.front().delay, 3}, std::pair{swept.back().delay, -3}}) {
      const std::vector<int> outside = Rows(window_.ToPixel(end, 0).first + inward, colour);
      ASSERT_FALSE(outside.empty()) << terminal->GetName() << " " << window_.ToPixel(end, 0).first + inward;
      EXPECT_GT(outside.back(), thresholdRow + 2) << terminal->GetName();
    }
    // A ring in the marker's colour around each crossing: coloured two pixels above and below
    // it, hollow at the centre (the threshold line runs through it in the marker's colour).
    for (double crossing : {first, second}) {
      const auto [x, y] = window_.ToPixel(crossing, row);
      EXPECT_GT(Near(x, y + 2, 2, marker), 0) << terminal->GetName() << " " << crossing;
      EXPECT_GT(Near(x, y - 2, 2, marker), 0) << terminal->GetName() << " " << crossing;
      EXPECT_GT(Near(x, y, 2, 0xFFFFFF), 0) << terminal->GetName() << " " << crossing;
    }
  }
  // The threshold marker: the row of log10 of the threshold, in the marker's colour, across.
  const NqzTools::CqzGLRect& plot = *graph.GetPlotViewport().GetRect();
  const int x = plot.x + plot.width - 3;
  const std::vector<int> rows = Rows(x, marker);
  ASSERT_FALSE(rows.empty());
  EXPECT_NEAR(rows.front(), window_.ToPixel(0, row).second, 1);
}

TEST_F(SweepRenderTest, TheJitterViewsGaussianPeaksAtNinetyFivePercentWithItsReadout) {
  model_->GetDUTAttributes().GetShowMarkers().SetValue(true);
  model_->GetDUTAttributes().GetViewType().SetValue(CqzDUTPlotInformation::kJitter);
  window_.Paint();
  window_.Paint();
  CqzDUTDrawGraph& graph = Graph();
  CqzDUTGaussianMarker& gaussian = graph.GetGaussianMarker();
  ASSERT_TRUE(gaussian.IsPlaced());
  const NqzTools::CqzGLAxisRange& y = graph.GetDataRanges().GetAxis(1);
  const double peak = y.minimum.value + 0.95 * (y.maximum.value - y.minimum.value);
  EXPECT_NEAR(gaussian.CurveValue(gaussian.GetMu()), peak, 1e-6 * (y.maximum.value - y.minimum.value));
  // Drawn in black through the peak.
  const auto [x, py] = window_.ToPixel(gaussian.GetMu(), peak);
  EXPECT_GT(Near(x, py, 3, 0x000000), 0);
  EXPECT_EQ(graph.GetReadoutLabel("Upper Right:")->GetText(), "Mu:");
  EXPECT_EQ(graph.GetReadoutLabel("Lower Left:")->GetText(), "Sigma:");
  EXPECT_EQ(graph.GetReadoutLabel("Delta:")->GetText(), "Kappa:");
  EXPECT_TRUE(window_.SavePng("skewgauge_jitter_graph.png"));
  model_->GetDUTAttributes().GetShowMarkers().SetValue(false);
}

}  // namespace
