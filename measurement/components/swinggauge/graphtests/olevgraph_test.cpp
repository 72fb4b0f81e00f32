// olevgraph_test.cpp - the output level graph in its window over the swept model: the bounds of
// each view and scale, the BER marker position, the tick finder, the value and summary texts,
// the readout table, the threshold marker drag, the view menu and the persisted Gaussian marker
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graph/gaussianchecks.h"
#include "graph/viewmenu.h"
#include "memstream.h"
#include "olevgraphfixture.h"
#include "qzframework/persist/qzPersistItem.h"
#include "qzframework/qzUnits.h"
#include "winlite/menuitem.h"

namespace {

using Info = CqzOLEVPlotInformation;

// The base fixture fills the model with its sweep before the window opens over it, and teardown
// runs in reverse: the window closes while the model is still live, then the model is finalized.
// Tests change the model or its attributes and read the graph back through the helpers below,
// often without painting, so they also check that the graph follows those changes by itself.
class OlevGraphTest : public OlevGraphModelFixture {
 protected:
  void SetUp() override {
    OlevGraphModelFixture::SetUp();
    window_.Open(model);
  }
  void TearDown() override {
    window_.Close();
    OlevGraphModelFixture::TearDown();
  }
  CqzOLEVDrawGraph& Graph() { return window_.Graph(); }
  // Axis 0 runs across the window and axis 1 up it. Which of them carries the BER depends on the
  // threshold axis order: with the threshold up, as the tests start, the BER is on axis 0.
  std::pair<double, double> Bounds(int axis) {
    const NqzTools::CqzGLAxisRange& range = Graph().GetDataRanges().GetAxis(axis);
    return {range.minimum.value, range.maximum.value};
  }
  // Only the clean terminal, holding these points.
  void Holding(const std::vector<CqzOLEVDataPoint>& points) {
    // The fixture's own sweep goes first, or its points would widen the ranges under test. An
    // empty list skips the append and leaves the terminal without points. The ranges are then
    // brought up to date by the explicit OnUpdateData call, with no paint needed.
    clean->DataClear();
    if (!points.empty()) clean->DataAppend(points.data(), std::int32_t(points.size()));
    Graph().OnUpdateData();
  }
  // Gives null when the menu holds no item of that text, which the menu test uses to prove an item
  // absent. After a change of view or measurement type, call GetPopupMenu again before looking
  // items up.
  NqzTools::CqzPopupMenuItemStateImpl* Item(const char* text) { return ViewMenuItem(Graph(), text); }
  bool Checked(const char* text) { return ItemStateHas(Item(text), winlite::MFS_CHECKED); }
  void Choose(const char* text) { ChooseFromViewMenu(Graph(), text); }

  OlevGraphWindow<> window_;
};

// The ratio comes out as the third argument over the second: a ber of 1e-9 gives 1000 in 1e12, so
// the point sits at -9 on a logarithmic axis.
CqzOLEVDataPoint PointAt(double threshold, double ber) { return CqzOLEVDataPoint(threshold, 1e12, ber * 1e12, 0, 0, false); }

TEST_F(OlevGraphTest, TheBoundsOfEachCaseWithTheThresholdUp) {
  model.GetSetup().SetSampleLowLevelThreshold(0.2, Volts);
  model.GetSetup().SetSampleHighLevelThreshold(1.5, Volts);
  const struct {
    const char* name;
    MeasTypeEnums type;
    bool log;
    std::vector<CqzOLEVDataPoint> points;
    double berLow, berHigh, thresholdLow, thresholdHigh;
  } cases[] = {
      // Up to one point: electrical from -1 V, both sample levels and 1 V; the BER axis 0 to 1
      // before the view's margins.
      {"no data, electrical, linear", MeasTypeElectrical, false, {}, 0, 1, -1, 1.5},
      // The logarithmic view takes in the marker at -6 and a decade below it.
      {"one point, electrical, logarithmic", MeasTypeElectrical, true, {PointAt(0.5, 1e-3)}, -7, 1, -1, 1.5},
      {"no data, optical", MeasTypeOptical, false, {}, 0, 1, 0.2, 1.5},
      // Logarithmic: one decade below the lowest ratio, 5 % above the top, never above 0.
      {"1e-9 to 1e-3, logarithmic", MeasTypeElectrical, true, {PointAt(0.4, 1e-9), PointAt(0.6, 1e-3)}, -10, -2.65, 0.2, 1.5},
      {"1e-9 to 1, logarithmic", MeasTypeElectrical, true, {PointAt(0.4, 1e-9), PointAt(0.6, 1)}, -10, 0, 0.2, 1.5},
      // A ratio of 0 maps to -100 and widens nothing.
      {"a ratio of 0, logarithmic", MeasTypeElectrical, true, {PointAt(0.4, 0), PointAt(0.6, 1e-5)}, -7, -4.9, 0.2, 1.5},
      // Linear: from 0 to 10 % above the largest ratio.
      {"largest 3e-3, linear", MeasTypeElectrical, false, {PointAt(0.4, 1e-4), PointAt(0.6, 3e-3)}, 0, 3.3e-3, 0.2, 1.5},
  };
  // One window serves all the cases, so each sets type, scale and points anew, the points last
  // because Holding refreshes the ranges. For 1e-9 to 1e-3 the low bound is -9 - 1 = -10 and the
  // top is -3 + 0.05 * 7 = -2.65. With a ratio of 0 beside 1e-5 the marker at -6 sets the low
  // bound, -7, and the top is -5 + 0.05 * 2 = -4.9.
  for (const auto& c : cases) {
    model.GetSetup().GetMeasurementTypeSubject().SetValue(c.type);
    Attributes().GetLogScale().SetValue(c.log);
    Holding(c.points);
    // The threshold up: the BER axis across.
    EXPECT_NEAR(Bounds(0).first, c.berLow, 1e-12) << c.name;
    EXPECT_NEAR(Bounds(0).second, c.berHigh, 1e-12) << c.name;
    EXPECT_NEAR(Bounds(1).first, c.thresholdLow, 1e-12) << c.name;
    EXPECT_NEAR(Bounds(1).second, c.thresholdHigh, 1e-12) << c.name;
  }
  // The other axis order swaps the axes.
  Attributes().GetThresholdAxisOrder().SetValue(false);
  // These two figures belong to the last case of the table, still in force here: 3.3e-3 is its BER
  // top and 0.2 the lower sample level. A case added at the end of the table changes what is
  // expected here.
  EXPECT_NEAR(Bounds(1).second, 3.3e-3, 1e-12);
  EXPECT_NEAR(Bounds(0).first, 0.2, 1e-12);
}

// Sample levels set in dBm go on the watts axis as watts: -3 dBm and 0 dBm lie within 0 to 1 W.
TEST_F(OlevGraphTest, SampleLevelsInDbmTakeTheirPlaceOnTheWattsAxis) {
  model.GetSetup().GetMeasurementTypeSubject().SetValue(MeasTypeOptical);
  model.GetSetup().SetSampleLowLevelThreshold(-3, dBm);
  model.GetSetup().SetSampleHighLevelThreshold(0, dBm);
  // The two points, 0.6 mW and 0.8 mW, lie inside the sample levels of about 0.501 mW and 1 mW, so
  // the levels alone decide both bounds. Levels taken over without conversion would put the bounds
  // at -3 and 0.
  Holding({PointAt(0.6e-3, 1e-9), PointAt(0.8e-3, 1e-3)});
  EXPECT_NEAR(Bounds(1).first, DbmToWatts(-3), 1e-12);
  EXPECT_NEAR(Bounds(1).second, 1e-3, 1e-12);
}

TEST_F(OlevGraphTest, DerivativeAndQViewsLeaveFivePercentAndTheQViewTakesInTheQFactor) {
  Attributes().GetViewType().SetValue(Info::kDBERvsThreshold);
  Info& information = Graph().GetPlotInformation();
  // Copies of the ranges before margins. The view adds 5 % of the span at both ends of the BER
  // axis but only at the top of the threshold axis, whose lower bound must equal the data's
  // minimum exactly.
  NqzTools::CqzGLAxisRange b = information.BERRange(), t = information.ThresholdRange();
  EXPECT_NEAR(Bounds(0).first, b.minimum.value - 0.05 * b.Span(), 1e-9);
  EXPECT_NEAR(Bounds(0).second, b.maximum.value + 0.05 * b.Span(), 1e-9);
  EXPECT_DOUBLE_EQ(Bounds(1).first, t.minimum.value);
  EXPECT_NEAR(Bounds(1).second, t.maximum.value + 0.05 * t.Span(), 1e-9);

  // The comparisons below mean something only if the sweep gave a Q factor, so the test stops here
  // if the fit is not valid.
  ASSERT_TRUE(clean->IsQFactorValid());
  Attributes().GetViewType().SetValue(Info::kQBERvsThreshold);
  EXPECT_LE(Bounds(0).first, clean->GetQFactor());
  EXPECT_GE(Bounds(0).second, 1.05 * clean->GetQFactor());
  // The BER marker, its label and the crossing rings are the BER view's.
  EXPECT_FALSE(Graph().GetBERMarker().Enabled());
  EXPECT_FALSE(Graph().GetBERThresholdLabel().Enabled());
  EXPECT_FALSE(Graph().GetCalculationsList().Enabled());
  // The logarithmic setting has not been touched and is still on; the Q view reports a linear
  // scale regardless of it.
  EXPECT_EQ(Graph().GetScaleCaption().GetText(), "Linear");
  Attributes().GetViewType().SetValue(Info::kBERvsThreshold);
  EXPECT_TRUE(Graph().GetBERMarker().Enabled());
  EXPECT_TRUE(Graph().GetCalculationsList().Enabled());
}

TEST_F(OlevGraphTest, AxisCoordinatesOfRatios) {
  Info& information = Graph().GetPlotInformation();
  const struct {
    int view;
    bool log;
    double value, coordinate;
  } cases[] = {
      {Info::kBERvsThreshold, true, 1e-6, -6},  {Info::kBERvsThreshold, true, 0, -100},
      {Info::kBERvsThreshold, true, 2, 0},      {Info::kBERvsThreshold, false, 2, 1},
      {Info::kBERvsThreshold, false, -1, 0},    {Info::kDBERvsThreshold, true, 1e3, 3},
      {Info::kDBERvsThreshold, true, 0, -100},  {Info::kDBERvsThreshold, false, 25, 25},
      {Info::kQBERvsThreshold, true, 1e-6, -6},
  };
  for (const auto& c : cases) {
    Attributes().GetViewType().SetValue(c.view);
    Attributes().GetLogScale().SetValue(c.log);
    EXPECT_DOUBLE_EQ(information.ToAxis(c.value), c.coordinate) << c.view << " " << c.log << " " << c.value;
  }
  // The Q view's coordinates are Q values, not logarithms.
  EXPECT_DOUBLE_EQ(information.FromAxis(7), 7);
  Attributes().GetViewType().SetValue(Info::kBERvsThreshold);
  // In the BER view FromAxis undoes the logarithm, 10^-3 here. This relies on the logarithmic
  // scale being on, as the last case of the table left it.
  EXPECT_DOUBLE_EQ(information.FromAxis(-3), 1e-3);
  // The marker sits at the logarithm of the threshold, or at -100 for a threshold of 0.
  EXPECT_DOUBLE_EQ(Graph().GetBERMarker().GetPosition()[0], -6);
  Attributes().GetBERThreshold().SetValue(0.0);
  EXPECT_DOUBLE_EQ(Graph().GetBERMarker().GetPosition()[0], -100);
}

// In dBm, 2 mW is 10 * log10(2) = 3.01, while zero and negative powers, which have no logarithm,
// read as -90 dBm. Exponents are written without padding, e-7 where printf would give e-07. The
// logarithmic BER text keeps its two decimals (1.50e-7), the linear one drops trailing zeros
// (1.5e-7), and a kind that is neither threshold nor BER gives an empty text.
TEST_F(OlevGraphTest, ValueTexts) {
  Info& information = Graph().GetPlotInformation();
  Attributes().SetPrecision(2);
  const struct {
    std::int32_t units;
    int kind;
    bool log;
    int view;
    double value;
    const char* text;
  } cases[] = {
      {Volts, Info::kThreshold, true, Info::kBERvsThreshold, 0.25, "250.0 mV"},
      {Watts, Info::kThreshold, true, Info::kBERvsThreshold, 1e-3, "1.0 mW"},
      {dBm, Info::kThreshold, true, Info::kBERvsThreshold, 1e-3, "0 dBm"},
      {dBm, Info::kThreshold, true, Info::kBERvsThreshold, 2e-3, "3.01 dBm"},
      {dBm, Info::kThreshold, true, Info::kBERvsThreshold, 0.0, "-90 dBm"},
      {dBm, Info::kThreshold, true, Info::kBERvsThreshold, -1e-3, "-90 dBm"},
      {Volts, Info::kBER, true, Info::kBERvsThreshold, 1.5e-7, "1.50e-7"},
      {Volts, Info::kBER, true, Info::kBERvsThreshold, 2e-10, "2.00e-10"},
      {Volts, Info::kBER, true, Info::kBERvsThreshold, 1e-100, "1.00e-100"},
      {Volts, Info::kBER, false, Info::kDBERvsThreshold, 2.5, "2.50e+0"},
      {Volts, Info::kBER, false, Info::kBERvsThreshold, 0.5, "0.5"},
      {Volts, Info::kBER, false, Info::kBERvsThreshold, 1.5e-7, "1.5e-7"},
      {Volts, Info::kBER, true, Info::kQBERvsThreshold, 10, "10"},
      {Volts, 2, true, Info::kBERvsThreshold, 10, ""},
  };
  for (const auto& c : cases) {
    Attributes().GetThresholdUnits().SetValue(c.units);
    Attributes().GetLogScale().SetValue(c.log);
    Attributes().GetViewType().SetValue(c.view);
    EXPECT_EQ(information.FormatValue(c.kind, c.value, 0, 10), c.text) << c.text;
  }
  Attributes().GetThresholdUnits().SetValue(dBm);
  // The label is looked up by a fixed key, "max v", which stays the same while the text it shows
  // follows the units.
  EXPECT_EQ(Graph().GetReadoutLabel("max v")->GetText(), "max dBm");
  Attributes().GetThresholdUnits().SetValue(Volts);
  EXPECT_EQ(Graph().GetReadoutLabel("del v")->GetText(), "del V");
  // Axis 0 carries the BER while the threshold is up.
  Attributes().GetViewType().SetValue(Info::kBERvsThreshold);
  Attributes().GetLogScale().SetValue(true);
  // GetValueText takes an axis coordinate, not a ratio, so -6 is turned back into 1e-6 before it
  // is formatted. The threshold on axis 1 has no logarithm to undo. An axis number other than 0 or
  // 1 has no quantity to show.
  EXPECT_EQ(Graph().GetValueText(0, -6), "1.00e-6");
  EXPECT_EQ(Graph().GetValueText(1, 0.5), "500.0 mV");
  EXPECT_EQ(Graph().GetValueText(2, 0.5), "<invalid>");
  EXPECT_EQ(Graph().BERThresholdText(), "BER Threshold = 1.00e-6");
}

TEST_F(OlevGraphTest, CursorTextsNameTheHorizontalCoordinateFirst) {
  Attributes().SetPrecision(2);
  Attributes().GetThresholdUnits().SetValue(Volts);
  Graph().OnUpdateData();
  // Two free-standing markers, not taken from the graph: for the first the x coordinate counts,
  // for the second the y coordinate. In GetMarkerText the vertical-axis marker is the first
  // argument, yet the horizontal coordinate comes first in the text.
  CqzGLDrawGraphBase::Marker across(1, nullptr, 0), up(0, nullptr, 1);
  across.position.Get() = NqzTools::CqzGLVertex4d(-4.0, 0.0, 0.0, 1.0);
  up.position.Get() = NqzTools::CqzGLVertex4d(0.0, 0.5, 0.0, 1.0);
  // The threshold up: the vertical-axis marker measures the threshold.
  EXPECT_EQ(Graph().GetMarkerText(&up, &across), "{BER = 1.00e-4, Threshold = 500.0 mV}");
  // Either marker may be null, and its part then drops out of the text together with the comma.
  // With both null the text is "<Invalid>", spelled with a capital unlike the "<invalid>" of
  // GetValueText.
  EXPECT_EQ(Graph().GetMarkerText(nullptr, &across), "{BER = 1.00e-4}");
  EXPECT_EQ(Graph().GetMarkerText(&up, nullptr), "{Threshold = 500.0 mV}");
  EXPECT_EQ(Graph().GetMarkerText(nullptr, nullptr), "<Invalid>");
  Attributes().GetThresholdAxisOrder().SetValue(false);
  // With the axes swapped x holds the threshold and y the BER logarithm, so both positions are set
  // again to keep the same two readings.
  across.position.Get() = NqzTools::CqzGLVertex4d(0.5, 0.0, 0.0, 1.0);
  up.position.Get() = NqzTools::CqzGLVertex4d(0.0, -4.0, 0.0, 1.0);
  EXPECT_EQ(Graph().GetMarkerText(&up, &across), "{Threshold = 500.0 mV, BER = 1.00e-4}");
  Attributes().GetViewType().SetValue(Info::kQBERvsThreshold);
  up.position.Get() = NqzTools::CqzGLVertex4d(0.0, 7.0, 0.0, 1.0);
  EXPECT_EQ(Graph().GetMarkerText(&up, nullptr), "{QBER = 7}");
}

TEST_F(OlevGraphTest, UnderTenDecadesTheBERAxisStepsByWholeDecades) {
  using Ticks = NqzTools::CqzFindTickMarks;
  const std::vector<double> decades = Ticks(-9, -8.5, 10.0, 0).Values(), finer = Ticks(-9, -8.5, 10.0, 1).Values();
  // Guards the test itself: if both step settings gave the same ticks over this half decade, the
  // comparisons below could not tell which one the graph had picked. The range of 30 decades
  // further down must take the finer setting.
  ASSERT_NE(decades, finer);
  EXPECT_EQ(Graph().CreateXTickFinder(-9, -8.5).Values(), decades);
  EXPECT_EQ(Graph().CreateXTickFinder(-30, 0).Values(), Ticks(-30, 0, 10.0, 1).Values());
  EXPECT_TRUE(Graph().IsLogAxis(0));
  EXPECT_FALSE(Graph().IsLogAxis(1));
  Attributes().GetThresholdAxisOrder().SetValue(false);
  EXPECT_EQ(Graph().CreateYTickFinder(-9, -8.5).Values(), decades);
  EXPECT_TRUE(Graph().IsLogAxis(1));
}

TEST_F(OlevGraphTest, TheSummaryCountsTracesAndPoints) {
  window_.Paint();
  EXPECT_EQ(Graph().GetLeftTitle().GetText(), "1 Trace: 201 Points");
  EXPECT_EQ(Graph().GetScaleCaption().GetText(), "Logarithmic");
  CqzOLEVDataTerminal* second = model.GetDataMgr().AddTerminal(port, "Second", 1, true);
  const std::vector<CqzOLEVDataPoint> two = {PointAt(0.1, 1e-3), PointAt(0.2, 1e-4)};
  second->DataAppend(two.data(), 2);
  second->SetShow(true);
  // The new terminal holds two points and is shown, so the total goes from 201 to 203 and the noun
  // turns plural. The list update is called by hand to bring the title up to date.
  Graph().OnUpdateLists();
  EXPECT_EQ(Graph().GetLeftTitle().GetText(), "2 Traces: 203 Points");
  Attributes().GetLogScale().SetValue(false);
  EXPECT_EQ(Graph().GetScaleCaption().GetText(), "Linear");
}

TEST_F(OlevGraphTest, TheCrossingRingsLieOnTheThresholdLineAndHideWhileRunning) {
  ASSERT_TRUE(clean->IsCalculable());
  // Exactly one entry is required before front() is called, since front() on an empty container is
  // undefined.
  ASSERT_EQ(Graph().GetCalculations().size(), 1u);
  // This reference is held while the running state goes on and off, so the same entry must be
  // emptied and refilled in place. Its vertices are the lower crossing, then the upper, both at x
  // = log10(1e-6) = -6.
  CqzOLEVDataCalculations& rings = Graph().GetCalculations().front();
  ASSERT_EQ(rings.GetVertices().size(), 2u);
  EXPECT_DOUBLE_EQ(rings.GetVertices()[0].x, -6);
  EXPECT_DOUBLE_EQ(rings.GetVertices()[0].y, clean->GetLowerIntersection());
  EXPECT_DOUBLE_EQ(rings.GetVertices()[1].y, clean->GetUpperIntersection());
  model.GetPlugNPlayState().Running().SetValue(true);
  EXPECT_TRUE(rings.GetVertices().empty());
  EXPECT_FALSE(Graph().GetCalculationsList().Enabled());
  model.GetPlugNPlayState().Running().SetValue(false);
  EXPECT_EQ(rings.GetVertices().size(), 2u);
  EXPECT_TRUE(Graph().GetCalculationsList().Enabled());
}

TEST_F(OlevGraphTest, TheThresholdMarkerDragStoresTheThresholdAtTheRelease) {
  CqzOLEVDrawGraph& graph = Graph();
  CqzOLEVBERMarkerMouseEvent& drag = graph.GetBERMarkerMouseEvent();
  // A move of 0.0005 decades is too small to count as a drag and leaves the marker where it was.
  drag.DragTo(-6.0005);
  EXPECT_DOUBLE_EQ(graph.GetBERMarker().GetPosition()[0], -6);
  drag.DragTo(-4.5);
  EXPECT_DOUBLE_EQ(graph.GetBERMarker().GetPosition()[0], -4.5);
  // During the drag the marker alone moves. The stored threshold is still 1e-6 and changes at the
  // mouse release, to 10^-4.5, about 3.16e-5.
  EXPECT_DOUBLE_EQ(Attributes().GetBERThresholdValue(), 1e-6);
  drag.OnMouseUp(graph.GetEventContext());
  EXPECT_NEAR(Attributes().GetBERThresholdValue(), std::pow(10.0, -4.5), 1e-18);
  // The rings follow the new threshold.
  EXPECT_DOUBLE_EQ(graph.GetCalculations().front().GetVertices()[0].x, -4.5);
}

TEST_F(OlevGraphTest, TheViewMenu) {
  Graph().GetPopupMenu();
  EXPECT_TRUE(Checked("BER vs Threshold"));
  EXPECT_TRUE(Checked("Log Scale"));
  EXPECT_TRUE(Checked("Linear Ratio"));
  // Electrical: no unit items (and none for volts).
  EXPECT_EQ(Item("Watts"), nullptr);
  EXPECT_EQ(Item("dBm"), nullptr);
  // Within each group the rows start with a choice that is not yet in force and end with the one
  // checked at the start, so each row is a real change and the menu leaves this step as it entered
  // it: BER view, logarithmic scale, linear ratio.
  ExpectEachViewChoiceWritesAndChecks<CqzOLEVDrawGraph, CqzOLEVMeasModelAttributes>(Graph(), Attributes(), {
      {"dBER vs Threshold", [](CqzOLEVMeasModelAttributes& a) { return a.GetViewType().Value(); }, 1},
      {"QBER vs Threshold", [](CqzOLEVMeasModelAttributes& a) { return a.GetViewType().Value(); }, 2},
      {"BER vs Threshold", [](CqzOLEVMeasModelAttributes& a) { return a.GetViewType().Value(); }, 0},
      {"Linear Scale", [](CqzOLEVMeasModelAttributes& a) { return std::int32_t(a.GetLogScale().Value()); }, 0},
      {"Log Scale", [](CqzOLEVMeasModelAttributes& a) { return std::int32_t(a.GetLogScale().Value()); }, 1},
      {"dB Ratio", [](CqzOLEVMeasModelAttributes& a) { return a.GetRatioUnits().Value(); }, 1},
      {"Linear Ratio", [](CqzOLEVMeasModelAttributes& a) { return a.GetRatioUnits().Value(); }, 0},
  });
  // The Q view has no scale items; they come back with the BER view.
  Choose("QBER vs Threshold");
  Graph().GetPopupMenu();
  EXPECT_EQ(Item("Log Scale"), nullptr);
  Choose("BER vs Threshold");
  Graph().GetPopupMenu();
  EXPECT_NE(Item("Log Scale"), nullptr);

  model.GetSetup().GetMeasurementTypeSubject().SetValue(MeasTypeOptical);
  // Volts is neither of the two units the optical menu offers, so both items must be present and
  // unchecked.
  Attributes().GetThresholdUnits().SetValue(Volts);
  Graph().GetPopupMenu();
  ASSERT_NE(Item("Watts"), nullptr);
  EXPECT_FALSE(Checked("Watts"));
  EXPECT_FALSE(Checked("dBm"));
  Choose("dBm");
  EXPECT_EQ(Attributes().GetThresholdUnits().Value(), dBm);
  Choose("Watts");
  EXPECT_EQ(Attributes().GetThresholdUnits().Value(), Watts);

  // The starting value is read, not assumed, so the test holds for either default; the second
  // choice must bring it back.
  const bool points = Attributes().GetDisplayPoints().Value();
  Choose("Show Measured Points");
  EXPECT_NE(Attributes().GetDisplayPoints().Value(), points);
  Choose("Show Measured Points");
  EXPECT_EQ(Attributes().GetDisplayPoints().Value(), points);
}

TEST_F(OlevGraphTest, TheReadoutShowsTheGaussianInTheDerivativeView) {
  Attributes().GetShowMarkers().SetValue(true);
  EXPECT_EQ(Graph().GetReadoutLabel("Upper Right:")->GetText(), "Upper Right:");
  Attributes().GetViewType().SetValue(Info::kDBERvsThreshold);
  window_.Paint();
  CqzOLEVDrawGraph& graph = Graph();
  ExpectGaussianReadoutCaptions(graph, "Threshold", "min v");
  Info& information = graph.GetPlotInformation();
  CqzOLEVGaussianMarker& gaussian = graph.GetGaussianMarker();
  // In the derivative view the cells change meaning along with their captions: "max b" shows Mu,
  // formatted as a threshold, and "del b" shows Kappa, formatted as a BER value.
  EXPECT_EQ(graph.GetReadoutLabel("max b")->GetText(), information.FormatValue(Info::kThreshold, gaussian.GetMu(), 0, 10));
  EXPECT_EQ(graph.GetReadoutLabel("del b")->GetText(), information.FormatValue(Info::kBER, gaussian.GetKappa(), 0, 10));
  EXPECT_TRUE(gaussian.Enabled());
  // The Gaussian takes the place of the ordinary markers in this view, so one is enabled while the
  // other is not.
  EXPECT_FALSE(graph.GetMarkerCollection().Enabled());
  // With the markers off the table keeps its texts.
  Attributes().GetShowMarkers().SetValue(false);
  Attributes().GetViewType().SetValue(Info::kBERvsThreshold);
  EXPECT_EQ(graph.GetReadoutLabel("Upper Right:")->GetText(), "Mu:");
  EXPECT_FALSE(gaussian.Enabled());
}

TEST_F(OlevGraphTest, APlacedGaussianIsStoredAndAForeignTagIsRefused) {
  CqzOLEVDrawGraph& graph = Graph();
  Attributes().GetShowMarkers().SetValue(true);
  Attributes().GetViewType().SetValue(Info::kDBERvsThreshold);
  window_.Paint();
  const std::vector<std::uint8_t> bytes = ExpectAStoredGaussianComesBack(
      graph, 0.3, 1.0, [&](IStream* stream) { return graph.PersistSave(stream); },
      [&](IStream* stream) { return graph.PersistLoad(stream); },
      [&] {
        // A loaded placed marker keeps its parameters whatever the axes.
        Attributes().GetLogScale().SetValue(false);
        window_.Paint();
      });
  // A fatal assertion inside the helper returns from the helper alone. Stopping here keeps the
  // steps below from working on incomplete bytes; stepping back 20 from the end of a shorter
  // vector would be undefined.
  ASSERT_FALSE(HasFailure());
  ExpectForeignMarkerTagRefused(bytes, ".?AVCqzOLEVGaus", [&](IStream* corrupt) { return graph.PersistLoad(corrupt); });
  // A read that fails ends the load with its status.
  MemStream cut;
  // Dropping the last 20 bytes leaves a valid beginning, so the load gets under way and runs out
  // of data part way through.
  cut.Append(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 20));
  cut.Rewind();
  EXPECT_FALSE(SUCCEEDED(graph.PersistLoad(cut)));
}

}  // namespace
