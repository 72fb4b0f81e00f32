// dataobjects_test.cpp - output timing ports and terminals with their data manager and model:
// the common eye and clock reference of a port, clock terminals, the clock warning, the Q data
// sets and the persisted records
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "memstream.h"
#include "qzframework/persist/qzStreamFields.h"
#include "skewgauge/qzMeasureDUTOutput.h"
#include "skewmodelfixture.h"

namespace {

using SkewDataObjects = SkewModelFixture;

// The port's window runs from the latest first crossing to the earliest second crossing of its
// data terminals. Early is open from about 30 to 70 ps and late from 34 to 72 ps, so the port
// takes its start from late and its end from early: 34 to 70 ps, narrowed by kEdgeTail on both
// sides. The port skew is the mean of the two edge offsets, nominally (4 + 2) / 2 = 3 ps.
TEST_F(SkewDataObjects, PortTakesTheCommonEyeOfItsTerminalsAndTheClockEdgeNearest) {
  ASSERT_EQ(model.GetDataMgr().SetClockTerminal(1, 1, 2, EdgePositive), S_OK);
  port->OnUpdateCalculations();
  ASSERT_TRUE(port->IsCalculable());
  ASSERT_TRUE(port->IsClockValid());
  const double earlyFirst = 30 * kPsec + kEdgeTail, earlySecond = 70 * kPsec - kEdgeTail;
  const double lateFirst = 34 * kPsec + kEdgeTail, lateSecond = 72 * kPsec - kEdgeTail;
  // Two tolerances are in use. The crossings are compared with their nominal places to within 1
  // ps, while the table below checks relations between values that were already calculated and
  // allows only 0.001 ps.
  const double step = 1 * kPsec;
  EXPECT_NEAR(early->GetFirstIntersection(), earlyFirst, step);
  EXPECT_NEAR(late->GetSecondIntersection(), lateSecond, step);
  EXPECT_NEAR(late->GetFirstIntersection(), lateFirst, step);
  EXPECT_NEAR(early->GetSecondIntersection(), earlySecond, step);
  const struct {
    const char* what;
    double got, expected;
  } cases[] = {
      {"port first", port->GetFirstIntersection(), late->GetFirstIntersection()},
      {"port second", port->GetSecondIntersection(), early->GetSecondIntersection()},
      {"phase margin", port->GetPhaseMargin(), early->GetSecondIntersection() - late->GetFirstIntersection()},
      {"port skew", port->GetSkew(),
       ((late->GetFirstIntersection() - early->GetFirstIntersection()) +
        (late->GetSecondIntersection() - early->GetSecondIntersection())) / 2},
      {"average", port->GetPortSampleDelayAverage(), (early->GetSampleDelay(false) + late->GetSampleDelay(false)) / 2},
      {"terminal skew", early->GetSkew(), port->GetPortSampleDelayAverage() - early->GetSampleDelay(false)},
      {"clock edge", port->GetClockIntersection(), 20.5 * kPsec},
      {"port clock to min", port->GetClockToDataOutMin(), port->GetFirstIntersection() - 20.5 * kPsec},
      {"port clock to max", port->GetClockToDataOutMax(), port->GetSecondIntersection() - 20.5 * kPsec},
      {"terminal clock to min", early->GetClockToDataOutMin(), early->GetFirstIntersection() - 20.5 * kPsec},
      {"terminal reference", early->GetReferenceDelay(), port->GetSampleDelay(false)},
      {"jitter p-p", early->GetJitterPtoP(), 100 * kPsec - early->GetPhaseMargin()},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-3 * kPsec) << c.what;
  EXPECT_TRUE(early->IsClockReferenceValid());
  // The clock is neither in the calculation nor counted as a data terminal.
  EXPECT_FALSE(clock->IsPartOfCalculation());
  // Being involved and being part of the calculation are separate states: a bound clock is
  // involved in the port but adds nothing to its eye, and therefore has no jitter points. The flag
  // of SubTerminalCount decides whether it is counted: 2 data terminals without it, 3 with it.
  EXPECT_TRUE(clock->IsInvolved());
  EXPECT_TRUE(clock->GetAnalysis().JitterPoints().empty());
  EXPECT_EQ(port->SubTerminalCount(false), 2);
  EXPECT_EQ(port->SubTerminalCount(true), 3);
  // Relative delays make the port's common-eye centre the reference.
  model.GetDUTAttributes().GetConversionContext().SetValue([] {
    CqzDUTDataFormatter::ConversionContext context;
    context.relative = true;
    context.unitInterval = 100 * kPsec;
    return context;
  }());
  // The port is its own reference, so its relative delay is exactly zero, whereas a terminal's
  // relative delay is its distance from the port's centre, nominally (34 + 70) / 2 = 52 ps.
  // Passing false still returns the absolute delay whatever the context says.
  EXPECT_EQ(port->GetSampleDelay(true), 0);
  EXPECT_NEAR(early->GetSampleDelay(true), early->GetSampleDelay(false) - port->GetSampleDelay(false), 1e-18);
}

TEST_F(SkewDataObjects, ClockTerminalsOfPortsAreCountedAndReleased) {
  CqzDUTDataMgr& data = model.GetDataMgr();
  std::int32_t clockPort = 0, clockTerminal = 0, edge = 0;
  // A port without a clock is a normal state: the call succeeds and sets both ids and the edge to
  // -1. Only an unknown data port, such as 9, is an error.
  ASSERT_EQ(data.GetClockTerminal(1, clockPort, clockTerminal, edge), S_OK);
  EXPECT_EQ(clockPort, -1);
  EXPECT_EQ(clockTerminal, -1);
  EXPECT_EQ(edge, -1);
  EXPECT_EQ(data.GetClockTerminal(9, clockPort, clockTerminal, edge), E_INVALIDARG);

  // The rows run in order against the same port, so their order matters. The refused rows come
  // first, while nothing is bound, and the EdgeNone row releases what the EdgeBoth row has just
  // bound. An unknown terminal is refused only if its ids are positive; ids of zero or below mean
  // no clock and succeed, which is how the ports let go of their clock further down.
  const struct {
    std::int32_t dataPort, clockPort, clockTerminal, edge;
    HRESULT expected;
    bool bound;
  } cases[] = {
      {1, 2, 7, EdgePositive, E_INVALIDARG, false},  // no such terminal, positive ids
      {1, 0, 0, EdgePositive, S_OK, false},          // no such terminal, ids not positive
      {5, 1, 2, EdgePositive, E_INVALIDARG, false},  // no such data port
      {1, 1, 2, 3, E_INVALIDARG, false},             // edge out of range
      {1, 1, 2, -2, E_INVALIDARG, false},
      {1, 1, 2, EdgeBoth, S_OK, true},
      {1, 1, 2, EdgeNone, S_OK, false},  // unbinds
  };
  for (const auto& c : cases) {
    EXPECT_EQ(data.SetClockTerminal(c.dataPort, c.clockPort, c.clockTerminal, c.edge), c.expected)
        << c.clockPort << ":" << c.clockTerminal << " edge " << c.edge;
    EXPECT_EQ(port->GetClockDataTerminal() != nullptr, c.bound) << c.clockTerminal << " edge " << c.edge;
    // With one data port in play, the terminal's clock mark must follow the port's binding
    // exactly. Once a second port shares the clock the two can differ, as the steps after the loop
    // show.
    EXPECT_EQ(clock->IsClock(), c.bound) << c.edge;
  }

  // Two ports on one clock: it stays a clock until both release it.
  CqzDUTDataPort* second = data.AddPort("Bus 2", 2);
  ASSERT_EQ(data.SetClockTerminal(1, 1, 2, EdgePositive), S_OK);
  ASSERT_EQ(data.SetClockTerminal(2, 1, 2, EdgeNegative), S_OK);
  // The terminal counts the ports that use it as clock. The loop above ended unbound, so the count
  // starts at 0 and reaches 2 here; each release takes one off, and IsClock turns false only at 0.
  EXPECT_EQ(clock->GetClockCounterSubject().Value(), 2);
  ASSERT_EQ(data.GetClockTerminal(2, clockPort, clockTerminal, edge), S_OK);
  EXPECT_EQ(clockPort, 1);
  EXPECT_EQ(clockTerminal, 2);
  EXPECT_EQ(edge, EdgeNegative);
  // Returns the ids of the data ports that are clocked by the given terminal, in the order the
  // data manager lists them. An unknown terminal gives an empty list, not an error.
  const auto clocked = [&](std::int32_t portId, std::int32_t terminalId) {
    std::vector<std::int32_t> ids;
    for (CqzDUTDataPort* p : data.GetClocksParentDataPorts(portId, terminalId)) ids.push_back(p->GetPortId());
    return ids;
  };
  EXPECT_EQ(clocked(1, 2), (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(clocked(1, 0).empty()) << "a data terminal clocks nothing";
  EXPECT_TRUE(clocked(4, 4).empty()) << "no such terminal";
  ASSERT_EQ(data.SetClockTerminal(1, -1, -1, EdgeNone), S_OK);
  EXPECT_TRUE(clock->IsClock());
  EXPECT_EQ(clocked(1, 2), (std::vector<std::int32_t>{2}));
  ASSERT_EQ(data.SetClockTerminal(2, -1, -1, EdgeNone), S_OK);
  EXPECT_FALSE(clock->IsClock());
  EXPECT_EQ(second->GetClockTerminal(), nullptr);
}

// A terminal whose clock mark is taken away while its port still names it as its clock is a data
// terminal of that port again: the port recalculates with it once and settles.
TEST_F(SkewDataObjects, AClockReleasedWhileItsPortStillNamesItBecomesADataTerminal) {
  // The kind stored in the points shows which role the last calculation gave the terminal: with
  // this setting a clock's points carry 0, while those of a data terminal carry the setting
  // itself.
  model.GetDUTAttributes().GetAnalyzeErrors().SetValue(ErrorsIf0s);
  for (const bool locked : {false, true}) {
    // The mark and the port's clock are set directly here, not through SetClockTerminal of the
    // data manager, so that the mark can be removed while the port's pointer stays. That leaves
    // the two sides disagreeing, which is the state under test.
    clock->SetIsClock(true);
    port->SetClockTerminal(clock);
    port->OnUpdateCalculations();
    ASSERT_TRUE(clock->IsClock());
    ASSERT_EQ(clock->GetAnalysis().Points().front().kind, 0);
    ASSERT_TRUE(clock->GetAnalysis().JitterPoints().empty());

    // The second round removes the mark between LockUpdates(true) and LockUpdates(false). Once the
    // lock is lifted, the port must have reached the same state as in the unlocked round, with no
    // explicit call to OnUpdateCalculations.
    if (locked) model.LockUpdates(true);
    clock->SetIsClock(false);
    if (locked) model.LockUpdates(false);

    EXPECT_FALSE(clock->IsClock()) << locked;
    EXPECT_EQ(clock->GetClockCounterSubject().Value(), 0) << locked;
    EXPECT_EQ(port->GetClockDataTerminal(), clock) << "only the port names its clock terminal";
    EXPECT_TRUE(clock->IsPartOfCalculation()) << locked;
    EXPECT_EQ(port->SubTerminalCount(false), 3) << locked;
    EXPECT_EQ(clock->GetAnalysis().Points().front().kind, ErrorsIf0s) << locked;
    // A data terminal has one jitter point fewer than it has sweep points, while a clock has none,
    // so this size also proves that the terminal was recalculated in its new role.
    EXPECT_EQ(clock->GetAnalysis().JitterPoints().size(), clock->GetAnalysis().Points().size() - 1) << locked;
    // The port's last calculation took the released clock among its data terminals.
    const double average =
        (early->GetSampleDelay(false) + late->GetSampleDelay(false) + clock->GetSampleDelay(false)) / 3;
    EXPECT_NEAR(port->GetPortSampleDelayAverage(), average, 1e-6 * kPsec) << locked;
    // Drops the port's pointer so that the next round binds the clock afresh.
    port->SetClockTerminal(nullptr);
  }
}

TEST_F(SkewDataObjects, AnUnmarkedClockIsReportedOnceUntilItsDataAreCleared) {
  // The clock is a data terminal here: its falling edge lies after its rising one.
  port->OnUpdateCalculations();
  // No clock is bound in this test, so the port's calculation treats the terminal as data, finds
  // that its curve resembles a clock and records that the warning was shown. Clearing the data
  // resets that record, so newly loaded data can be reported again.
  EXPECT_TRUE(clock->GetAnalysis().LooksLikeClock());
  EXPECT_TRUE(clock->WasClockWarningShown());
  EXPECT_LT(clock->GetFirstIntersection(), clock->GetSecondIntersection());
  EXPECT_FALSE(early->WasClockWarningShown());
  clock->DataClear();
  EXPECT_FALSE(clock->WasClockWarningShown());
  EXPECT_TRUE(clock->IsEmpty());
}

TEST_F(SkewDataObjects, QDataSetsHoldTheFittedLinesAroundTheDecisionPoint) {
  // The two settings bound the BER values that enter the line fits: from 1e-11 up to the threshold
  // of 1e-3. Both must be set before the port recalculates, since the fits are made there.
  model.GetDUTAttributes().GetBERThreshold().SetValue(1e-3);
  model.GetDUTAttributes().GetMinBERForRJDJ().SetValue(1e-11);
  port->OnUpdateCalculations();
  const CqzDUTTimingAnalysis& analysis = early->GetAnalysis();
  ASSERT_TRUE(early->IsQFactorValid());
  EXPECT_EQ(early->GetLeftNrPts(), std::int32_t(analysis.LeftQPoints().size()));
  EXPECT_NEAR(early->GetRandomJitter(), 2 * kPsec, 0.2 * kPsec);
  EXPECT_GE(early->GetLeftRSquared(), 0.75);
  // The estimated total jitter at the residual BER 1e-12: DJ + 2 Q(1e-12) RJ.
  ASSERT_GT(early->GetDeterministicJitter(), 0);
  // For a Gaussian distribution Q(1e-12) is about 7.03, so a random jitter near 2 ps adds roughly
  // 28 ps to the deterministic part.
  EXPECT_NEAR(early->GetEstTotalJitter(),
              early->GetDeterministicJitter() + 2 * QFactorFromBER(1e-12) * early->GetRandomJitter(), 1e-6 * kPsec);
  const zQFactorDataSet& fitted = analysis.FittedQCurve();
  const zQFactorDataSet& raw = analysis.RawQPoints();
  const std::size_t left = analysis.LeftQPoints().size(), right = analysis.RightQPoints().size();
  // The fitted set holds the left points, then the decision point, then the right points; the raw
  // set has no decision point. The right side therefore starts at index left + 1 in the fitted set
  // but at index left in the raw one. With 5 left and 6 right points the sizes would be 12 and 11.
  ASSERT_EQ(fitted.size(), left + 1 + right);
  ASSERT_EQ(raw.size(), left + right);
  EXPECT_EQ(fitted[left].x, analysis.GetDecisionDelay());
  EXPECT_EQ(fitted[left].q, analysis.GetQFactor());
  EXPECT_EQ(fitted[0].q, analysis.LeftFit().At(raw[0].x));
  EXPECT_EQ(fitted.back().q, analysis.RightFit().At(raw.back().x));
  EXPECT_EQ(raw[left].x, analysis.RightQPoints().front().x);

  // A BER window with no points in it: no fits, and the display sets are emptied.
  model.GetDUTAttributes().GetMinBERForRJDJ().SetValue(1e-2);
  port->OnUpdateCalculations();
  EXPECT_FALSE(early->IsQFactorValid());
  EXPECT_TRUE(analysis.FittedQCurve().empty());
  EXPECT_TRUE(analysis.RawQPoints().empty());
}

TEST_F(SkewDataObjects, TerminalAndPortRecordsComeBackAndDamagedCountsAreRefused) {
  ASSERT_EQ(model.GetDataMgr().SetClockTerminal(1, 1, 2, EdgeNegative), S_OK);
  model.GetDUTAttributes().GetAnalyzeErrors().SetValue(2);
  port->OnUpdateCalculations();
  early->SetColor(0x123456);
  // Both terminals go into one stream back to back, so they must be loaded in the order they were
  // saved: early into a, then the clock into c.
  MemStream terminalStream, portStream;
  ASSERT_EQ(early->PersistSave(terminalStream, TRUE, 11), S_OK);
  ASSERT_EQ(clock->PersistSave(terminalStream, TRUE, 11), S_OK);
  ASSERT_EQ(port->PersistSave(portStream, TRUE, 11), S_OK);

  CqzDUTMeasModel other;
  other.Initalize();
  other.GetDUTAttributes().GetAnalyzeErrors().SetValue(2);
  CqzDUTDataMgr& data = other.GetDataMgr();
  CqzDUTDataPort* loadedPort = data.AddPort("x", 1);
  CqzDUTDataTerminal* a = data.AddTerminal(loadedPort, "a", 0, true);
  CqzDUTDataTerminal* c = data.AddTerminal(loadedPort, "c", 2, true);
  // Detaches the terminals from the port while a and c stay usable. The port's own record then has
  // to link them again by id, which is why the terminals must exist before that record is loaded.
  loadedPort->ClearTerminals(true);
  terminalStream.Rewind();
  ASSERT_EQ(a->PersistLoad(terminalStream, 11), S_OK);
  ASSERT_EQ(c->PersistLoad(terminalStream, 11), S_OK);
  ASSERT_EQ(a->GetAnalysis().Points().size(), early->GetAnalysis().Points().size());
  for (std::size_t k = 0; k < a->GetAnalysis().Points().size(); ++k) {
    const CqzDUTDataPoint &p = a->GetAnalysis().Points()[k], &q = early->GetAnalysis().Points()[k];
    EXPECT_EQ(p.delay, q.delay);
    EXPECT_EQ(p.kind, 2);
    // The BER values are compared byte for byte, so the record has to keep the doubles exactly and
    // not merely within a tolerance.
    EXPECT_EQ(std::memcmp(p.ber, q.ber, sizeof p.ber), 0) << k;
  }
  // The extrapolated mark is stored for each point: it is set on point 7 and clear on its
  // neighbour, so a flag shifted by one place would be noticed.
  EXPECT_EQ(c->GetAnalysis().Points()[7].extrapolated, true);
  EXPECT_EQ(c->GetAnalysis().Points()[8].extrapolated, false);
  EXPECT_EQ(a->GetFirstIntersection(), early->GetFirstIntersection());
  EXPECT_EQ(a->GetSecondIntersection(), early->GetSecondIntersection());
  EXPECT_EQ(a->GetJitterRMS(), early->GetJitterRMS());
  EXPECT_EQ(a->GetColor(), 0x123456u);
  EXPECT_EQ(c->GetClockEdge(), EdgeNegative);
  // The clock count comes back with the terminal's own record, before the port record that names
  // it as clock has been read.
  EXPECT_EQ(c->GetClockCounterSubject().Value(), 1);
  EXPECT_EQ(c->GetClockIntersection(), clock->GetClockIntersection());

  portStream.Rewind();
  ASSERT_EQ(loadedPort->PersistLoad(portStream, 11), S_OK);
  EXPECT_EQ(loadedPort->GetTerminalList().size(), 2u);  // D1 is not known here
  EXPECT_EQ(loadedPort->GetClockDataTerminal(), c);
  EXPECT_EQ(loadedPort->GetClockIntersection(), port->GetClockIntersection());

  // A point count past the bytes that follow.
  std::vector<std::uint8_t> bytes = terminalStream.Bytes();
  MemStream damaged;
  CqzDUTDataTerminal probe("p", 1, 0, nullptr);
  ASSERT_EQ(probe.PersistSave(damaged, TRUE, 11), S_OK);
  std::vector<std::uint8_t> record = damaged.Bytes();
  const std::uint32_t huge = 0x7fffffff;
  // The place of the point count is measured from the end of an empty terminal's record: 4 + 88 +
  // 4 + 4 + 4 + 1 = 105 bytes before it. A field added to or removed from that tail moves the
  // count, and this sum must then change too.
  std::memcpy(record.data() + record.size() - 4 - 88 - 4 - 4 - 4 - 1, &huge, 4);
  MemStream corrupt;
  corrupt.Append(record);
  corrupt.Rewind();
  // The load must compare the claimed 2,147,483,647 points with the bytes that remain and report a
  // corrupt record instead of reading on.
  EXPECT_EQ(probe.PersistLoad(corrupt, 11), NqzPersist::kDocfileCorrupt);
}

TEST_F(SkewDataObjects, ACopiedPortKeepsItsClockAndIsCalculableDuringARun) {
  ASSERT_EQ(model.GetDataMgr().SetClockTerminal(1, 1, 2, EdgePositive), S_OK);
  port->OnUpdateCalculations();
  // Copying a data terminal marks its port and the port's clock.
  early->SetMarkedForCopy(true, true);
  EXPECT_TRUE(port->IsMarkedForCopy());
  EXPECT_TRUE(clock->IsMarkedForCopy());
  EXPECT_FALSE(late->IsMarkedForCopy());
  CqzDUTDataMgr copy;
  copy.SetModel(&model);
  copy.Initalize();
  ASSERT_TRUE(copy.CopyMarked(model.GetDataMgr()));
  CqzDUTDataPort* copiedPort = copy.GetPort(1);
  ASSERT_NE(copiedPort, nullptr);
  EXPECT_TRUE(copiedPort->IsCopied());
  EXPECT_EQ(copiedPort->GetTerminalList().size(), 2u);
  ASSERT_NE(copiedPort->GetClockDataTerminal(), nullptr);
  // The copied port must point at the copy's own clock terminal, not at the one in the source
  // manager. Late was not marked, so the copy holds only early and the clock.
  EXPECT_EQ(copiedPort->GetClockDataTerminal(), copy.GetTerminal(1, 2));
  EXPECT_TRUE(copy.GetTerminal(1, 2)->IsClock());
  // While a run is on, the live port is not calculable because its data are still changing hands
  // with the run state; the copied port ignores that state and can be calculated, giving the same
  // clock edge as the original.
  model.GetPlugNPlayState().Running().SetValue(true);
  EXPECT_FALSE(port->IsCalculable());
  copiedPort->CalculateValues(0, 1e-6, nullptr);
  EXPECT_TRUE(copiedPort->IsCalculable());
  EXPECT_TRUE(copiedPort->IsClockValid());
  EXPECT_DOUBLE_EQ(copiedPort->GetClockIntersection(), port->GetClockIntersection());
  model.GetPlugNPlayState().Running().SetValue(false);
  copy.Finalize();
}

}  // namespace
