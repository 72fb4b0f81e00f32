// graph_test.cpp - the output timing graph in its window on the swept model: the data bounds of
// each view, the tick finder, the summary, readout and cursor texts, the BER threshold marker and
// its drag, the view menu and the persisted settings
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graph/gaussianchecks.h"
#include "graph/viewmenu.h"
#include "memstream.h"
#include "qzframework/persist/qzPersistItem.h"
#include "skewgraphfixture.h"
#include "skewmodelfixture.h"
#include "winlite/menuitem.h"

namespace {

// Runs an open graph window against the live model: a test writes an attribute or refills a
// terminal, then reads bounds, texts, markers or menu states back from the same graph. The model
// comes from the base fixture, with a clock set on the third terminal and the first terminal shown
// before the window opens. Attribute changes are expected to reach the graph by themselves, while
// refilled records are followed by an explicit OnUpdateData. On the logarithmic scale vertical
// positions are powers of ten, so a BER of 1e-6 lies at -6; times are in seconds on axis 0.
class SkewGraphTest : public SkewModelFixture {
 protected:
  // A fatal failure while the clock is set leaves SetUp before the window opens. The test body is
  // then skipped, but googletest still calls TearDown, so Close also runs without a preceding
  // Open.
  void SetUp() override {
    SkewModelFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(ClockOnTheThirdTerminal());
    early->SetShow(true);
    window_.Open(model);
  }
  void TearDown() override { window_.Close(); }
  CqzDUTDrawGraph& Graph() { return window_.Graph(); }
  CqzDUTMeasModelAttributes& Attributes() { return model.GetDUTAttributes(); }
  // Only the terminal shown, holding the records.
  void ShowOnly(CqzDUTDataTerminal* terminal, const std::vector<_ViOutTimData>& records) {
    // The terminal must be one of these three; with another one, all three would be hidden.
    for (CqzDUTDataTerminal* other : {early, late, clock}) other->SetShow(other == terminal);
    terminal->DataClear();
    Fill(*terminal, records);
    Graph().OnUpdateData();
  }
  std::pair<double, double> Bounds(int axis) {
    const NqzTools::CqzGLAxisRange& range = Graph().GetDataRanges().GetAxis(axis);
    return {range.minimum.value, range.maximum.value};
  }
  NqzTools::CqzPopupMenuItemStateImpl* Item(const char* text) { return ViewMenuItem(Graph(), text); }
  bool Checked(const char* text) { return ItemStateHas(Item(text), winlite::MFS_CHECKED); }
  bool Grayed(const char* text) { return ItemStateHas(Item(text), winlite::MFS_GRAYED); }
  void Choose(const char* text) { ChooseFromViewMenu(Graph(), text); }

  // Declared in the derived fixture, so it is destroyed before the model that the base fixture
  // holds.
  SkewGraphWindow<> window_;
};

TEST_F(SkewGraphTest, TheDataBoundsOfEachViewAndScale) {
  const double ui = 100 * kPsec;
  // The expected lower logarithmic bounds lie one decade under the smaller of the lowest nonzero
  // BER and the threshold of 1e-6: min(-9, -6) - 1 = -10, and min(-5, -6) - 1 = -7. The upper one
  // stays at 0, a BER of 1, though the largest BER here is 1e-3.
  const struct {
    const char* name;
    bool log;
    std::vector<_ViOutTimData> records;
    double low, high;
  } cases[] = {
      {"no points, linear", false, {}, 0, 1},
      {"largest 3.2e-3, linear", false, {BERAt(0, 1e-4), BERAt(1 * kPsec, 3.2e-3)}, 0, 0.004},
      {"largest 1, linear", false, {BERAt(0, 1e-4), BERAt(1 * kPsec, 1)}, 0, 1.05},
      {"1e-9 to 1e-3 with the threshold, logarithmic", true, {BERAt(0, 1e-9), BERAt(1 * kPsec, 1e-3)}, -10, 0},
      // BER 0 maps to -100 and widens nothing.
      {"a BER of 0, logarithmic", true, {BERAt(0, 0), BERAt(1 * kPsec, 1e-5), BERAt(2 * kPsec, 1e-3)}, -7, 0},
  };
  for (const auto& c : cases) {
    // The scale is set before the records, so the update that ends ShowOnly already runs under it.
    Attributes().GetLogScale().SetValue(c.log);
    ShowOnly(early, c.records);
    EXPECT_DOUBLE_EQ(Bounds(1).first, c.low) << c.name;
    EXPECT_NEAR(Bounds(1).second, c.high, 1e-12) << c.name;
  }
  // Without points the time axis still has a width: one unit interval to each side of zero, here
  // -100 ps to 100 ps.
  ShowOnly(early, {});
  EXPECT_DOUBLE_EQ(Bounds(0).first, -ui);
  EXPECT_DOUBLE_EQ(Bounds(0).second, ui);
}

TEST_F(SkewGraphTest, TheJitterViewLeavesFivePercentBesideTheDataAndNoneBelow) {
  Attributes().GetViewType().SetValue(CqzDUTPlotInformation::kJitter);
  Attributes().GetLogScale().SetValue(false);
  CqzDUTPlotInformation& information = Graph().GetPlotInformation();
  // The plot information holds the bare extent of the data and the graph's ranges add the margin.
  // Data from 0 to 100 ps would give an axis from -5 ps to 105 ps.
  const double x0 = information.XRange().minimum.value, x1 = information.XRange().maximum.value;
  const double y0 = information.YRange().minimum.value, y1 = information.YRange().maximum.value;
  // With an empty extent the margin would be zero and the checks below would prove nothing.
  ASSERT_LT(x0, x1);
  EXPECT_NEAR(Bounds(0).first, x0 - 0.05 * (x1 - x0), 1e-20);
  EXPECT_NEAR(Bounds(0).second, x1 + 0.05 * (x1 - x0), 1e-20);
  EXPECT_DOUBLE_EQ(Bounds(1).first, y0);
  // The tolerance is relative to the largest value because the vertical values have no fixed
  // magnitude, unlike the delays above.
  EXPECT_NEAR(Bounds(1).second, y1 + 0.05 * (y1 - y0), 1e-6 * y1);
}

TEST_F(SkewGraphTest, UnderTenDecadesTheLogarithmicAxisStepsByWholeDecades) {
  using Ticks = NqzTools::CqzFindTickMarks;
  // The two finders differ only in their last argument. The graph is expected to match 0 on a
  // logarithmic axis spanning under ten decades, and 1 otherwise.
  const std::vector<double> decades = Ticks(-9, -8.5, 10.0, 0).Values(), finer = Ticks(-9, -8.5, 10.0, 1).Values();
  // If both gave the same marks, the comparisons below could not tell which finder was used.
  ASSERT_NE(decades, finer);
  Attributes().GetLogScale().SetValue(true);
  EXPECT_EQ(Graph().CreateYTickFinder(-9, -8.5).Values(), decades);
  // Ten decades and more, as the base does.
  EXPECT_EQ(Graph().CreateYTickFinder(-30, 0).Values(), Ticks(-30, 0, 10.0, 1).Values());
  Attributes().GetLogScale().SetValue(false);
  // The same half-unit span, now linear, gets the finer marks: the scale decides as well as the
  // span.
  EXPECT_EQ(Graph().CreateYTickFinder(-9, -8.5).Values(), finer);
}

TEST_F(SkewGraphTest, TheSummaryCountsTracesAndPointsAndNamesTheSettings) {
  ShowOnly(early, {BERAt(0, 1e-3)});
  EXPECT_EQ(Graph().GetLeftTitle().GetText(), "1 Trace: 1 Point");
  std::vector<_ViOutTimData> forty;
  // The vector holds 20 records; given to both terminals below, they make the 40 points.
  for (int k = 0; k < 20; ++k) forty.push_back(BERAt(k * kPsec, 1e-3));
  // Clearing first keeps the swept points out of the count, and late needs SetShow because
  // ShowOnly has hidden it.
  for (CqzDUTDataTerminal* terminal : {early, late}) {
    terminal->DataClear();
    Fill(*terminal, forty);
    terminal->SetShow(true);
  }
  Graph().OnUpdateData();
  EXPECT_EQ(Graph().GetLeftTitle().GetText(), "2 Traces: 40 Points");
  EXPECT_EQ(Graph().GetScaleCaption().GetText(), "Logarithmic");
  EXPECT_EQ(Graph().GetModeCaption().GetText(), "Absolute");
  EXPECT_EQ(Graph().GetRightTitle().GetText(), "All Errors");
  EXPECT_EQ(Graph().GetCentreTitle().GetText(), "UI = 1.000 UI");
  // From here on no OnUpdateData is called: the captions have to follow the attributes alone.
  Attributes().GetLogScale().SetValue(false);
  Attributes().GetAnalyzeErrors().SetValue(1);
  EXPECT_EQ(Graph().GetScaleCaption().GetText(), "Linear");
  EXPECT_EQ(Graph().GetRightTitle().GetText(), "0s Errors");
  Attributes().GetAnalyzeErrors().SetValue(2);
  EXPECT_EQ(Graph().GetRightTitle().GetText(), "1s Errors");
  // This is a local copy; the change takes effect only when the whole context is written back.
  CqzDUTDataFormatter::ConversionContext context = Attributes().GetContext();
  context.absolute = false;
  Attributes().GetConversionContext().SetValue(context);
  EXPECT_EQ(Graph().GetModeCaption().GetText(), "Relative");
}

TEST_F(SkewGraphTest, TickLabelsCursorTextsAndTheThresholdLabel) {
  CqzDUTDataFormatter::ConversionContext context = Attributes().GetContext();
  context.precision = 2;
  Attributes().GetConversionContext().SetValue(context);
  // On the logarithmic scale the argument is an axis position, so -6 reads as 1e-6. On the linear
  // scale, at the end of this test, it is the value itself and the exponent has three digits.
  EXPECT_EQ(Graph().GetValueText(1, -6), "1.00e-6");
  EXPECT_EQ(Graph().GetValueText(2, -6), "<invalid>");
  EXPECT_EQ(Graph().BERThresholdText(), "BER Threshold = 1.00e-6");
  CqzGLDrawGraphBase::Marker ber(0, nullptr, 1), time(1, nullptr, 0);
  // Each marker supplies one coordinate: ber its vertical position, time its horizontal one. The
  // text puts the time first although ber is the first argument: 50 ps of a 100 ps interval gives
  // 0.50 UI, and -4 gives 1.00e-4.
  ber.position.Get() = NqzTools::CqzGLVertex4d(0.0, -4.0, 0.0, 1.0);
  time.position.Get() = NqzTools::CqzGLVertex4d(50 * kPsec, 0.0, 0.0, 1.0);
  EXPECT_EQ(Graph().GetMarkerText(&ber, &time), "{Time = 0.50 UI, BER = 1.00e-4}");
  EXPECT_EQ(Graph().GetMarkerText(nullptr, &time), "{Time = 0.50 UI}");
  EXPECT_EQ(Graph().GetMarkerText(&ber, nullptr), "{BER = 1.00e-4}");
  EXPECT_EQ(Graph().GetMarkerText(nullptr, nullptr), "<Invalid>");
  Attributes().GetLogScale().SetValue(false);
  EXPECT_EQ(Graph().GetValueText(1, 1e-6), "1.00e-006");
}

TEST_F(SkewGraphTest, TheReadoutShowsTheMarkersOrTheGaussian) {
  Attributes().GetShowMarkers().SetValue(true);
  EXPECT_EQ(Graph().GetReadoutLabel("Upper Right:")->GetText(), "Upper Right:");
  // Labels are looked up by their initial text, which serves as a key. A text that differs from
  // the key shows that a value has replaced it.
  EXPECT_NE(Graph().GetReadoutLabel("min t")->GetText(), "min t");
  EXPECT_NE(Graph().GetReadoutLabel("del b")->GetText(), "del b");
  Attributes().GetViewType().SetValue(CqzDUTPlotInformation::kJitter);
  window_.Paint();
  CqzDUTDrawGraph& graph = Graph();
  ExpectGaussianReadoutCaptions(graph, "Time", "min t");
  CqzDUTPlotInformation& information = graph.GetPlotInformation();
  // The Gaussian reuses the cursor labels: mu and sigma are formatted as delays on axis 0, kappa
  // as a value on axis 1.
  EXPECT_EQ(graph.GetReadoutLabel("max b")->GetText(), information.FormatValue(0, graph.GetGaussianMarker().GetMu(), 0, 10));
  EXPECT_EQ(graph.GetReadoutLabel("min b")->GetText(), information.FormatValue(0, graph.GetGaussianMarker().GetSigma(), 0, 10));
  EXPECT_EQ(graph.GetReadoutLabel("del b")->GetText(), information.FormatValue(1, graph.GetGaussianMarker().GetKappa(), 0, 10));
  // Only the jitter view shows the Gaussian; the cursor markers and the threshold marker go.
  EXPECT_TRUE(graph.GetGaussianMarker().Enabled());
  EXPECT_FALSE(graph.GetBERMarker().Enabled());
  EXPECT_FALSE(graph.GetMarkerCollection().Enabled());
  Attributes().GetViewType().SetValue(CqzDUTPlotInformation::kBERvsSampleDelay);
  EXPECT_FALSE(graph.GetGaussianMarker().Enabled());
  EXPECT_TRUE(graph.GetBERMarker().Enabled());
}

TEST_F(SkewGraphTest, TheThresholdMarkerFollowsTheThresholdAndItsDragStoresIt) {
  CqzDUTDrawGraph& graph = Graph();
  EXPECT_DOUBLE_EQ(graph.GetBERMarker().GetPosition()[1], -6);
  // The marker moves at once, to log10(1e-8) = -8.
  Attributes().GetBERThreshold().SetValue(1e-8);
  EXPECT_DOUBLE_EQ(graph.GetBERMarker().GetPosition()[1], -8);
  // Not shown on a logarithmic axis while the edges lie at the first errors.
  Attributes().GetCalcMeasParams().SetValue(false);
  EXPECT_FALSE(graph.GetBERMarker().Enabled());
  Attributes().GetCalcMeasParams().SetValue(true);
  EXPECT_TRUE(graph.GetBERMarker().Enabled());

  CqzDUTBERMarkerMouseEvent& drag = graph.GetBERMarkerMouseEvent();
  // A move of 0.0005 decades is too small to count, so the position stays at exactly -8; the next
  // one, of 3.5 decades, is taken.
  drag.DragTo(-8.0005);
  EXPECT_DOUBLE_EQ(graph.GetBERMarker().GetPosition()[1], -8);
  drag.DragTo(-4.5);
  EXPECT_DOUBLE_EQ(graph.GetBERMarker().GetPosition()[1], -4.5);
  // Moving stores nothing; the release stores 10 to the power of the position.
  EXPECT_DOUBLE_EQ(Attributes().GetBERThreshold().Value(), 1e-8);
  NqzTools::CqzGLEventContext& events = graph.GetEventContext();
  drag.OnMouseUp(events);
  // 10 to the power of -4.5 is about 3.16e-5.
  EXPECT_NEAR(Attributes().GetBERThreshold().Value(), std::pow(10.0, -4.5), 1e-18);
}

TEST_F(SkewGraphTest, TheViewMenuChecksAndWritesTheSettings) {
  Attributes().GetAnalyzeErrors().SetValue(1);
  Graph().GetPopupMenu();
  EXPECT_TRUE(Checked("0s Errors"));
  EXPECT_FALSE(Checked("1s Errors"));
  EXPECT_TRUE(Checked("BER vs Sample Delay"));
  EXPECT_TRUE(Checked("Log Scale"));
  EXPECT_TRUE(Checked("Absolute"));
  EXPECT_TRUE(Checked("Unit Interval"));
  // Jitter is one of a group of exclusive choices and carries the radio mark; the points entry is
  // an independent toggle with a plain check.
  EXPECT_TRUE(Item("Jitter")->GetItemInfo(winlite::MIIM_TYPE)->fType & winlite::MFT_RADIOCHECK);
  EXPECT_FALSE(Item("Show Measured Points")->GetItemInfo(winlite::MIIM_TYPE)->fType & winlite::MFT_RADIOCHECK);
  // The order matters: each choice changes the value left by the one before, so an entry that
  // writes nothing is caught. The error setting, for example, starts at 1 and goes to 2, 1 and 0.
  ExpectEachViewChoiceWritesAndChecks<CqzDUTDrawGraph, CqzDUTMeasModelAttributes>(Graph(), Attributes(), {
      {"1s Errors", [](CqzDUTMeasModelAttributes& a) { return a.GetAnalyzeErrors().Value(); }, 2},
      {"0s Errors", [](CqzDUTMeasModelAttributes& a) { return a.GetAnalyzeErrors().Value(); }, 1},
      {"All Errors", [](CqzDUTMeasModelAttributes& a) { return a.GetAnalyzeErrors().Value(); }, 0},
      {"Jitter", [](CqzDUTMeasModelAttributes& a) { return a.GetViewType().Value(); }, 1},
      {"BER vs Sample Delay", [](CqzDUTMeasModelAttributes& a) { return a.GetViewType().Value(); }, 0},
      {"Seconds", [](CqzDUTMeasModelAttributes& a) { return a.GetContext().timingUnit; }, 1},
      {"Unit Interval", [](CqzDUTMeasModelAttributes& a) { return a.GetContext().timingUnit; }, 0},
      {"Relative", [](CqzDUTMeasModelAttributes& a) { return std::int32_t(a.GetContext().relative); }, 1},
      {"Absolute", [](CqzDUTMeasModelAttributes& a) { return std::int32_t(a.GetContext().relative); }, 0},
      {"Linear Scale", [](CqzDUTMeasModelAttributes& a) { return std::int32_t(a.GetLogScale().Value()); }, 0},
      {"Log Scale", [](CqzDUTMeasModelAttributes& a) { return std::int32_t(a.GetLogScale().Value()); }, 1},
  });
  // The starting value is read rather than assumed, so the check holds for either default.
  const bool points = Attributes().GetDisplayPoints().Value();
  Choose("Show Measured Points");
  EXPECT_NE(Attributes().GetDisplayPoints().Value(), points);
  Choose("Show Measured Points");
  EXPECT_EQ(Attributes().GetDisplayPoints().Value(), points);

  // Without absolute display "Relative" is checked and "Absolute" disabled.
  CqzDUTDataFormatter::ConversionContext context = Attributes().GetContext();
  context.absolute = false;
  // With both flags off, the absolute flag alone decides which entry is checked.
  context.relative = false;
  Attributes().GetConversionContext().SetValue(context);
  Graph().GetPopupMenu();
  EXPECT_TRUE(Checked("Relative"));
  EXPECT_FALSE(Checked("Absolute"));
  EXPECT_TRUE(Grayed("Absolute"));
}

TEST_F(SkewGraphTest, TheGaussianMarkerIsStoredFromVersionFiveAndAForeignTagIsRefused) {
  CqzDUTDrawGraph& graph = Graph();
  Attributes().GetShowMarkers().SetValue(true);
  Attributes().GetViewType().SetValue(CqzDUTPlotInformation::kJitter);
  window_.Paint();
  const std::vector<std::uint8_t> bytes = ExpectAStoredGaussianComesBack(
      graph, 40 * kPsec, 10.5, [&](IStream* stream) { return graph.PersistSave(stream, 11); },
      [&](IStream* stream) { return graph.PersistLoad(stream, 11); }, [&] { window_.Paint(); });
  // The helper returns a value and so cannot end this test itself. HasFailure also counts its
  // nonfatal failures, which stops the test before the bytes are used.
  ASSERT_FALSE(HasFailure());

  // Version 4 has no marker item; version 5 needs one.
  MemStream old;
  ASSERT_EQ(graph.PersistSave(old, 4), S_OK);
  // The version 11 stream is exactly 61 bytes longer than the version 4 one.
  EXPECT_EQ(old.Bytes().size() + 16 + 16 + 4 + 1 + 24, bytes.size());
  old.Rewind();
  EXPECT_EQ(graph.PersistLoad(old, 4), S_OK);
  // The successful load has consumed the stream, so it is rewound for the second attempt.
  old.Rewind();
  EXPECT_NE(graph.PersistLoad(old, 5), S_OK);

  // The bytes are read with the version they were saved in, so a refusal comes from the altered
  // tag and not from the layout.
  ExpectForeignMarkerTagRefused(bytes, ".?AVCqzDUTGauss", [&](IStream* corrupt) { return graph.PersistLoad(corrupt, 11); });
}

}  // namespace
