// bergraph_test.cpp - the bit-error-ratio status graph over a model with one port of two
// terminals: its three texts before and after data, in both modes and with invalid results;
// only the title strip drawn; titles giving way in a narrow window; the one-item menu; the
// persisted flags
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "bergraphfixture.h"
#include "bermodelfixture.h"
#include "graph/drawingflagschecks.h"
#include "memorystream.h"

namespace {

class BerGraphTest : public BerModelFixture {
 protected:
  static constexpr int kWidth = 800, kHeight = 30;

  void SetUp() override {
    BerModelFixture::SetUp();
    winlite::Startup(backend_);
  }
  void TearDown() override {
    view_.reset();
    winlite::Shutdown();
    BerModelFixture::TearDown();
  }
  BerGraphView& Show(int width = kWidth, int height = kHeight) {
    view_.reset();
    view_ = std::make_unique<BerGraphView>(model, width, height);
    return *view_;
  }
  // Two intervals on the first terminal; the data manager told of them.
  void Measure(std::uint32_t interval, double elapsed) {
    Append(*first, {Interval(interval, elapsed, 1e9, 10)});
    model.GetDataMgr().AdvanceNewDataCount();
  }

  display::HeadlessBackend backend_;
  std::unique_ptr<BerGraphView> view_;
};

TEST_F(BerGraphTest, BeforeAnyRunTheModeAndNoMeasurement) {
  BerGraphView& view = Show();
  EXPECT_EQ(view.Graph().GetLeftTitle().GetText(), "<Measurement Not Run>");
  EXPECT_EQ(view.Graph().GetCentreTitle().GetText(), "Single Mode");
  model.GetSetup().PutRepetitive(true);
  EXPECT_EQ(view.Graph().GetCentreTitle().GetText(), "Repetitive Mode");
}

TEST_F(BerGraphTest, WithoutPortsTheRightEndIsBlank) {
  model.GetDataMgr().Clear(false);
  BerGraphView& view = Show();
  model.GetSetup().PutRepetitive(true);
  EXPECT_EQ(view.Graph().GetRightTitle().GetText(), "");
  view.Paint();
  const NqzTools::CqzGLRect title = *view.Graph().GetTitleViewport().GetRect();
  const std::uint32_t background = view.Pixel(2, 2);
  int inked = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = title.x + title.width * 3 / 4; x < title.x + title.width; ++x) inked += view.Pixel(x, y) != background;
  EXPECT_EQ(inked, 0) << "nothing drawn in the strip's right quarter";
}

TEST_F(BerGraphTest, AfterARunStartStopAndTheElapsedTimeOrInterval) {
  BerGraphView& view = Show();
  CqzBERMeasModelAttributes& a = model.GetAttributes();
  const std::int32_t start = 1765000000, stop = start + 12;
  a.GetStartTime().SetValue(start);
  a.GetStopTime().SetValue(stop);
  Measure(3, 12.34);
  const auto local = [](std::int32_t seconds) {
    const std::time_t time = seconds;
    std::tm tm{};
    localtime_r(&time, &tm);
    char text[128];
    std::strftime(text, sizeof text, "%x %X", &tm);
    return std::string(text);
  };
  EXPECT_EQ(view.Titles(), "Start: " + local(start) + "   Stop: " + local(stop) + " | Single Mode | Elapsed Time: 12.3 s");
  model.GetSetup().PutRepetitive(true);
  EXPECT_EQ(view.Graph().GetRightTitle().GetText(), "Interval: 3     Elapsed Time: 12.3 s");
  // While running only the start is told.
  model.GetPlugNPlayState().Running().SetValue(true);
  a.GetStartTime().SetValue(start);
  Measure(4, 13.0);
  EXPECT_EQ(view.Graph().GetLeftTitle().GetText(), "Start: " + local(start));
  EXPECT_EQ(view.Graph().GetRightTitle().GetText(), "Interval: 4     Elapsed Time: 13.0 s");
  // A run that ends tells its start and stop without waiting for other news.
  model.GetPlugNPlayState().Running().SetValue(false);
  EXPECT_EQ(view.Graph().GetLeftTitle().GetText(), "Start: " + local(start) + "   Stop: " + local(stop));
}

TEST_F(BerGraphTest, InvalidResultsAndPortlessDataShowNoValues) {
  BerGraphView& view = Show();
  Measure(2, 4.0);
  const struct {
    bool repetitive;
    const char* text;
  } cases[] = {{false, "Elapsed Time: <invalid>"}, {true, "Interval: <invalid>     Elapsed Time: <invalid>"}};
  model.GetDataMgr().SetResultsInvalid(true);
  for (const auto& c : cases) {
    model.GetSetup().PutRepetitive(c.repetitive);
    model.GetDataMgr().AdvanceNewDataCount();
    EXPECT_EQ(view.Graph().GetRightTitle().GetText(), c.text);
  }
  // Without ports the right text keeps what it showed.
  model.GetDataMgr().Clear(false);
  model.GetSetup().PutRepetitive(false);
  EXPECT_EQ(view.Graph().GetRightTitle().GetText(), cases[1].text);
  EXPECT_EQ(view.Graph().GetLeftTitle().GetText(), "<Measurement Not Run>");
}

TEST_F(BerGraphTest, OnlyTheTitleStripIsDrawnAndItHoldsTheTexts) {
  Measure(3, 12.34);
  BerGraphView& view = Show();
  view.SavePng("errgauge_status_strip");
  CqzBERDrawGraph& graph = view.Graph();
  const NqzTools::CqzGLRect title = *graph.GetTitleViewport().GetRect();
  // A sixth of an inch in from the left, a third narrower, the window's whole height.
  EXPECT_EQ(title.x, 16);
  EXPECT_EQ(title.width, kWidth - 32);
  EXPECT_EQ(title.height, kHeight);
  const std::uint32_t background = view.Pixel(2, 2);
  int inked = 0, outside = 0, left = kWidth, right = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (view.Pixel(x, y) == background) continue;
      ++inked;
      if (x < title.x || x >= title.x + title.width) ++outside;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  EXPECT_GT(inked, 100) << "three texts drawn";
  EXPECT_EQ(outside, 0) << "nothing beside the title strip: no plot area, axes or markers";
  // The left text starts at the strip's left end, the right one ends at its right end.
  EXPECT_LT(left, title.x + 10);
  EXPECT_GT(right, title.x + title.width - 10);
}

TEST_F(BerGraphTest, ANarrowWindowHidesTheSideTitlesThatWouldReachTheCentre) {
  Measure(3, 12.34);
  BerGraphView& wide = Show(kWidth, kHeight);
  EXPECT_TRUE(wide.Graph().GetLeftTitle().Enabled());
  EXPECT_TRUE(wide.Graph().GetRightTitle().Enabled());
  BerGraphView& narrow = Show(200, kHeight);
  EXPECT_FALSE(narrow.Graph().GetLeftTitle().Enabled());
  EXPECT_FALSE(narrow.Graph().GetRightTitle().Enabled());
  EXPECT_TRUE(narrow.Graph().GetCentreTitle().Enabled());
}

TEST_F(BerGraphTest, TheContextMenuHoldsOnlyProperties) {
  NqzTools::CqzNestablePopupMenu& menu = Show().Graph().GetPopupMenu();
  ASSERT_EQ(menu.Items().size(), 1u);
  const auto* item = dynamic_cast<const NqzTools::CqzPopupMenuItemStateImpl*>(menu.Items()[0]);
  ASSERT_NE(item, nullptr);
  EXPECT_STREQ(item->GetText(), "Properties");
}

TEST_F(BerGraphTest, TheDrawingFlagsAreSavedAfterTheGraphRecordAndLoadBack) {
  CqzBERDrawGraph& graph = Show().Graph();
  const std::vector<std::uint8_t> bytes = ExpectTheDrawingFlagsLoadBackAsSaved(graph);
  ASSERT_FALSE(HasFailure());
  // A stream that ends after the graph record fails with the stream's read error.
  MemoryStream cut;
  cut.Set(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 2));
  EXPECT_TRUE(FAILED(graph.PersistLoad(cut.Get())));
}

}  // namespace
