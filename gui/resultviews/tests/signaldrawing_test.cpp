// signaldrawing_test.cpp - one-bit signals in NRZ, RZ and R1 and buses with value labels, as
// recorded on the canvas of the display's data part
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "resultviews/digdatabase.h"
#include "waveformfixture.h"

namespace {

using Kind = display::RecordedOp::Kind;

// The data part is at widget (160, 20); at 5 samples per division a sample is 10 px wide and
// the view shows samples 1 to 20. One row is centred in the data part's height: it runs
// from widget y 92 (top) to 122 (bottom).
class SignalDrawing : public WaveformTest {
protected:
  waveform_display& Show20() {
    waveform_display& w = Build();
    w.set_samples_per_div(5);
    w.set_sarea_size(false);
    w.ValidateLeftLimitText("1");
    return w;
  }
  static std::string Line(const display::RecordedOp& op) {
    return std::to_string(op.box.x) + "," + std::to_string(op.box.y) + "-" + std::to_string(op.box.w) + "," +
           std::to_string(op.box.h);
  }
  static const display::RecordedOp* Find(const std::vector<display::RecordedOp>& ops, const std::string& line) {
    for (const auto& op : ops)
      if (op.kind == Kind::Line && !MarkerLine(op) && Line(op) == line) return &op;
    return nullptr;
  }
};

TEST_F(SignalDrawing, NrzDrawsOneSegmentPerRunWithEdges) {
  source.SetCount(20);
  source.AddBits("d", "00111" + std::string(15, '0'));
  Show20();
  const auto lines = Lines(Paint(1));
  const std::vector<std::string> expected = {"160,122-180,122", "180,122-180,92", "180,92-210,92", "210,92-210,122",
                                             "210,122-360,122"};
  EXPECT_EQ(expected, lines);
  const auto ops = Paint(1);
  EXPECT_EQ(3, Find(ops, "160,122-180,122")->pen.width);  // the heavy pen at the bottom
  EXPECT_EQ(1, Find(ops, "180,92-210,92")->pen.width);
}

TEST_F(SignalDrawing, NrzShadesErrorsAndDontCaresAndTicksSameLevelChanges) {
  source.SetCount(20);
  source.AddBits("d", "0KK0XX" + std::string(3, ' ') + std::string(11, '1'));
  Show20();
  const auto ops = Paint(1);
  // '0' to 'K' is the same level: a red tick, no edge.
  const auto* tick = Find(ops, "170,122-170,92");
  ASSERT_NE(nullptr, tick);
  EXPECT_EQ(display::Color::Rgb(255, 0, 0), tick->pen.color);
  // The 'K' run: a light red hatch over the band and a red line at the top.
  const auto fill = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.kind == Kind::Fill; });
  ASSERT_NE(ops.end(), fill);
  EXPECT_EQ((display::Rect{171, 92, 19, 30}), fill->box);
  ASSERT_NE(nullptr, Find(ops, "171,92-190,92"));
  EXPECT_EQ(display::Color::Rgb(255, 0, 0), Find(ops, "171,92-190,92")->pen.color);
  // The don't-care run is hatched down to 3 px below the bottom and its level is dashed.
  const auto grey = std::find_if(ops.begin(), ops.end(), [](const auto& op) {
    return op.kind == Kind::Fill && op.box.x == 201;
  });
  ASSERT_NE(ops.end(), grey);
  EXPECT_EQ(33, grey->box.h);
  ASSERT_NE(nullptr, Find(ops, "200,122-220,122"));
  EXPECT_EQ(display::PenKind::Dashed, Find(ops, "200,122-220,122")->pen.kind);
  // No data is dashed too; the last run ends at the view's right edge.
  EXPECT_EQ(display::PenKind::Dashed, Find(ops, "220,122-250,122")->pen.kind);
  EXPECT_NE(nullptr, Find(ops, "250,92-360,92"));
}

TEST_F(SignalDrawing, PulsesRunPerBitCellAndEndAtTheRange) {
  source.SetCount(20);
  source.AddBits("p", "11001111" + std::string(12, '0'));
  waveform_display& w = Show20();
  auto* bits = static_cast<bit_data*>(w.get_data_obj(0));
  long first = 0, last = 0;
  ConditionList conditions;
  ASSERT_EQ(0, w.get_data(first, last, conditions));
  dig_sig_params params;
  params.max_sys_mux = 2;  // two samples per cell
  params.pulse_ns = 2;     // one sample: 10 px
  struct Case {
    const char* format;
    std::vector<std::string> head;
  } cases[] = {
      // RZ: a pulse up from the bottom for each high cell.
      // The low cell after the first pulse is drawn with the next high cell's start.
      {"RZ", {"160,122-160,92", "160,92-170,92", "170,92-170,122", "170,122-200,122"}},
      // R1: idle at the top (the first sample is '1'), pulses down for low cells.
      {"R1", {"160,92-180,92", "180,92-180,122", "180,122-190,122", "190,122-190,92"}},
  };
  for (const Case& c : cases) {
    display::RecordingCanvas canvas;
    {
      waveform_display::PaintScope scope(w, canvas, 1, area->GetPartBox(1));
      if (std::string(c.format) == "RZ")
        bits->draw_rz(1, 20, 5, 35, 0, params);
      else
        bits->draw_r1(1, 20, 5, 35, 0, params);
    }
    const auto lines = Lines(canvas.ops);
    ASSERT_GE(lines.size(), c.head.size()) << c.format;
    EXPECT_EQ(c.head, std::vector<std::string>(lines.begin(), lines.begin() + long(c.head.size()))) << c.format;
  }
  // A multiplexer of 0 or a ratio below 1 still steps one sample at a time, so the loop ends.
  for (double mux : {0.0, 8.0}) {
    params.sig_mux = mux;
    display::RecordingCanvas canvas;
    waveform_display::PaintScope scope(w, canvas, 1, area->GetPartBox(1));
    bits->draw_rz(1, 20, 5, 35, 0, params);
    bits->draw_r1(1, 20, 5, 35, 0, params);
    EXPECT_FALSE(canvas.ops.empty()) << mux;
  }
  // A pulse that runs past the end is cut there and ends the row.
  params.sig_mux = 1;
  params.pulse_ns = 1000;
  display::RecordingCanvas canvas;
  {
    waveform_display::PaintScope scope(w, canvas, 1, area->GetPartBox(1));
    bits->draw_rz(1, 20, 5, 35, 0, params);
  }
  EXPECT_EQ((std::vector<std::string>{"160,122-160,92", "160,92-360,92"}), Lines(canvas.ops));
}

TEST_F(SignalDrawing, BusDrawsHexagonsWithLabelsThinnedWhereTheyDoNotFit) {
  source.SetCount(20);
  source.AddBus("bus", 8, [](long s) {
    ScriptedSource::Bus b{std::uint32_t(s / 5)};
    b.error = s >= 5 && s < 10;
    b.dont_care = s >= 10 && s < 15;
    b.undefined = s == 20;
    return b;
  });
  waveform_display& w = Show20();
  const auto ops = Paint(1);
  auto* bus = static_cast<bus_data*>(w.get_data_obj(0));
  // Runs 1-4, 5-9, 10-14, 15-19 labelled; 20 is undefined and has none.
  ASSERT_EQ(4u, bus->labels().Count());
  const char* texts[] = {"00", "01", "02", "03"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(texts[i], bus->labels()[i].text);
  EXPECT_EQ(0, bus->labels()[0].rect.x);
  EXPECT_EQ(41, bus->labels()[0].rect.w);
  std::vector<std::string> drawn;
  for (const auto& op : ops)
    if (op.kind == Kind::Text) drawn.push_back(op.text);
  EXPECT_EQ((std::vector<std::string>{"00", "01", "02", "03"}), drawn);
  // The error run and the don't-care run are shaded, each as one hexagon.
  int hatched = 0;
  for (const auto& op : ops)
    if (op.kind == Kind::Polygon) {
      EXPECT_EQ(6u, op.points.size());
      ++hatched;
    }
  EXPECT_EQ(2, hatched);
  // The undefined last sample closes with a dotted pentagon outline.
  const auto dotted = std::count_if(ops.begin(), ops.end(), [](const auto& op) {
    return op.kind == Kind::Line && !MarkerLine(op) && op.pen.kind == display::PenKind::Dashed;
  });
  EXPECT_EQ(2, dotted);
  // Zoomed out until a run is 3 px wide, no label fits.
  w.set_samples_per_div(50);
  w.set_sarea_size(false);
  Paint(1);
  int texts1 = 0;
  for (const auto& op : Paint(1)) texts1 += op.kind == Kind::Text;
  EXPECT_EQ(0, texts1);
}

TEST_F(SignalDrawing, BusValueTextsAndComparison) {
  source.AddBus("b8", 8, [](long) { return ScriptedSource::Bus{0xAB}; });
  source.AddBus("b6", 6, [](long) { return ScriptedSource::Bus{0x2A}; });
  source.AddBus("b32", 32, [](long) { return ScriptedSource::Bus{0xBEEF}; });
  waveform_display& w = Build();
  std::uint32_t word = 0xAB;
  const dig_bus_t sample{&word, 0, 0, 0};
  auto* b8 = static_cast<bus_data*>(w.get_data_obj(0));
  auto* b6 = static_cast<bus_data*>(w.get_data_obj(1));
  auto* b32 = static_cast<bus_data*>(w.get_data_obj(2));
  EXPECT_EQ("AB", b8->get_data_str(sample, 0));
  EXPECT_EQ("AB", b6->get_data_str(sample, 0));  // 6 bits give one digit at least
  EXPECT_EQ("000000AB", b32->get_data_str(sample, 0));
  EXPECT_EQ("000000AB\\h", b32->get_data_str(sample, 1));
  b8->set_sig_fmt(dig_sig_fmt_dec);
  EXPECT_EQ("171\\d", b8->get_data_str(sample, 1));
  std::uint32_t other = 0xAB;
  dig_bus_t same{&other, 0, 0, 0};
  EXPECT_EQ(1u, b8->eq(sample, same));
  same.error = 1;
  EXPECT_EQ(0u, b8->eq(sample, same));
  EXPECT_EQ(1, b32->words());
  EXPECT_EQ(0u, bus_data::lab_fits_rect({0, 0, 3, 20}, "AB"));
  EXPECT_EQ(1u, bus_data::lab_fits_rect({0, 0, 60, 20}, "AB"));
}

TEST_F(SignalDrawing, ScrollingInsideTheBufferSendsNoQuery) {
  source.SetCount(10000);
  source.AddBits("a", std::string(10000, '1'));
  source.AddBus("b", 8, [](long s) { return ScriptedSource::Bus{std::uint32_t(s)}; });
  waveform_display& w = Show20();
  Paint(1);
  const int reads = source.reads;
  EXPECT_GT(reads, 0);
  w.ValidateLeftLimitText("21");  // within the fetched four views
  Paint(1);
  EXPECT_EQ(reads, source.reads);
  w.ValidateLeftLimitText("5000");  // far beyond: one read per visible row
  const int before = source.reads;
  Paint(1);
  EXPECT_EQ(before, source.reads);  // the scroll itself fetched around the new view
  EXPECT_EQ(reads + 2, before);
  const auto& last = source.requests.back();
  EXPECT_LE(last.first, 5000);
}

TEST_F(SignalDrawing, SidePanelShowsNamesAndTheValueAtMarkerA) {
  source.SetCount(20);
  source.AddBits("clk", "");
  source.AddBus("data", 8, [](long s) { return ScriptedSource::Bus{std::uint32_t(s)}; });
  waveform_display& w = Show20();
  w.set_marker(1, 12);
  w.set_marker(1, 21);  // beyond the last sample: refused
  EXPECT_EQ(12, w.get_marker(1));
  std::vector<std::string> texts;
  for (const auto& op : Paint(3))
    if (op.kind == Kind::Text) texts.push_back(op.text);
  EXPECT_EQ((std::vector<std::string>{"clk", "data", "0C\\h"}), texts);
  texts.clear();
  for (const auto& op : Paint(0))
    if (op.kind == Kind::Text) texts.push_back(op.text);
  EXPECT_EQ((std::vector<std::string>{"Signal", "Val(A)"}), texts);
  // Division ticks every 50 px across the strip, then the letters of the markers.
  const auto strip = Paint(2);
  const auto ticks = Lines(strip);
  EXPECT_EQ((std::vector<std::string>{"160,14-160,19", "210,14-210,19", "260,14-260,19", "310,14-310,19"}), ticks);
  texts.clear();
  for (const auto& op : strip)
    if (op.kind == Kind::Text) texts.push_back(op.text + "@" + std::to_string(op.box.x));
  // A at the middle of sample 12 (doc 115), B of sample 2 (doc 15): letters 9 px left of them.
  EXPECT_EQ((std::vector<std::string>{"A@266", "B@166"}), texts);
}

// Samples narrower than a pixel: each pixel column gets at most one edge and one level line.
TEST_F(SignalDrawing, SubPixelSamplesCostNoMoreThanTheirPixels) {
  source.SetCount(4000);
  std::string alternating;
  for (int i = 0; i < 4000; ++i) alternating += i % 2 ? '1' : '0';
  source.AddBits("fast", alternating);
  waveform_display& w = Build();
  w.set_samples_per_div(200);  // 0.25 px per sample: 800 samples over the 200 px view
  w.set_sarea_size(false);
  w.ValidateLeftLimitText("1000");
  const auto lines = Lines(Paint(1));
  EXPECT_GT(lines.size(), 100u);
  EXPECT_LE(lines.size(), 2u * 200u + 4u);
}

}  // namespace
