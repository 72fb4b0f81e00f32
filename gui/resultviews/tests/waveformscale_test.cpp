// waveformscale_test.cpp - the waveform display's numbers: texts, per-division lookup and zoom,
// coordinates, document box and scrolling
#include "resultviews/digdatabase.h"
#include "resultviews/waveformtext.h"
#include "waveformfixture.h"

namespace {

TEST(WaveformText, TwoDecimalsWithoutTrailingZeros) {
  const struct {
    double v;
    const char* text;
  } cases[] = {{2000, "2000"}, {0.75, "0.75"}, {0.5, "0.5"}, {-1, "-1"}, {0.25, "0.25"}, {1.004, "1"}, {10, "10"}};
  for (const auto& c : cases) EXPECT_EQ(c.text, d2str(c.v)) << c.v;
}

TEST(WaveformText, NumbersAreDigitsWithOptionalSignAndPoint) {
  const struct {
    const char* text;
    bool numeric;
  } cases[] = {{"12", true}, {" -3 ", true}, {"0.5", true}, {".5", true}, {"5.", true}, {"+3", false},
               {"1e3", false}, {"", false}, {"-", false}, {".", false}, {"1 2", false}, {"--1", false}};
  for (const auto& c : cases) EXPECT_EQ(c.numeric, is_numeric(c.text)) << '"' << c.text << '"';
  EXPECT_FALSE(is_numeric(nullptr));
}

TEST(WaveformPerDivision, LookupFindsTheNextCoarserEntry) {
  const struct {
    double v;
    int sa;
  } cases[] = {{1.0, 8}, {3, 6}, {0.3, 10}, {300, 1}, {200, 1}, {0.25, 11}, {0.1, 11}, {0.75, 9}};
  for (const auto& c : cases) EXPECT_EQ(c.sa, waveform_display::find_sa_div_choice(c.v)) << c.v;
  EXPECT_EQ(8, waveform_display::find_ns_div_choice(10));
  EXPECT_EQ(1, waveform_display::find_ns_div_choice(5000));
  EXPECT_EQ(11, waveform_display::find_ns_div_choice(0.5));
}

TEST_F(WaveformTest, ZoomStepsAlongTheTableAndStopsAtItsEnds) {
  waveform_display& w = Build();
  w.configure_per_div_choice();
  EXPECT_EQ(7, w.per_div_current());  // 1 sa/div
  EXPECT_EQ("sa/div.", w.per_div_unit());
  ASSERT_EQ(11u, w.per_div_choices().size());
  EXPECT_EQ("200", w.per_div_choices()[0]);
  EXPECT_EQ("0.75", w.per_div_choices()[8]);
  w.zoom_in();
  EXPECT_DOUBLE_EQ(0.75, w.samples_per_div());
  EXPECT_DOUBLE_EQ(1.5, w.ns_per_div());
  EXPECT_DOUBLE_EQ(50 / 0.75, w.get_pixels_per_sample());
  EXPECT_EQ(8, w.per_div_current());
  w.zoom_in();
  w.zoom_in();
  EXPECT_DOUBLE_EQ(0.25, w.samples_per_div());
  EXPECT_EQ(0, w.zoom_in_possible());
  w.zoom_in();  // nothing at the finest entry
  EXPECT_DOUBLE_EQ(0.25, w.samples_per_div());
  for (int i = 0; i < 12; ++i) w.zoom_out();
  EXPECT_DOUBLE_EQ(200, w.samples_per_div());
  EXPECT_EQ(0, w.zoom_out_possible());
  EXPECT_EQ(1, w.zoom_in_possible());
  // The time display carries the value over to its own table: 400 ns finds 500.
  w.set_display_type(1);
  EXPECT_EQ("nsec/div.", w.per_div_unit());
  EXPECT_DOUBLE_EQ(500, w.ns_per_div());
  EXPECT_DOUBLE_EQ(250, w.samples_per_div());
}

TEST_F(WaveformTest, CoordinatesConvertSamplesPixelsAndTime) {
  ScriptedSource timed(1000, 2.0, 3);
  timed.AddBits("clk", std::string(1000, '1'));
  waveform_display w(area, &timed);
  EXPECT_EQ(0, w.construction_result());
  w.set_samples_per_div(4);  // 12.5 px per sample
  const struct {
    long sample;
    long px, mid, time, stime;
  } cases[] = {{1, 0, 6, -4, -3}, {2, 13, 19, -2, -1}, {3, 25, 31, 0, 1}, {5, 50, 56, 4, 5}, {100, 1238, 1244, 194, 195}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.px, w.tickno_to_pixels(c.sample)) << c.sample;
    EXPECT_EQ(c.mid, w.sample_to_pixels(c.sample)) << c.sample;
    EXPECT_EQ(c.time, w.tickno_to_time(c.sample)) << c.sample;
    EXPECT_EQ(c.stime, w.sample_to_time(c.sample)) << c.sample;
  }
  EXPECT_EQ(1, w.pixels_to_tickno(12));
  EXPECT_EQ(2, w.pixels_to_tickno(13));
  EXPECT_EQ(4, w.time_to_sample(3.0));
  EXPECT_EQ(5, w.nsec_to_ticks(10.0));
  EXPECT_EQ(20, w.ticks_to_nsec(10));
  EXPECT_EQ(62, w.nsec_to_pixels(10.0));
  EXPECT_DOUBLE_EQ(1.6, w.pixels_to_nsec(10));
  EXPECT_EQ(-2, w.sample_to_disp(1));
  EXPECT_EQ(1, w.disp_to_sample(-2));
  EXPECT_EQ(3, waveform_display::d2i32(2.5));
  EXPECT_EQ(-3, waveform_display::d2i32(-2.5));
  EXPECT_TRUE(waveform_display::deq(1.0, 1.0 + 1e-8));
  EXPECT_FALSE(waveform_display::deq(1.0, 1.0 + 1e-6));
}

TEST_F(WaveformTest, LongSegmentsComputeInSixtyFourBits) {
  ScriptedSource big(100000000, 1.0, 0);
  big.AddBits("d", "");
  waveform_display w(area, &big);
  w.set_samples_per_div(0.25);  // 200 px per sample: 2e10 px in all
  EXPECT_EQ(19999999800L, w.tickno_to_pixels(100000000));
  EXPECT_EQ(100000000, w.pixels_to_tickno(19999999800L));
}

TEST_F(WaveformTest, NoSignalsGiveNoRowsAndAnEmptyRange) {
  ScriptedSource none(50, 1.0, 1);
  waveform_display w(area, &none);
  EXPECT_EQ(0, w.construction_result());
  EXPECT_EQ(0, w.get_num_viz_sig());
  EXPECT_EQ(0, w.last_sample());
  EXPECT_EQ(50, w.get_tot_num_samples());
  EXPECT_EQ("Range 0 to -1 sa", w.sample_range_text());
  EXPECT_EQ(nullptr, w.get_data_obj(0));
}

TEST_F(WaveformTest, DocumentHasHalfAViewOfMarginOrCentresShortData) {
  source.AddBits("a", std::string(100, '1'));
  waveform_display& w = Build();
  ASSERT_EQ(200, w.view().w);
  // 100 samples at 50 px: 5000 px, wider than the view.
  EXPECT_EQ(-100, w.doc().x);
  EXPECT_EQ(5200, w.doc().w);
  // Coarse enough that all samples fit: the document equals the view and is centred.
  w.set_samples_per_div(50);  // 1 px per sample
  w.set_sarea_size(false);
  EXPECT_EQ((100 - 200) / 2, w.doc().x);
  EXPECT_EQ(200, w.doc().w);
  const long before = w.view().x;
  w.hor_scroll(before + 30, true);
  EXPECT_EQ(before, w.view().x);  // nothing to scroll
  // Rows: one row of 30 + 10 under a margin of 5 is less than the view's 180.
  EXPECT_EQ(180, w.doc().h);
}

TEST_F(WaveformTest, ScrollingKeepsTheViewInTheDocumentAndUpdatesLimits) {
  source.AddBits("a", std::string(100, '1'));
  waveform_display& w = Build();
  w.hor_scroll(0, true);  // sample 1 at the left edge: 200 px show samples 1 to 4
  EXPECT_EQ(1, w.left_limit());
  EXPECT_EQ(4, w.right_limit());
  EXPECT_EQ("1", w.left_limit_text());
  w.hor_scroll(-1000, true);  // at most to the document's left end
  EXPECT_EQ(-100, w.view().x);
  EXPECT_EQ("-1", w.left_limit_text());  // in the margin: samples before 1
  w.hor_scroll(1000000, true);           // one pixel short of the right end
  EXPECT_EQ(-100 + 5200 - 200 - 1, w.view().x);
  EXPECT_EQ(100, w.get_last_viz_sample());
  // Limit texts move the view; text that is no number is ignored.
  w.ValidateLeftLimitText("10");
  EXPECT_EQ(450, w.view().x);
  EXPECT_EQ(10, w.left_limit());
  w.ValidateLeftLimitText("ten");
  EXPECT_EQ(450, w.view().x);
  w.ValidateRightLimitText("20");
  EXPECT_EQ(20, w.right_limit());
  EXPECT_EQ(20 * 50 - 200, w.view().x);
}

TEST_F(WaveformTest, PageScrollMovesThreeQuartersAndMiddleSampleCentres) {
  source.AddBits("a", std::string(1000, '0'));
  source.SetCount(1000);
  waveform_display& w = Build();
  w.set_samples_per_div(25);  // 2 px per sample: 100 samples per view
  w.set_sarea_size(false);
  w.ValidateLeftLimitText("1");
  ASSERT_EQ(1, w.left_limit());
  ASSERT_EQ(100, w.right_limit());
  w.scroll_to_middle_sample();  // sample 51 in the middle
  EXPECT_EQ(w.tickno_to_pixels(51) - 100, w.view().x);
  w.ValidateLeftLimitText("1");
  w.page_scroll(page_scroll_forward);
  EXPECT_EQ(75, w.left_limit());
  w.ValidateLeftLimitText("1");
  w.ValidateLeftLimitText("200");
  w.page_scroll(page_scroll_back);  // 200 - 99 * 3 / 4
  EXPECT_EQ(126, w.left_limit());
  w.ValidateLeftLimitText("1");
  w.page_scroll(page_scroll_back);  // asks for -73, limited to the document's left end
  EXPECT_EQ(w.doc().x, w.view().x);
}

TEST_F(WaveformTest, RowHeightsAndVisibleSignals) {
  source.AddBits("a", "");
  source.AddBits("b", "");
  source.AddBus("bus", 8, [](long s) { return ScriptedSource::Bus{std::uint32_t(s)}; });
  waveform_display& w = Build();
  EXPECT_EQ(dig_row_medium, w.get_row_height());
  w.set_row_height(dig_row_large);
  EXPECT_EQ(dig_row_large, w.get_row_height());
  EXPECT_EQ(5 + 50, w.row_top(2));
  w.set_row_height(dig_row_height(7));  // neither height nor gap change
  EXPECT_EQ(dig_row_large, w.get_row_height());
  w.set_row_height(dig_row_small);
  EXPECT_EQ(5 + 25, w.row_top(2));
  ASSERT_EQ(3, w.get_num_viz_sig());
  const short order[] = {3, 1};
  w.set_viz_signals(order, 2);
  ASSERT_EQ(2, w.get_num_viz_sig());
  EXPECT_EQ(3, w.get_viz_signals()[0]);
  EXPECT_EQ(dig_sig_fmt_hex, w.get_sig_fmt(3));
  EXPECT_EQ(dig_sig_fmt_none, w.get_sig_fmt(1));
  EXPECT_STREQ("bus", w.get_data_obj(2)->get_sig_name());
  const short bad[] = {0, 9};
  w.set_viz_signals(bad, 2);  // numbers outside the signals are left out
  EXPECT_EQ(0, w.get_num_viz_sig());
}

TEST_F(WaveformTest, SidePanelWidthFollowsNamesAndFormats) {
  source.AddBus("abcdefghijk", 32, [](long) { return ScriptedSource::Bus{}; });
  waveform_display& w = Build();
  const short none[] = {0};
  w.set_viz_signals(none, 0);
  EXPECT_EQ(160, w.side_panel_width());
  EXPECT_EQ(14, w.value_column());
  const short one[] = {1};
  w.set_viz_signals(one, 1);
  EXPECT_EQ(224, w.side_panel_width());  // 110 + 90 + 4 + 20
  EXPECT_EQ(224, area->GetPartBox(0).ext.x);
  w.set_sig_fmt(1, dig_sig_fmt_dec);
  w.calc_side_panel_width(1);
  EXPECT_EQ(110 + 110 + 4 + 20, w.side_panel_width());
}

TEST_F(WaveformTest, AFailingSourceLeavesTheDisplayUnbound) {
  source.AddBits("a", "");
  source.FailInfo(-7);
  waveform_display w(area, &source);
  EXPECT_EQ(-7, w.construction_result());
  std::vector<display::RecordedOp> ops;
  display::RecordingCanvas canvas;
  w.paint_part(canvas, 1, area->GetPartBox(1));
  EXPECT_TRUE(canvas.ops.empty());
}

}  // namespace
