// dataobjects_test.cpp - output level ports, terminals, data manager and model together: the
// port summary, recalculation after a run, verdicts, value queries and the model's record
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "memstream.h"
#include "olevsweeps.h"
#include "qzSubjectLock.h"
#include "qzframework/qzMeasSetupBase.h"
#include "swinggauge/qzOLEVMeasModel.h"

namespace {

// A curve whose derivative levels are zero and one and whose BER stays below 1e-6 exactly
// between lower and upper.
std::vector<CqzOLEVDataPoint> Window(double zero, double one, double lower, double upper) {
  // Each outer point mirrors its neighbour about the wanted level, because the derivative of a
  // segment sits at its midpoint. For Window(0.1, 0.9, 0.3, 0.7) the first two x values are -0.09
  // and 0.29, with midpoint 0.1. The next pair, 0.29 and 0.31, falls from 2e-6 to 0, so a straight
  // line between them crosses 1e-6 at 0.3.
  const std::pair<double, double> shape[] = {{2 * zero - (lower - 0.01), 0.5}, {lower - 0.01, 2e-6},
                                             {lower + 0.01, 0},                {upper - 0.01, 0},
                                             {upper + 0.01, 2e-6},             {2 * one - (upper + 0.01), 0.5}};
  std::vector<CqzOLEVDataPoint> points;
  // The ratio is turned into counts out of 1e12, with the errors split evenly over two fields:
  // 2e-6 becomes 2e6 errors, 1e6 in each.
  for (const auto& [x, ber] : shape) points.emplace_back(x, 1e12, ber * 1e12, ber * 0.5e12, ber * 0.5e12, false);
  return points;
}

struct SwingDataObjects : ::testing::Test {
  CqzOLEVMeasModel model;
  CqzOLEVDataPort* port = nullptr;
  CqzOLEVDataTerminal* first = nullptr;
  CqzOLEVDataTerminal* second = nullptr;

  // Gives every test port 1 with terminal 0 (levels 0.1 and 0.9, window 0.3 to 0.7) and terminal 1
  // (levels 0.2 and 0.8, window 0.35 to 0.65). The second lies inside the first, which makes it
  // the one that decides the port's summary.
  void SetUp() override {
    model.Initalize();
    CqzOLEVDataMgr& data = model.GetDataMgr();
    port = data.AddPort("Port", 1);
    first = data.AddTerminal(port, "A", 0, true);
    second = data.AddTerminal(port, "B", 1, true);
    Fill(*first, Window(0.1, 0.9, 0.3, 0.7));
    Fill(*second, Window(0.2, 0.8, 0.35, 0.65));
    // Calculated once both terminals have their points, so the port summary covers the two of
    // them.
    port->OnUpdateCalculations();
  }
  static void Fill(CqzOLEVDataTerminal& terminal, const std::vector<CqzOLEVDataPoint>& points) {
    terminal.DataAppend(points.data(), std::int32_t(points.size()));
  }
  // Takes a plain function pointer, so the lambdas passed in cannot capture anything. The change
  // is published when the lock goes out of scope at the end of this helper, and verdicts read
  // afterwards already use the new limits.
  void SetLimits(void (*change)(CqzOLEVDataPassFailAnalysis&)) {
    NqzTools::CqzClassSubjectLock<CqzOLEVMeasModelAttributes::LimitsSubject> lock(
        model.GetAttributes().GetPassFailAnalysis());
    change(lock.GetObject());
  }
};

// A two-level sweep (levels 0.1 and 0.9, spreads 0.01 and 0.02) read through the named getters.
TEST_F(SwingDataObjects, TheNamedGettersGiveTheSpreadsAndTheQFitsOfATerminal) {
  // A separate terminal is needed because the Window curves have too few tail points for a Q fit.
  CqzOLEVDataTerminal* sweep = model.GetDataMgr().AddTerminal(port, "C", 2, true);
  Fill(*sweep, TwoLevelSweep(0.1, 0.9, 0.01, 0.02, 0.005));
  port->OnUpdateCalculations();
  // Read through the analysis interface, so the test covers the getters as a caller that knows
  // only the interface would use them.
  const IqzOLEVDataAnalysis& terminal = *sweep;
  // Stops here if there is no valid fit, since the Q getters below would then have nothing
  // meaningful to return.
  ASSERT_TRUE(terminal.IsQFactorValid());
  // The tolerances are relative to the expected values: 10 percent for the measured spreads, 5
  // percent for the fitted levels and 20 percent for the fitted spreads.
  EXPECT_NEAR(terminal.GetZeroLevelStdDev(), 0.01, 0.001);
  EXPECT_NEAR(terminal.GetOneLevelStdDev(), 0.02, 0.002);
  EXPECT_NEAR(terminal.GetQZeroLevel(), 0.1, 0.005);
  EXPECT_NEAR(terminal.GetQOneLevel(), 0.9, 0.045);
  EXPECT_NEAR(terminal.GetQZeroLevelStdDev(), 0.01, 0.002);
  EXPECT_NEAR(terminal.GetQOneLevelStdDev(), 0.02, 0.004);
  EXPECT_GT(terminal.GetQZeroLevelNrPts(), 1);
  EXPECT_GT(terminal.GetQOneLevelNrPts(), 1);
  // The two point counts must add up to the number of measured Q points.
  EXPECT_EQ(terminal.GetQZeroLevelNrPts() + terminal.GetQOneLevelNrPts(),
            double(sweep->GetAnalysis().MeasuredQ().size()));
  EXPECT_GE(terminal.GetQZeroLevelRSquared(), 0.75);
  EXPECT_GE(terminal.GetQOneLevelRSquared(), 0.75);
  EXPECT_LE(terminal.GetQOneLevelRSquared(), 1.0);
}

// The port takes the lowest one level, min(0.9, 0.8) = 0.8, and the highest zero level, max(0.1,
// 0.2) = 0.2. Its mean of 0.5 and amplitude of 0.6 follow from those two.
TEST_F(SwingDataObjects, PortTakesTheNarrowestLevelsAndWindowOfItsTerminals) {
  ASSERT_TRUE(first->IsCalculable());
  ASSERT_TRUE(second->IsCalculable());
  ASSERT_TRUE(port->IsCalculable());
  // The last four terms are expected to read 0 for this port.
  struct Case {
    AnalysisFieldEnums term;
    double expected;
  } cases[] = {{AT_OneLevel, 0.8},        {AT_ZeroLevel, 0.2},       {AT_MeanLevel, 0.5},
               {AT_OpticalModAmp, 0.6},   {AT_ThresholdMargin, 0.3}, {AT_ExtinctionRatio, 0},
               {AT_PeakPeakNoise, 0},     {AT_QFactor, 0},           {AT_QZeroLevelRSquared, 0}};
  for (const Case& c : cases) EXPECT_NEAR(port->GetValue(c.term), c.expected, 1e-4) << c.term;
  // The window is the overlap of the terminals: the higher lower edge, 0.35, and the lower upper
  // edge, 0.65, leaving the margin of 0.3 checked above.
  EXPECT_NEAR(port->GetLowerIntersection(), 0.35, 1e-9);
  EXPECT_NEAR(port->GetUpperIntersection(), 0.65, 1e-9);
  // The terminal keeps its own wider margin, 0.7 - 0.3; the summary does not write back into it.
  EXPECT_NEAR(first->GetThresholdMargin(), 0.4, 1e-9);

  // A terminal out of the calculation no longer counts.
  second->SetPartOfCalculation(false);
  // No explicit recalculation is requested: changing a terminal's part in the calculation is
  // enough to refresh the port, in both directions.
  EXPECT_NEAR(port->GetOneLevel(), 0.9, 1e-4);
  EXPECT_NEAR(port->GetThresholdMargin(), 0.4, 1e-9);
  second->SetPartOfCalculation(true);
  EXPECT_NEAR(port->GetOneLevel(), 0.8, 1e-4);
}

TEST_F(SwingDataObjects, SettingsChangedDuringARunAreCalculatedWhenItEnds) {
  // While the run is on, results are frozen and the port does not count as calculable, so a
  // changed setting is only remembered.
  model.GetPlugNPlayState().Running().SetValue(true);
  EXPECT_FALSE(port->IsCalculable());
  model.GetAttributes().GetBERThreshold().SetValue(1e-7);  // the curves cross 1e-7 further out
  // Still the crossing for the old threshold of 1e-6.
  EXPECT_NEAR(first->GetLowerIntersection(), 0.3, 1e-9);
  model.GetPlugNPlayState().Running().SetValue(false);
  // Between 0.29 and 0.31 the ratio falls in a straight line from 2e-6 to 0. It reaches 1e-7 after
  // 0.95 of the 0.02 step, at 0.29 + 0.019 = 0.309.
  EXPECT_NEAR(first->GetLowerIntersection(), 0.3 + 0.009, 1e-9);
  EXPECT_TRUE(port->IsCalculable());
}

TEST_F(SwingDataObjects, VerdictsFollowTheLimitsUpToTheMeasurement) {
  // Starts false, so the pass expected with no limits set has to come from the call.
  bool pass = false;
  ASSERT_EQ(model.GetDataMgr().GetMeasPassValue(AT_AllAnalysis, pass), S_OK);
  EXPECT_TRUE(pass);
  SetLimits([](CqzOLEVDataPassFailAnalysis& limits) {
    // Both the group switch and the one level's own check are turned on before its limits are
    // tested.
    limits.SetPassFailUse(PFE_LevelPassFail, true);
    limits.SetPassFailUse(PFE_OneLevel, true);
    // The range of 0.85 to 1.0 separates the terminals: 0.9 passes and 0.8 fails.
    limits.SetPassFailValueThreshold(PFV_OneLevelMin, Volts, 0.85);
    limits.SetPassFailValueThreshold(PFV_OneLevelMax, Volts, 1.0);
  });
  bool valid = false;
  CqzOLEVDataMgr& data = model.GetDataMgr();
  ASSERT_EQ(data.GetTermPassValue(1, 0, AT_OneLevel, valid, pass), S_OK);
  EXPECT_TRUE(valid && pass);
  ASSERT_EQ(data.GetTermPassValue(1, 1, AT_OneLevel, valid, pass), S_OK);
  // A failed verdict is still a valid one. Callers have to look at both flags, because valid only
  // says that a verdict could be given.
  EXPECT_TRUE(valid);
  EXPECT_FALSE(pass);
  // The port fails on its own one level (0.8) and on its terminals.
  ASSERT_EQ(data.GetPortPassValue(1, AT_AllAnalysis, valid, pass), S_OK);
  EXPECT_FALSE(pass);
  // The terminals' share of the port verdict has its own entry in the results, apart from the
  // port's own values.
  EXPECT_FALSE(port->GetPassFailResultsSubject().Value().Get(CqzOLEVDataPassFailAnalysisResults::kTerminals));
  ASSERT_EQ(data.GetMeasPassValue(AT_AllAnalysis, pass), S_OK);
  EXPECT_FALSE(pass);

  // Without the second terminal the port's one level becomes 0.9, inside the limits, and the
  // failure disappears at port and measurement level alike.
  second->SetPartOfCalculation(false);
  ASSERT_EQ(data.GetPortPassValue(1, AT_AllAnalysis, valid, pass), S_OK);
  EXPECT_TRUE(pass);
  ASSERT_EQ(data.GetMeasPassValue(AT_AllAnalysis, pass), S_OK);
  EXPECT_TRUE(pass);
}

// Three outcomes are kept apart: a usable value, S_OK with valid false when there is no result,
// and E_FAIL with an error text when the port, terminal or term does not exist for that query.
TEST_F(SwingDataObjects, ValueQueriesReportValidityAndRefuseUnknownObjectsAndTerms) {
  CqzOLEVDataMgr& data = model.GetDataMgr();
  bool valid = false;
  double value = -1;
  ASSERT_EQ(data.GetTermCalculatedValue(1, 1, AT_ZeroLevel, valid, value), S_OK);
  EXPECT_TRUE(valid);
  EXPECT_NEAR(value, 0.2, 1e-4);
  // The curves have no tail points for Q fits: the Q values are invalid, the counts valid.
  ASSERT_EQ(data.GetTermCalculatedValue(1, 1, AT_QFactor, valid, value), S_OK);
  EXPECT_FALSE(valid);
  ASSERT_EQ(data.GetTermCalculatedValue(1, 1, AT_QZeroLevelNrPts, valid, value), S_OK);
  EXPECT_TRUE(valid);

  // Each case pairs a query with the text it must leave in the model. The accepted terms depend on
  // the query: AT_AllAnalysis is fine for a verdict but is refused as a value, and
  // AT_OneLevelStdDev has no port verdict.
  struct Case {
    HRESULT (*query)(CqzOLEVDataMgr&);
    const char* text;
  } cases[] = {
      {[](CqzOLEVDataMgr& d) { bool v; double x; return d.GetPortCalculatedValue(7, AT_OneLevel, v, x); },
       "GetPortCalculatedValue() - failed.\nInvalid Port = 7"},
      {[](CqzOLEVDataMgr& d) { bool v; double x; return d.GetTermCalculatedValue(1, 5, AT_OneLevel, v, x); },
       "GetTermCalculatedValue() - failed.\nInvalid terminal: PortId = 1  TermId = 5"},
      {[](CqzOLEVDataMgr& d) { bool v; double x; return d.GetTermCalculatedValue(1, 0, AT_AllAnalysis, v, x); },
       "GetTermCalculatedValue failed.\nInvalid Analysis Term Value: = 22"},
      {[](CqzOLEVDataMgr& d) { bool v, p; return d.GetPortPassValue(1, AT_OneLevelStdDev, v, p); },
       "GetPortPassValue failed.\nInvalid Analysis Term Value: = 6"},
      {[](CqzOLEVDataMgr& d) { bool v, p; return d.GetTermPassValue(2, 0, AT_OneLevel, v, p); },
       "GetTermPassValue() - failed.\nInvalid terminal: PortId = 2  TermId = 0"},
      {[](CqzOLEVDataMgr& d) { bool p; return d.GetMeasPassValue(23, p); },
       "GetMeasPassValue failed.\nInvalid Analysis Term Value: = 23"},
  };
  for (const Case& c : cases) {
    // The error is fetched from the model after each query, and only part of the text is compared
    // because more may stand around it.
    EXPECT_EQ(c.query(data), E_FAIL) << c.text;
    std::string text;
    model.GetLastMeasError(text);
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
  }

  // Not calculable: S_OK, valid false, the value untouched.
  first->DataClear();
  // A recognisable number, to show that the output stays untouched when valid is false. Callers
  // must therefore not use the value without checking the flag.
  value = 42;
  ASSERT_EQ(data.GetTermCalculatedValue(1, 0, AT_OneLevel, valid, value), S_OK);
  EXPECT_FALSE(valid);
  EXPECT_EQ(value, 42);
}

// Three copied sets are made from terminals A, B and A, so both a lost set and a changed order
// would be noticed after loading.
TEST_F(SwingDataObjects, ModelRecordKeepsDataAttributesLimitsAndCopiedSetsInOrder) {
  model.GetAttributes().GetBERThreshold().SetValue(1e-7);
  SetLimits([](CqzOLEVDataPassFailAnalysis& limits) { limits.SetPassFailUse(PFE_QFactorPassFail, true); });
  CqzOLEVDataMgr& data = model.GetDataMgr();
  for (int set = 0; set < 3; ++set) {
    (set == 1 ? *second : *first).SetMarkedForCopy(true, false);
    // The new set is built in place in the model's list, then given its model and initialized
    // before anything is copied into it.
    CqzOLEVDataMgr& copy = model.GetCopiedDataSets().emplace_back();
    copy.SetModel(&model);
    copy.Initalize();
    // Copying also clears the marks: the second set is expected to hold B alone, although A was
    // marked for the first.
    ASSERT_TRUE(copy.CopyMarked(data));
  }
  EXPECT_EQ(model.GetCopiedDataSets().front().GetName().rfind("Copied ", 0), 0u);

  MemStream stream;
  ASSERT_EQ(model.PersistSave(stream, TRUE, CqzMeasModelBase::kCurrentVersion), S_OK);
  // The save leaves the stream position at its end, so it is set back before the second model
  // reads.
  stream.Rewind();
  CqzOLEVMeasModel loaded;
  loaded.Initalize();
  ASSERT_EQ(loaded.PersistLoad(stream, CqzMeasModelBase::kCurrentVersion), S_OK);
  EXPECT_EQ(loaded.GetAttributes().GetBERThresholdValue(), 1e-7);
  bool on = false;
  loaded.GetAttributes().GetPassFailAnalysis().Value().GetPassFailUse(PFE_QFactorPassFail, on);
  EXPECT_TRUE(on);
  // Stops here on a wrong count, since the names below are indexed by position and there are just
  // three of them.
  ASSERT_EQ(loaded.GetCopiedDataSets().size(), 3u);
  const char* names[] = {"A", "B", "A"};
  int k = 0;
  for (CqzOLEVDataMgr& set : loaded.GetCopiedDataSets()) {
    ASSERT_EQ(set.GetTerminalList().size(), 1u);
    EXPECT_EQ(set.GetTerminalList().front().GetName(), names[k++]);
    EXPECT_TRUE(set.IsCopied());
  }
  // Looked up by port and terminal id, which shows that the ids survive the record as well as the
  // data.
  CqzOLEVDataTerminal* b = loaded.GetDataMgr().GetTerminal(1, 1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetAnalysis().Points().size(), 6u);
  EXPECT_EQ(b->GetColor(), second->GetColor());
  // The levels must also agree after loading, for the terminal here and for the port summary
  // below.
  EXPECT_NEAR(b->GetZeroLevel(), second->GetZeroLevel(), 1e-15);
  CqzOLEVDataPort* p = loaded.GetDataMgr().GetPort(1);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetTerminalList().size(), 2u);
  EXPECT_NEAR(p->GetOneLevel(), port->GetOneLevel(), 1e-12);

  // A terminal record whose point count cannot fit fails the load before reserving anything.
  std::vector<std::uint8_t> bytes = stream.Bytes();
  MemStream cut;
  // Only the first 200 bytes are kept, so the record ends long before the model is complete.
  cut.Append(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 200));
  cut.Rewind();
  CqzOLEVMeasModel broken;
  broken.Initalize();
  EXPECT_TRUE(FAILED(broken.PersistLoad(cut, CqzMeasModelBase::kCurrentVersion)));
}

TEST_F(SwingDataObjects, APointCountBeyondTheBytesLeftFailsTheTerminalsLoad) {
  // A terminal without points has nothing between its count and the fixed part that follows, which
  // lets the count be found by counting back from the end.
  CqzOLEVDataTerminal* empty = model.GetDataMgr().AddTerminal(port, "Empty", 5, true);
  MemStream stream;
  ASSERT_EQ(empty->PersistSave(stream, TRUE, CqzMeasModelBase::kCurrentVersion), S_OK);
  std::vector<std::uint8_t> bytes = stream.Bytes();
  // The count stands before the 232-byte block and the colour.
  const std::size_t countAt = bytes.size() - 4 - 232 - 4;
  // The largest 32-bit signed count, far more points than the few bytes after it could hold.
  const std::int32_t huge = 0x7fffffff;
  std::memcpy(&bytes[countAt], &huge, 4);
  MemStream patched;
  patched.Append(bytes);
  patched.Rewind();
  // The load must give this specific error and not merely fail, which shows that the count was
  // checked against the bytes left and no attempt was made to read or allocate that many points.
  EXPECT_EQ(second->PersistLoad(patched, CqzMeasModelBase::kCurrentVersion), static_cast<HRESULT>(0x80030109u));
  // A negative count is refused with the same code. It has to be caught as negative, because
  // converted to an unsigned size it would become enormous.
  const std::int32_t negative = -1;
  std::memcpy(&bytes[countAt], &negative, 4);
  MemStream negativeCount;
  negativeCount.Append(bytes);
  negativeCount.Rewind();
  EXPECT_EQ(first->PersistLoad(negativeCount, CqzMeasModelBase::kCurrentVersion), static_cast<HRESULT>(0x80030109u));
}

// A port record cut short is reported in the output level manager's own name.
TEST_F(SwingDataObjects, ADamagedPortRecordIsReportedByTheOutputLevelManager) {
  MemStream stream;
  ASSERT_EQ(model.GetDataMgr().PersistSave(stream, TRUE, CqzMeasModelBase::kCurrentVersion), S_OK);
  std::vector<std::uint8_t> bytes = stream.Bytes();
  bytes.resize(bytes.size() - 8);  // into the last port's closing tag
  MemStream cut;
  cut.Append(bytes);
  cut.Rewind();
  EXPECT_TRUE(FAILED(model.GetDataMgr().PersistLoad(cut, CqzMeasModelBase::kCurrentVersion)));
  std::string text;
  model.GetLastMeasError(text);
  EXPECT_NE(text.find("\nCqzOLEVDataMgr::PersistLoad - Unable to read port data from stream"), std::string::npos)
      << text;
}

TEST_F(SwingDataObjects, TerminalsTakeThePortColourAndMarkingATerminalMarksItsPort) {
  EXPECT_EQ(first->GetColor(), port->GetColor());
  EXPECT_EQ(second->GetColor(), port->GetColor());
  // The third terminal starts with a colour of its own, unlike the first two.
  CqzOLEVDataTerminal* third = model.GetDataMgr().AddTerminal(port, "C", 2, true);
  EXPECT_NE(third->GetColor(), port->GetColor());
  // Setting the port's colour passes it on to its terminals, replacing the different colour of the
  // third.
  port->SetColor(0x123456);
  EXPECT_EQ(third->GetColor(), 0x123456u);

  // Marks travel upwards by themselves, since a copied terminal needs its port, but they do not
  // spread to the other terminals.
  second->SetMarkedForCopy(true, false);
  EXPECT_TRUE(port->IsMarkedForCopy());
  EXPECT_FALSE(first->IsMarkedForCopy());
  // Unmarking does not travel up: the port stays marked even though none of its terminals is.
  second->SetMarkedForCopy(false, false);
  EXPECT_TRUE(port->IsMarkedForCopy());
  // With true as the second argument the port's mark is passed down to its terminals, so the first
  // one is now marked too.
  port->SetMarkedForCopy(true, true);
  EXPECT_TRUE(first->IsMarkedForCopy());
}

}  // namespace
