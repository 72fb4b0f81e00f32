// femgraph_test.cpp - the fast eye-mask graph over a model with one port of two terminals,
// painted off screen: the plot area with both axes over minus to plus one unit interval, the
// titles without traces, the readout's BER cells, the BER axis texts, the menu with the power
// units only for optical measurements and the persisted flags
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/headless.h"
#include "femmodelfixture.h"
#include "gl/wgl.h"
#include "graph/drawingflagschecks.h"
#include "graph/drawwindowfixture.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "stencilgauge/qzFEMDrawGraph.h"
#include "winlite/dibtarget.h"
#include "winlitefixture.h"

namespace {

class FemGraphTest : public FemModelFixture {
 protected:
  static constexpr int kWidth = 600, kHeight = 400, kGraphId = 201;

  void SetUp() override {
    FemModelFixture::SetUp();
    winlite::Startup(backend_);
    CqzFEMMeasModel::SetGraphFactory(&CqzFEMDrawGraphFactory::Instance());
    model.GetAttributes().SetUnitInterval(4e-10);
    dialog_ = NqzTools::wintest::CreateDialogWithItem("FemGraphDialog", "Button", "Graph Button", kGraphId, kWidth,
                                                     kHeight);
    ASSERT_TRUE(window_->SubclassDlgItem(kGraphId, dialog_));
    window_->SetModel(&model);
    Paint();
  }
  void TearDown() override {
    window_->Finalize();
    window_.reset();
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::DestroyWindow(dialog_);
    CqzFEMMeasModel::SetGraphFactory(nullptr);
    winlite::Shutdown();
    FemModelFixture::TearDown();
  }
  void Paint() { NqzTools::graphtest::PaintGraphWindow(*window_, target_.Context(), kWidth, kHeight); }
  CqzFEMDrawGraph& Graph() { return *dynamic_cast<CqzFEMDrawGraph*>(window_->GetBaseImpl()->GetGraph()); }
  std::vector<std::string> ViewItems() {
    std::vector<std::string> texts;
    for (const NqzTools::IqzPopupMenuItem* item : Graph().GetPopupMenu().Items()) {
      const auto* menu = dynamic_cast<const NqzTools::CqzNestablePopupMenu*>(item);
      if (!menu) continue;
      for (const NqzTools::IqzPopupMenuItem* entry : menu->Items()) {
        const auto* state = dynamic_cast<const NqzTools::CqzPopupMenuItemStateImpl*>(entry);
        texts.push_back(state ? std::string(state->GetText()) : "-");
      }
    }
    return texts;
  }

  display::HeadlessBackend backend_;
  winlite::HWND dialog_ = nullptr;
  std::unique_ptr<CqzGLDrawWindow> window_ = std::make_unique<CqzGLDrawWindow>();
  winlite::DibTarget target_{kWidth, kHeight};
};

TEST_F(FemGraphTest, ThePlotAreaSpansOneUnitIntervalEitherSideWithTheTitlesOfNoTraces) {
  CqzFEMDrawGraph& graph = Graph();
  EXPECT_EQ(graph.GetLeftTitle().GetText(), "0 Traces: 0 Points");
  EXPECT_EQ(graph.GetRightTitle().GetText(), "All Errors");
  EXPECT_EQ(graph.GetCentreTitle().GetText(), "UI = 400 ps");
  const NqzTools::CqzGLAxisRange& time = graph.GetPlotInformation().TimeRange();
  EXPECT_EQ(time.minimum.value, -4e-10);
  EXPECT_EQ(time.maximum.value, 4e-10);
  EXPECT_EQ(graph.GetPlotInformation().VoltageRange().minimum.value, -1.0);
  EXPECT_EQ(graph.GetPlotInformation().VoltageRange().maximum.value, 1.0);
  EXPECT_EQ(graph.GetDataRanges().GetAxis(0).minimum.value, -4e-10);
  // The base's drawing: the plot area's frame and the axes' tick labels, beside the titles.
  EXPECT_GT(graph.GetXTickLabels().Items().size(), 1u);
  EXPECT_GT(graph.GetYTickLabels().Items().size(), 1u);
  const NqzTools::CqzGLRect plot = *graph.GetPlotViewport().GetRect();
  EXPECT_GT(plot.width, kWidth / 2);
  EXPECT_GT(plot.height, kHeight / 2);
  const std::uint32_t background = target_.Pixel(1, 1);
  int inked = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) inked += target_.Pixel(x, y) != background ? 1 : 0;
  EXPECT_GT(inked, 1000) << "plot area, axes and titles drawn";
  model.GetAttributes().GetAnalyzeErrors().SetValue(2);
  EXPECT_EQ(graph.GetRightTitle().GetText(), "1s Errors");
  model.GetAttributes().GetAnalyzeErrors().SetValue(1);
  EXPECT_EQ(graph.GetRightTitle().GetText(), "0s Errors");
}

TEST_F(FemGraphTest, TheReadoutsBerCellsReadNotAvailableAndBerTextsHaveShortExponents) {
  CqzFEMDrawGraph& graph = Graph();
  model.GetAttributes().GetShowMarkers().SetValue(true);
  for (const char* cell : {"min b", "max b", "del b"}) EXPECT_EQ(graph.GetReadout().Cell(cell)->GetText(), "N/A");
  model.GetAttributes().SetPrecision(1);
  EXPECT_EQ(graph.GetValueText(2, 0.000015), "1.5e-5");
  EXPECT_EQ(graph.GetValueText(2, 2.0E-12), "2.0e-12");
  EXPECT_EQ(graph.GetValueText(1, 1.0), "1 V");
  // The voltage axis's ticks keep their whole digits.
  EXPECT_EQ(graph.GetValueText(1, 0.9), "900 mV");
  EXPECT_EQ(graph.GetValueText(1, -0.1), "-100 mV");
  EXPECT_EQ(graph.GetValueText(0, 2e-10), "0.5 UI");
  EXPECT_EQ(graph.GetValueText(3, 1.0), "");
  EXPECT_EQ(graph.GetMarkerText(nullptr, nullptr), "<Invalid>");
}

// The readout window shows its BER column: the heading, right-aligned at 4, is drawn right of
// the voltage column's edge at 3 and inside the window.
TEST_F(FemGraphTest, TheReadoutWindowDrawsItsBerColumn) {
  CqzFEMDrawGraph& graph = Graph();
  model.GetAttributes().GetShowMarkers().SetValue(true);
  Paint();
  const NqzTools::CqzGLRect& box = *graph.GetReadoutViewport().GetRect();
  const NqzTools::CqzGLOrthographicMatrix& projection = graph.GetReadoutProjection();
  const auto column = [&](double x) {
    const NqzTools::CqzGLAxisRange& across = projection.GetAxis(0);
    return box.x + int((x - across.minimum.value) / across.Span() * box.width);
  };
  const auto row = [&](double y) {
    const NqzTools::CqzGLAxisRange& up = projection.GetAxis(1);
    return kHeight - 1 - (box.y + int((y - up.minimum.value) / up.Span() * box.height));
  };
  ASSERT_LE(column(4.0), box.x + box.width) << "the BER column lies inside the window";
  const std::uint32_t background = target_.Pixel(column(3.0) + 2, row(3.5));
  int ink = 0;
  for (int y = row(3.6); y <= row(2.6); ++y)
    for (int x = column(3.0) + 2; x < box.x + box.width - 1; ++x) ink += target_.Pixel(x, y) != background;
  EXPECT_GT(ink, 10) << "the heading \"BER\"";
}

TEST_F(FemGraphTest, TheMenuOffersThePowerUnitsOnlyForOpticalMeasurements) {
  const std::vector<std::string> electrical = {"All Errors", "1s Errors", "0s Errors", "-", "Unit Interval", "Seconds"};
  EXPECT_EQ(ViewItems(), electrical);
  model.GetSetup().ApplyMeasurementType(MeasTypeOptical);
  std::vector<std::string> optical = electrical;
  for (const char* item : {"-", "Watts", "dBm"}) optical.push_back(item);
  EXPECT_EQ(ViewItems(), optical);
  ASSERT_TRUE(Graph().GetMenus().OnDbm());
  EXPECT_EQ(model.GetAttributes().GetThresholdUnits().Value(), dBm);
  ASSERT_TRUE(Graph().GetMenus().OnSeconds());
  EXPECT_EQ(model.GetAttributes().GetConversionContext().Value().timingUnits, 1);
  ASSERT_TRUE(Graph().GetMenus().On1sErrors());
  EXPECT_EQ(model.GetAttributes().GetAnalyzeErrors().Value(), 2);
}

TEST_F(FemGraphTest, TheDrawingFlagsAreSavedAfterTheGraphRecordAndLoadBack) {
  ExpectTheDrawingFlagsLoadBackAsSaved(Graph());
}

}  // namespace
