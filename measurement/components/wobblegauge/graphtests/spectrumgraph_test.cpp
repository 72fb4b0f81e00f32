// spectrumgraph_test.cpp - the spectrum graph in a graph window: default and margined axis bounds,
// the log axis's decade rounding, the threshold line and its label, one band per enabled range,
// the traces' vertices, dragging the threshold, the context menu and frames saved as PNG
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "graph/showncolour.h"
#include "specjitgraphfixture.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
#include "wobblegauge/qzSPECJITDataTerminal.h"

namespace {

using winlite::MK_LBUTTON;

// Each call goes back to GetDataRanges(), so a check made after an attribute change sees the
// bounds as they are then. Axis 0 is frequency and axis 1 is power. On the log scale axis 0 counts
// decades, so 3.0 stands for 1000 Hz.
double Min(CqzSPECJITDrawGraph& graph, int axis) { return graph.GetDataRanges().GetAxis(axis).minimum.value; }
double Max(CqzSPECJITDrawGraph& graph, int axis) { return graph.GetDataRanges().GetAxis(axis).maximum.value; }

TEST_F(SpecJitGraphTest, WithoutDataTheAxesTakeTheirDefaultsBeforeTheMargins) {
  CqzSPECJITDataTerminal* single = data_.AddTerminal(data_.AddPort(1), 1);
  SpecJitModelFixture::Fill(*single, {0.5f});  // one point counts no points
  Attributes().GetDisplayPowerUnits().SetValue(PowerDB);
  CqzSPECJITDrawGraph& graph = Show();
  EXPECT_EQ(graph.GetLeftTitle().GetText(), "1 Trace: 0 Points");
  EXPECT_EQ(graph.GetScaleCaption().GetText(), "Logarithmic");
  // 1 Hz to 1 kHz on the log axis; -380 dB to 0 dB and 5% above.
  EXPECT_DOUBLE_EQ(Min(graph, 0), 0.0);
  EXPECT_DOUBLE_EQ(Max(graph, 0), 3.0);
  EXPECT_DOUBLE_EQ(Min(graph, 1), -380.0);
  // The margin is 5% of the span: 0.05 * 380 = 19 above 0 dB. The lower end gets no margin and
  // stays at the -380 dB floor.
  EXPECT_DOUBLE_EQ(Max(graph, 1), 19.0);

  // The graph is already shown, so from here on the caption and the bounds have to follow the
  // attributes without any further call from the test.
  Attributes().GetLogScale().SetValue(false);
  Attributes().GetDisplayPowerUnits().SetValue(PowerLinear);
  EXPECT_EQ(graph.GetScaleCaption().GetText(), "Linear");
  EXPECT_DOUBLE_EQ(Min(graph, 0), 0.0);
  EXPECT_DOUBLE_EQ(Max(graph, 0), 1000.0);
  EXPECT_DOUBLE_EQ(Min(graph, 1), 0.0);
  // The linear power default is 0 to 1, and 5% of that span gives 1.05. Zero stays the lower end.
  EXPECT_DOUBLE_EQ(Max(graph, 1), 1.05);

  // An optical measurement has no floor: only the top is included.
  data_.model.GetSetup().GetMeasurementTypeSubject().SetValue(MeasTypeOptical);
  Attributes().GetDisplayPowerUnits().SetValue(PowerDB);
  // With only the 0 dB top included, the span is zero and a 5% margin of it adds nothing, so both
  // ends stay at 0.
  EXPECT_DOUBLE_EQ(Min(graph, 1), 0.0);
  EXPECT_DOUBLE_EQ(Max(graph, 1), 0.0);
}

TEST_F(SpecJitGraphTest, TheLogAxisReachesTheNextDecadeFromItsUpperHalf) {
  CqzSPECJITDrawGraph& graph = Show();
  const struct {
    // The frequencies are already in decades, as the plot information holds them on the log axis:
    // 6.7 is about 5 MHz.
    double low, high;
    double axisLow, axisHigh;
  } cases[] = {
      {3.0, 6.7, 3.0, 7.0},  // the upper half of a decade reaches the next
      {3.0, 6.3, 3.0, 6.3},  // the lower half keeps its maximum
      {6.2, 6.3, 6.0, 6.3},  // within one decade: down to its start
  };
  for (const auto& c : cases) {
    CqzSPECJITPlotInformation& info = graph.GetPlotInformation();
    // The extents accumulate what is included, so each case has to start empty. Without this the
    // 6.7 of the first case would still be the maximum in the second.
    info.Clear();
    // A point total above zero makes the bounds come from the extents; with no points the axes
    // take their defaults, as the first test shows.
    info.PointTotal() = 100;
    CqzSPECJITPlotInformation::Include(info.FrequencyExtent(), c.low);
    CqzSPECJITPlotInformation::Include(info.FrequencyExtent(), c.high);
    CqzSPECJITPlotInformation::Include(info.PowerExtent(), 0.0);
    CqzSPECJITPlotInformation::Include(info.PowerExtent(), 1.0);
    // The extents were written directly, past the attributes and the data, so the bounds have to
    // be asked for explicitly.
    graph.UpdateDataBounds();
    EXPECT_DOUBLE_EQ(Min(graph, 0), c.axisLow) << c.high;
    EXPECT_DOUBLE_EQ(Max(graph, 0), c.axisHigh) << c.high;
  }
  // A dB minimum that the margin would take below the floor is shown from -380 dB.
  Attributes().GetDisplayPowerUnits().SetValue(PowerDB);
  CqzSPECJITPlotInformation& info = graph.GetPlotInformation();
  info.Clear();
  info.PointTotal() = 100;
  CqzSPECJITPlotInformation::Include(info.FrequencyExtent(), 3.0);
  CqzSPECJITPlotInformation::Include(info.PowerExtent(), -380.0);
  CqzSPECJITPlotInformation::Include(info.PowerExtent(), -180.0);
  graph.UpdateDataBounds();
  EXPECT_DOUBLE_EQ(Min(graph, 1), -380.0);
  // The span is 200 dB and its 5% is 10: the top goes from -180 to -170, while the bottom would
  // reach -390 and is held at -380.
  EXPECT_DOUBLE_EQ(Max(graph, 1), -170.0);
}

TEST_F(SpecJitGraphTest, AZoomRangeReplacesTheDataRange) {
  CqzSPECJITDrawGraph& graph = Show();
  // The zoom range is given in Hz whatever the scale. Its lower end of 0 Hz has no logarithm and
  // is shown at decade 0, and 1000 Hz at decade 3.
  Attributes().SetFreqAxisRange(0.0, 1000.0);
  Attributes().SetFreqAxisRangeType(AFT_ZoomMinMax);
  EXPECT_DOUBLE_EQ(Min(graph, 0), 0.0);
  EXPECT_DOUBLE_EQ(Max(graph, 0), 3.0);
  Attributes().GetLogScale().SetValue(false);
  // The range type is still the zoom, so a new range applies at once, in plain Hz on the linear
  // axis. 200 to 800 also differs from the 0 to 1000 default, which proves that the zoom range is
  // the one in force.
  Attributes().SetFreqAxisRange(200.0, 800.0);
  EXPECT_DOUBLE_EQ(Min(graph, 0), 200.0);
  EXPECT_DOUBLE_EQ(Max(graph, 0), 800.0);
}

TEST_F(SpecJitGraphTest, TheThresholdLineFollowsTheDisplayUnits) {
  Attributes().SetNoiseThreshold(1e-3, PowerLinear);
  CqzSPECJITDrawGraph& graph = Show();
  // Index 1 of the position is the power coordinate, in the units on display and not in those the
  // threshold was stored in.
  EXPECT_DOUBLE_EQ(graph.GetThresholdMarker().GetPosition()[1], 1e-3);
  EXPECT_EQ(graph.NoiseThresholdText(), "Noise Threshold = 0.001");
  Attributes().GetDisplayPowerUnits().SetValue(PowerDB);
  // 10 * log10(1e-3) = -30. The logarithm may leave a rounding error, hence the tolerance in place
  // of an exact match.
  EXPECT_NEAR(graph.GetThresholdMarker().GetPosition()[1], -30.0, 1e-9);
  const std::string text = graph.GetThresholdLabel().GetText();
  EXPECT_EQ(text, "Noise Threshold = -30 dB");
  EXPECT_EQ(text.substr(text.size() - 2), "dB");
  EXPECT_EQ(graph.GetReadoutLabel("max p")->GetText(), "max dB");
  // A threshold stored in dB is shown in linear units as 10^(d/10).
  Attributes().SetNoiseThreshold(-20.0, PowerDB);
  Attributes().GetDisplayPowerUnits().SetValue(PowerLinear);
  EXPECT_NEAR(graph.GetThresholdMarker().GetPosition()[1], 0.01, 1e-12);
  EXPECT_EQ(graph.GetReadoutLabel("max p")->GetText(), "max [-]");
}

TEST_F(SpecJitGraphTest, EveryEnabledRangeIsOneBandAcrossThePowerAxis) {
  // This is a copy, so the edits below reach the graph only when the whole set is written back
  // with SetValue.
  CqzSPECJITFreqRangeAttributes ranges = Attributes().GetFreqRanges().Value();
  ASSERT_GE(ranges.GetCount(), 3);
  // Everything is switched off first, so the number of bands checked below does not depend on
  // which ranges are enabled by default.
  for (int k = 0; k < ranges.GetCount(); ++k) ranges.SetRangeEnabled(k, false);
  ranges.SetRangeMinMax(0, 1e3, 1e4);
  ranges.SetRangeEnabled(0, true);
  // Range 1 stays disabled between two enabled ones. The bands are packed, so range 2 becomes
  // areas[1] and leaves no gap for range 1.
  ranges.SetRangeMinMax(2, 1e5, 1e6);
  ranges.SetRangeEnabled(2, true);
  Attributes().GetFreqRanges().SetValue(ranges);
  CqzSPECJITDrawGraph& graph = Show();
  std::vector<NqzTools::CqzGLFillArea>& areas = graph.GetFrequencyRangeAreas();
  ASSERT_EQ(areas.size(), 2u);
  // The band edges are in axis coordinates: 1e3 Hz and 1e4 Hz lie at decades 3 and 4 on the log
  // axis.
  EXPECT_DOUBLE_EQ(areas[0].x0, 3.0);
  EXPECT_DOUBLE_EQ(areas[0].x1, 4.0);
  EXPECT_DOUBLE_EQ(areas[1].x0, 5.0);
  EXPECT_DOUBLE_EQ(areas[1].x1, 6.0);
  // A band has no power limits of its own and takes the full height of the power axis, margins
  // included.
  EXPECT_DOUBLE_EQ(areas[1].y0, Min(graph, 1));
  EXPECT_DOUBLE_EQ(areas[1].y1, Max(graph, 1));
  // The local copy still holds the earlier edits, so only range 2 changes here. The bands are
  // fetched again afterwards because the change rebuilds the list.
  ranges.SetRangeEnabled(2, false);
  Attributes().GetFreqRanges().SetValue(ranges);
  EXPECT_EQ(graph.GetFrequencyRangeAreas().size(), 1u);
}

TEST(SpecJitPlotVertex, PowersAndFrequenciesAsPlotted) {
  const struct {
    float frequency, power;
    // The power is divided by this before it is plotted. A reference of 1.0 leaves it absolute,
    // 0.25 / 0.25 gives 1 and so 0 dB, and a reference of 0 yields a power of 0 in place of a
    // division by zero.
    double reference;
    bool logScale, decibel, swap;
    double x, y;
  } cases[] = {
      {1e3f, 1e-6f, 1.0, true, true, false, 3.0, -60.0},    // absolute in dB
      {1e3f, 0.0f, 1.0, true, true, false, 3.0, -380.0},    // 0 at the floor
      {0.0f, 0.5f, 1.0, true, false, false, 0.0, 0.5},      // 0 Hz at 0 on the log axis
      {250.0f, 0.25f, 0.25, false, true, false, 250.0, 0.0},  // relative to its own power: 0 dB
      {250.0f, 0.25f, 0.0, false, true, false, 250.0, -380.0},  // no reference power: the floor
      {250.0f, 0.25f, 0.0, false, false, false, 250.0, 0.0},
      {1e3f, 1e-6f, 1.0, true, true, true, -60.0, 3.0},     // exchanged axes
  };
  for (const auto& c : cases) {
    const CqzSPECJITDataGLPlot::Vertex v = CqzSPECJITDataGLPlot::ToPlotVertex(
        CqzSPECJITReducedDataPoint(c.frequency, c.power), c.reference, c.logScale, c.decibel, c.swap);
    // The inputs are floats, and 1e-6f is not exactly 1e-6, so the decibel results are compared to
    // 1e-4 only.
    EXPECT_NEAR(v[0], c.x, 1e-4) << c.frequency << " " << c.power;
    EXPECT_NEAR(v[1], c.y, 1e-4) << c.frequency << " " << c.power;
  }
}

TEST_F(SpecJitGraphTest, TracesComeFromTheReducedSetsAndCountTheirPoints) {
  CqzSPECJITDataPort* port = data_.AddPort(1);
  CqzSPECJITDataTerminal* first = data_.AddTerminal(port, 1);
  CqzSPECJITDataTerminal* second = data_.AddTerminal(port, 2);
  SpecJitModelFixture::Fill(*first, {1e-6f, 1e-4f, 1e-2f, 1.0f});
  // Four points here and three there make the 7 of the title, which counts the terminals' points
  // and not the vertices left after reduction.
  SpecJitModelFixture::Fill(*second, {0.5f, 0.5f, 0.5f});
  Attributes().GetDisplayPowerUnits().SetValue(PowerDB);
  CqzSPECJITDrawGraph& graph = Show();
  EXPECT_EQ(graph.GetLeftTitle().GetText(), "2 Traces: 7 Points");
  ASSERT_EQ(graph.GetPlots().size(), 2u);
  const CqzSPECJITDataGLPlot& plot = graph.GetPlots().front();
  // The scale is logarithmic by default, so the trace is drawn from the log envelope. The set is
  // only referenced, which ties it to the lifetime of the terminal's data.
  const CqzSPECJITReducedSets::Set& set = first->GetReducedSets().fullLogEnvelope;
  ASSERT_EQ(plot.Vertices().size(), set.size());
  ASSERT_FALSE(set.empty());
  for (std::size_t k = 0; k < set.size(); ++k) {
    // Each reduced point gives one vertex, in the same order and at its first frequency. Both
    // sides start from the same float, so the tolerance can be as tight as 1e-9.
    EXPECT_NEAR(plot.Vertices()[k][0], std::log10(double(set[k].firstFrequency)), 1e-9);
    EXPECT_NEAR(plot.Vertices()[k][1], 10 * std::log10(double(set[k].power)), 1e-9);
  }
  EXPECT_NEAR(plot.Vertices().front()[1], -60.0, 1e-4);
  // The data reach 400 Hz: the log axis ends at 10^3; -60 dB to 0 dB widened by 5% each way.
  EXPECT_DOUBLE_EQ(Max(graph, 0), 3.0);
  EXPECT_NEAR(Min(graph, 1), -63.0, 1e-4);
  EXPECT_NEAR(Max(graph, 1), 3.0, 1e-4);

  // A hidden terminal's trace is empty and no longer counted.
  second->SetShow(false);
  EXPECT_EQ(graph.GetLeftTitle().GetText(), "1 Trace: 4 Points");
  // The hidden terminal keeps its place in the plot list and loses just its vertices, so back() is
  // still the second trace.
  EXPECT_TRUE(graph.GetPlots().back().Vertices().empty());
  // The true relative view puts a power equal to the total at 0 dB.
  Attributes().GetViewType().SetValue(TrueRelPowerVsFreq);
  const double total = first->GetTotalPower();
  // The last point of the first terminal has power 1.0, so its vertex shows 1.0 / total in dB: 0
  // dB if it were the whole power, and less the more the other points hold.
  EXPECT_NEAR(graph.GetPlots().front().Vertices().back()[1], 10 * std::log10(1.0 / total), 1e-4);
}

TEST_F(SpecJitGraphTest, DraggingTheThresholdWritesItAndANegativeLinearDropIsRefused) {
  Attributes().SetNoiseThreshold(0.5, PowerLinear);
  // On the linear axis the middle computed below is a plain average in Hz. It keeps the pointer
  // well away from both ends of the plot.
  Attributes().GetLogScale().SetValue(false);
  CqzSPECJITDrawGraph& graph = Show();
  const double middle = (Min(graph, 0) + Max(graph, 0)) / 2;
  const winlite::HWND window = Window().Handle();
  // The drag is driven by window messages, so it runs through the window's own mouse handling. The
  // pointer is first brought onto the line with no button held, then pressed there.
  winlite::SendMessage(window, winlite::WM_MOUSEMOVE, 0, ClientPoint(middle, 0.5));
  winlite::SendMessage(window, winlite::WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(middle, 0.5));
  ASSERT_TRUE(graph.GetThresholdDrag().IsDragging());
  winlite::SendMessage(window, winlite::WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(middle, 0.8));
  // Mouse positions are whole pixels, so 0.8 can be met only to within a pixel's worth of power.
  EXPECT_NEAR(graph.GetThresholdMarker().GetPosition()[1], 0.8, 0.01);
  winlite::SendMessage(window, winlite::WM_LBUTTONUP, 0, ClientPoint(middle, 0.8));
  EXPECT_FALSE(graph.GetThresholdDrag().IsDragging());
  EXPECT_NEAR(Attributes().GetNoiseThresholdLinear(), 0.8, 0.01);
  // The dropped value is 0.8 only up to pixel rounding. It is kept exactly as stored, both to aim
  // the next press at the line and to show later that nothing changed.
  const double stored = Attributes().GetNoiseThresholdLinear();

  // Dropped below 0: the attribute refuses it and keeps its value; the next refresh puts the
  // line back.
  Paint();
  winlite::SendMessage(window, winlite::WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(middle, stored));
  ASSERT_TRUE(graph.GetThresholdDrag().IsDragging());
  winlite::SendMessage(window, winlite::WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(middle, -0.2));
  // The marker follows the pointer even below zero while the button is held; the refusal comes
  // with the drop.
  EXPECT_LT(graph.GetThresholdMarker().GetPosition()[1], 0.0);
  winlite::SendMessage(window, winlite::WM_LBUTTONUP, 0, ClientPoint(middle, -0.2));
  EXPECT_DOUBLE_EQ(Attributes().GetNoiseThresholdLinear(), stored);
  // After the refused drop the marker is still where it was let go. This refresh reads the
  // attribute again and moves the line back to it.
  graph.OnUpdateData();
  EXPECT_DOUBLE_EQ(graph.GetThresholdMarker().GetPosition()[1], stored);
}

TEST_F(SpecJitGraphTest, ThreeViewsRenderedWithTracesBandsAndThreshold) {
  CqzSPECJITDataPort* port = data_.AddPort(1);
  CqzSPECJITDataTerminal* terminal = data_.AddTerminal(port, 1);
  std::vector<float> powers(3000);
  // The powers fall slowly from 1e-4: half of that at k = 50 and about 1.6e-6 at the end, still
  // above the 1e-6 threshold. The single peak set below stands out at 100 times the first power.
  for (std::size_t k = 0; k < powers.size(); ++k) powers[k] = float(1e-4 / (1.0 + double(k) / 50.0));
  powers[600] = 1e-2f;
  SpecJitModelFixture::Fill(*terminal, powers);
  Attributes().SetNoiseThreshold(1e-6, PowerLinear);
  CqzSPECJITFreqRangeAttributes ranges = Attributes().GetFreqRanges().Value();
  ranges.SetRangeMinMax(0, 2e3, 2e4);
  ranges.SetRangeEnabled(0, true);
  Attributes().GetFreqRanges().SetValue(ranges);
  const struct {
    const char* name;
    bool logScale;
    PowerUnitsEnums units;
    ViewTypeEnums view;
  } views[] = {{"wobblegauge_spectrum_log_db", true, PowerDB, AbsPowerVsFreq},
               {"wobblegauge_spectrum_linear_db", false, PowerDB, AbsPowerVsFreq},
               {"wobblegauge_spectrum_log_linear_relative", true, PowerLinear, TrueRelPowerVsFreq}};
  // The graph is shown once and the three views are reached by changing attributes on it, so each
  // picture also depends on the switch from the view before.
  Show();
  for (const auto& v : views) {
    Attributes().GetLogScale().SetValue(v.logScale);
    Attributes().GetDisplayPowerUnits().SetValue(v.units);
    Attributes().GetViewType().SetValue(v.view);
    Paint();
    CqzSPECJITDrawGraph& graph = Graph();
    const NqzTools::CqzGLRect plot = *graph.GetPlotViewport().GetRect();
    int coloured = 0;
    // Every second pixel in both directions is sampled, two pixels in from the edge so that the
    // border of the plot does not count as drawn content.
    for (int y = plot.y + 2; y < plot.y + plot.height - 2; y += 2)
      for (int x = plot.x + 2; x < plot.x + plot.width - 2; x += 2) coloured += Pixel(x, y) != 0xFFFFFFu;
    EXPECT_GT(coloured, 50) << v.name;
    // The band of 2 kHz to 20 kHz lies behind the trace in the ranges' colour.
    ASSERT_EQ(graph.GetFrequencyRangeAreas().size(), 1u);
    const NqzTools::CqzGLFillArea& band = graph.GetFrequencyRangeAreas()[0];
    const NqzTools::CqzGLAxisRange& x = graph.GetDataRanges().GetAxis(0);
    // The band edge is turned into its fraction of the axis and then into pixels: on an axis from
    // 0 to 6, an edge at 3.3 lies 55% along the width. The 2 pixels taken off at each side keep
    // rounding from putting a sample outside the band.
    const int left = plot.x + int((band.x0 - x.minimum.value) / (x.maximum.value - x.minimum.value) * plot.width) + 2;
    const int right = plot.x + int((band.x1 - x.minimum.value) / (x.maximum.value - x.minimum.value) * plot.width) - 2;
    const std::uint32_t colour = Attributes().GetFreqRangesColor().Value();  // 0x00BBGGRR
    // Shown() turns the attribute's byte order into the one Pixel() returns; without it the two
    // could not be compared.
    const std::uint32_t rgb = Shown(colour);
    int inBand = 0;
    for (int px = left; px < right; px += 3) inBand += Pixel(px, plot.y + plot.height * 9 / 10) == rgb;
    // A sample is taken every 3 pixels, so (right - left) / 6 is half of them: of a band 300
    // pixels wide, more than 50 of 100 samples must have the colour. The rest may be covered by
    // whatever is drawn over the band.
    EXPECT_GT(inBand, (right - left) / 6) << v.name;
    // right was pulled in by 2 pixels, so this sample lies about 4 pixels beyond the real edge,
    // where the band must have ended.
    EXPECT_NE(Pixel(right + 6, plot.y + plot.height * 9 / 10), rgb) << v.name;
    SavePng(v.name);
  }
}

}  // namespace

namespace {

using winlite::ShownMenuItem;

// Searches depth first, an item before its own submenu, and gives the first match or null. The
// pointer leads into the caller's vector and holds only until that vector is changed, as each new
// opening of the menu does with `shown`.
const ShownMenuItem* FindItem(const std::vector<ShownMenuItem>& items, const std::string& text) {
  for (const ShownMenuItem& item : items) {
    if (item.text == text) return &item;
    if (const ShownMenuItem* inner = FindItem(item.submenu, text)) return inner;
  }
  return nullptr;
}

// Lists one level only; a submenu has to be passed in by itself. Separators become "-", which lets
// the tests check the grouping as well as the names.
std::vector<std::string> Texts(const std::vector<ShownMenuItem>& items) {
  std::vector<std::string> texts;
  for (const ShownMenuItem& item : items) texts.push_back(item.type & winlite::MFT_SEPARATOR ? "-" : item.text);
  return texts;
}

TEST_F(SpecJitGraphTest, TheContextMenuSwitchesViewsScalesUnitsAndZoom) {
  CqzSPECJITDrawGraph& graph = Show();
  std::vector<ShownMenuItem> shown;
  std::string choice;
  // The chooser stands in for the user: it records the menu that was about to be shown and returns
  // the id of the wanted item, or 0 if there is none. The items are copied so that they can still
  // be examined after Track has returned.
  winlite::SetMenuChooser([&](const std::vector<ShownMenuItem>& items, winlite::POINT) {
    shown = items;
    const ShownMenuItem* item = FindItem(items, choice);
    return item ? item->id : 0u;
  });
  const auto show = [&](const std::string& text) {
    choice = text;
    return graph.GetPopupMenu().Track(Window().Handle(), winlite::POINT{200, 150}, true);
  };
  EXPECT_FALSE(show(""));
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"View Settings", "Display Options", "-", "Properties"}));
  EXPECT_EQ(Texts(shown[0].submenu),
            (std::vector<std::string>{"Absolute", "True Relative", "Relative", "-", "Log Frequency", "Linear Frequency", "-",
                                      "dB Power", "Linear Power", "-", "Show Grid"}));
  const std::vector<std::string> display = Texts(shown[1].submenu);
  // The entries are counted from the end below, so a shorter submenu has to stop the test before
  // the indexing.
  ASSERT_GE(display.size(), 3u);
  EXPECT_EQ(display[display.size() - 3], "-");
  EXPECT_EQ(display[display.size() - 2], "Zoom Entire Range");
  // The zoom item names the zoom range even while the entire range is shown.
  EXPECT_EQ(display.back(), "Zoom 0.00 Hz to 1.00 GHz");
  // The result is dereferenced unchecked, so this may be asked only for items that are in the
  // menu. It returns a copy, which stays valid when the menu is opened again.
  const auto item = [&](const char* text) { return *FindItem(shown, text); };
  EXPECT_TRUE(item("Absolute").Checked());
  EXPECT_FALSE(item("Relative").Checked());
  EXPECT_TRUE(item("Log Frequency").Checked());
  EXPECT_TRUE(item("Linear Power").Checked());
  EXPECT_TRUE(item("Zoom Entire Range").Checked());
  // Items that exclude each other carry the radio mark, while the grid is a plain on/off tick.
  EXPECT_TRUE(item("Absolute").type & winlite::MFT_RADIOCHECK);
  EXPECT_FALSE(item("Show Grid").type & winlite::MFT_RADIOCHECK);

  const struct {
    const char* choice;
    // Evaluated only after the command has run, so it reads the attribute as the command left it.
    std::function<bool()> applied;
  } commands[] = {
      {"dB Power", [&] { return Attributes().GetDisplayPowerUnits().Value() == PowerDB; }},
      {"Relative", [&] { return Attributes().GetViewType().Value() == RelRefPowerVsFreq; }},
      {"Linear Frequency", [&] { return !Attributes().GetLogScale().Value(); }},
      {"Zoom 0.00 Hz to 1.00 GHz", [&] { return Attributes().GetFreqAxisRangeType() == AFT_ZoomMinMax; }},
      {"Zoom Entire Range", [&] { return Attributes().GetFreqAxisRangeType() == AFT_EntireRange; }},
  };
  // The commands build on each other and nothing is reset in between. Power therefore stays in dB
  // to the end of the test, and the entire range comes last to undo the zoom.
  for (const auto& command : commands) {
    EXPECT_TRUE(show(command.choice)) << command.choice;
    EXPECT_TRUE(command.applied()) << command.choice;
  }
  // Compared with the value before the click, so the check holds whichever way the grid is set by
  // default.
  const bool grid = Attributes().GetShowGridLines().Value();
  EXPECT_TRUE(show("Show Grid"));
  EXPECT_NE(Attributes().GetShowGridLines().Value(), grid);
  // The caption follows the zoom range.
  Attributes().SetFreqAxisRange(1500.0, 2.5e6);
  // The captions in `shown` date from the last opening, so the menu has to be opened again to see
  // the new range.
  show("");
  EXPECT_EQ(Texts(shown[1].submenu).back(), "Zoom 1.50 KHz to 2.50 MHz");
  EXPECT_TRUE(FindItem(shown, "dB Power")->Checked());
  // The chooser captures locals of this test by reference and must be gone before they are.
  winlite::SetMenuChooser(nullptr);
}

}  // namespace
