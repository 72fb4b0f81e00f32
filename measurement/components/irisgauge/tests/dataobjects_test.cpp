// dataobjects_test.cpp - eye ports and terminals in their data manager: names, derived flags,
// colours, copies, marks and the eye opening they compute as data arrive
#include <gtest/gtest.h>

#include <regex>

#include "eyemodelfixture.h"
#include "mfclite/colordialog.h"
#include "winlite/msgbox.h"
#include "winlite/pointer.h"

namespace {

// Names are built from ids, not positions: "[port:terminal] name" for a terminal, "[port] name"
// for a port, with " (Copied)" appended while the copied flag is set. The flag queries are then
// checked one cause at a time, so each step first puts the previous condition back.
TEST(EyeDataObjects, DisplayNamesAndDerivedFlags) {
  EyeModelFixture f;
  CqzEYEDataPort* port = f.AddPort(2);
  CqzEYEDataTerminal* terminal = f.AddTerminal(port, 5);
  CqzEYEDataPort* other = f.AddPort(3);
  EXPECT_EQ(terminal->GetDisplayName(), "[2:5] Data In");
  EXPECT_EQ(other->GetDisplayName(), "[3] Data In");
  terminal->SetCopied(true);
  EXPECT_EQ(terminal->GetDisplayName(), "[2:5] Data In (Copied)");
  EXPECT_EQ(port->GetTerminalId(), -1);
  EXPECT_TRUE(port->IsPort() && terminal->IsTerminal());

  // Without data: neither part of the calculation nor calculable.
  EXPECT_FALSE(terminal->IsPartOfCalculation());
  EXPECT_FALSE(terminal->IsCalculable());
  // 21 x 21 steps append 441 points. Their arrival alone turns both answers to true; no flag is
  // set by hand.
  EyeModelFixture::Append(*terminal, EyeModelFixture::Records(21, DiamondBer));
  EXPECT_TRUE(terminal->IsPartOfCalculation());
  EXPECT_TRUE(terminal->IsCalculable());
  // Not involved: neither shown nor part of the calculation, whatever the subjects hold.
  terminal->SetInvolved(false);
  EXPECT_FALSE(terminal->IsShown());
  EXPECT_FALSE(terminal->IsPartOfCalculation());
  // The stored subject still says true while IsPartOfCalculation() just said false. The method
  // combines it with the involvement, so code that reads the subject directly misses that the
  // terminal is not involved.
  EXPECT_TRUE(terminal->GetPartOfCalculationSubject().Value());
  terminal->SetInvolved(true);
  terminal->SetDataPending(true);
  // Involvement was restored first, so the pending flag is the only thing that can make this
  // terminal, which still has its points, not calculable.
  EXPECT_FALSE(terminal->IsCalculable());
}

TEST(EyeDataObjects, LookupsAndColours) {
  EyeModelFixture f;
  CqzEYEDataMgr& data = f.Data();
  // Negative ids find nothing and give null, even in a manager that has no ports yet.
  EXPECT_EQ(data.GetPort(-1), nullptr);
  EXPECT_EQ(data.GetTerminal(0, -1), nullptr);
  CqzEYEDataPort* port = f.AddPort(1);
  CqzEYEDataTerminal* first = f.AddTerminal(port, 1);
  CqzEYEDataTerminal* second = f.AddTerminal(port, 2);
  // One port: terminal 1 takes the port's colour, terminal 2 the table's next.
  EXPECT_EQ(first->GetColor(), port->GetColor());
  EXPECT_NE(second->GetColor(), port->GetColor());
  // These queries mix ids and positions. GetPortIdAt() takes a position, so position 0 holds id 1,
  // and one past the end gives -1. GetTerminalIdAt() takes a port id and then a position: (1, 1)
  // is the second terminal of port 1, id 2, while (2, 1) names a port that does not exist.
  EXPECT_EQ(data.GetPortIdAt(0), 1);
  EXPECT_EQ(data.GetPortIdAt(data.GetPortCount()), -1);
  EXPECT_EQ(data.GetTerminalIdAt(1, 1), 2);
  EXPECT_EQ(data.GetTerminalIdAt(2, 1), -1);
  EXPECT_EQ(data.GetTerminalCount(1), 2);
  EXPECT_EQ(data.GetTerminalCount(7), 0);
  // The parent has to be a port. A terminal passed in its place is refused with null.
  EXPECT_EQ(data.AddTerminal(first, "not a port", 3, true), nullptr);

  // Clearing also starts the colour sequence again, which is why the next colour is the one of hue
  // 0.
  data.Clear(true);
  const std::uint32_t hue0 = NqzTools::HsvToRgb(0, 1.0, 0.8);
  EXPECT_EQ(data.NextColour(), hue0);
  // One colour was taken above and 15 are taken here, so the 17th call returns the first colour
  // again: the sequence repeats after 16.
  for (int k = 1; k < 16; ++k) data.NextColour();
  EXPECT_EQ(data.NextColour(), hue0);
}

TEST(EyeDataObjects, CopyingOneMarkedTerminalCarriesItsPortAlong) {
  EyeModelFixture f;
  // The first terminal gets 5 x 5 = 25 points, the count expected in the copy below. The second is
  // neither marked nor expected in the copy.
  CqzEYEDataTerminal* marked = f.MarkTheFirstOfTwoTerminals(
      2, [](CqzEYEDataTerminal& first) { EyeModelFixture::Append(first, EyeModelFixture::Records(5, DiamondBer)); });
  CqzEYEDataPort* port = f.Data().GetPort(2);
  ASSERT_NE(port, nullptr);
  EXPECT_TRUE(port->IsMarkedForCopy());

  CqzEYEDataMgr copy;
  // The copying manager is given the model before CopyMarked() is called, as is the second one
  // below.
  copy.SetModel(&f.model);
  ASSERT_TRUE(copy.CopyMarked(f.Data()));
  EXPECT_TRUE(std::regex_match(copy.GetName(), std::regex(R"(Copied \d\d/\d\d/\d\d \d\d:\d\d:\d\d)"))) << copy.GetName();
  EXPECT_TRUE(copy.IsCopied());
  ASSERT_EQ(copy.GetPortCount(), 1);
  ASSERT_EQ(copy.GetTerminalList().size(), 1u);
  EXPECT_EQ(copy.GetTerminalCount(2), 1);
  EXPECT_EQ(copy.GetTerminalList().front().GetPointCount(), 25);
  EXPECT_EQ(copy.GetTerminalList().front().GetDisplayName(), "[2:1] Data In (Copied)");
  // CopyMarked() takes the marks off the source, from the terminal and from its port. The next
  // manager depends on this: it copies from the same source and must find nothing left to copy.
  EXPECT_FALSE(marked->IsMarkedForCopy() || port->IsMarkedForCopy());
  // Nothing marked: nothing copied.
  CqzEYEDataMgr none;
  none.SetModel(&f.model);
  EXPECT_FALSE(none.CopyMarked(f.Data()));
  // Both managers live on this test's stack and refer to the fixture's model, so they are
  // finalized while that model still exists.
  copy.Finalize();
  none.Finalize();
}

TEST(EyeDataObjects, TerminalCopyStartsItsCountersAfreshPortCopyKeepsItsCount) {
  EyeModelFixture f;
  CqzEYEDataPort* port = f.AddPort(1);
  CqzEYEDataTerminal* terminal = f.AddTerminal(port, 1);
  // The model's gatekeeper holds the notifications back, so the counters collect five updates.
  f.model.LockUpdates(true);
  for (int k = 0; k < 5; ++k) {
    port->NotifyCalculationsUpdated();
    terminal->NotifyCalculationsUpdated();
    terminal->NotifyDataUpdated();
  }
  // The source must hold a count other than 0 here, or the zeros expected in the terminal's copy
  // would prove nothing.
  ASSERT_EQ(terminal->GetDataUpdatedSubject().Value(), 5u);
  const CqzEYEDataTerminal terminalCopy(*terminal);
  const CqzEYEDataPort portCopy(*port);
  // The copies are const but the subject getters are not, hence the casts. The terminal's copy
  // starts at 0, the port's copy carries the 5 over.
  EXPECT_EQ(const_cast<CqzEYEDataTerminal&>(terminalCopy).GetCalculationsSubject().Value(), 0u);
  EXPECT_EQ(const_cast<CqzEYEDataTerminal&>(terminalCopy).GetDataUpdatedSubject().Value(), 0u);
  EXPECT_EQ(const_cast<CqzEYEDataPort&>(portCopy).GetCalculationsSubject().Value(), 5u);
  f.model.LockUpdates(false);
  // Each notification took the collected count and started the counters again at 0.
  EXPECT_EQ(terminal->GetDataUpdatedSubject().Value(), 0u);
  EXPECT_EQ(terminal->GetCalculationsSubject().Value(), 0u);
  EXPECT_EQ(port->GetCalculationsSubject().Value(), 0u);
}

// The expected sizes follow from DiamondBer(): at r = 0.3 the BER is 10^(-12 + 0.3 / 0.05) = 1e-6.
// In delay that lies 0.3 * 0.4 = 0.12 from the centre, so the eye is 0.24 ns wide; in threshold it
// lies 0.3 * 0.3 = 0.09 away, so it is 0.18 V high.
TEST(EyeDataObjects, AppendedDiamondEyeOpensAndThePortAggregatesIt) {
  EyeModelFixture f;
  CqzEYEDataPort* port = f.AddPort(1);
  CqzEYEDataTerminal* terminal = f.AddTerminal(port, 1);
  const int steps = 41;
  EyeModelFixture::Append(*terminal, EyeModelFixture::Records(steps, DiamondBer));
  ASSERT_TRUE(terminal->AreResultsValid());
  // 41 steps leave 40 gaps, so neighbouring delays are 1 ns / 40 = 25 ps apart. The openings may
  // be off by one such step, the optimum by half a step.
  const double step = 1e-9 / (steps - 1);
  EXPECT_NEAR(terminal->GetTimeEyeOpening(), 0.24e-9, step);
  EXPECT_NEAR(terminal->GetThresholdEyeOpening(), 0.18, 1.0 / (steps - 1));
  EXPECT_NEAR(terminal->GetOptimalSampleDelay(false), 0.5e-9, step / 2);
  EXPECT_NEAR(terminal->GetOptimalSampleThreshold(), 0.5, 0.5 / (steps - 1));
  EXPECT_TRUE(port->IsCalculable());
  EXPECT_TRUE(port->AreResultsValid());
  // With a single terminal under the port, the aggregate has to equal that terminal's own result
  // exactly, not just within a tolerance.
  EXPECT_DOUBLE_EQ(port->GetTimeEyeOpening(), terminal->GetTimeEyeOpening());
  // The port's absolute optimum is handed down to the terminal as its clock offset.
  EXPECT_DOUBLE_EQ(terminal->GetClockOffset(), port->GetOptimalSampleDelay(false));
  // Relative delays are relative to the port's optimum.
  f.model.GetAttributes().SetRelativeDelay(true);
  // The only terminal defines the port's optimum, so its own delay relative to it is 0.
  EXPECT_NEAR(terminal->GetOptimalSampleDelay(true), 0.0, 1e-18);

  // Another data category: results invalid; back to all errors recalculates.
  f.model.GetAttributes().GetAnalyzeErrors().SetValue(ErrorsIf1s);
  EXPECT_FALSE(terminal->AreResultsValid());
  f.model.GetAttributes().GetAnalyzeErrors().SetValue(AllErrors);
  EXPECT_TRUE(terminal->AreResultsValid());
  // The "0 Errors" choice traces the error-free area: none here, so nothing valid.
  f.model.GetAttributes().GetCalcMeasParams().SetValue(false);
  // Even the centre has 1e-12 * 1e9 = 0.001 errors, which is not zero, so no point of this grid
  // counts as error-free.
  EXPECT_FALSE(terminal->AreResultsValid());
}

TEST(EyeDataObjects, RepeatedGridPointsAreAllKeptAndTheIndexNamesTheLater) {
  EyeModelFixture f;
  CqzEYEDataTerminal* terminal = f.AddTerminal(f.AddPort(1), 1);
  // A 3 x 3 grid with BER 0 everywhere, at delays 0, 0.5 and 1 ns. The added record brings the
  // count to 10, and its 50 errors in 100 bits are the only source of a BER above 0.
  std::vector<_ViEyeDiagramData> records = EyeModelFixture::Records(3, [](double, double) { return 0.0; });
  records.push_back({{0.5e-9, 0.5, 100, 50, 50, 0}, false});  // the centre again, BER 0.5
  EyeModelFixture::Append(*terminal, records);
  EXPECT_EQ(terminal->GetPointCount(), 10);
  double ber = -1;
  // Halfway between the repeated centre and its neighbours: the later centre point counts.
  ASSERT_TRUE(terminal->InterpolateBER(0.75e-9, 0.75, ber));
  // The point lies in the middle of a grid cell, so each of the four corners weighs 1/4: 0.25 *
  // 0.5 + 3 * 0.25 * 0 = 0.125. Had the first centre point counted, the result would be 0.
  EXPECT_NEAR(ber, 0.125, 1e-12);
}

TEST(EyeDataObjects, NothingIsCalculatedWhileARunGoesOn) {
  EyeModelFixture f;
  CqzEYEDataTerminal* terminal = f.AddTerminal(f.AddPort(1), 1);
  f.model.GetRunState().Running().SetValue(true);
  // The points are stored during the run, only the calculation waits. Ending the run is enough to
  // get valid results, with no further append.
  EyeModelFixture::Append(*terminal, EyeModelFixture::Records(21, DiamondBer));
  EXPECT_FALSE(terminal->GetResults().valid);
  f.model.GetRunState().Running().SetValue(false);
  EXPECT_TRUE(terminal->GetResults().valid);
}

TEST(EyeDataObjects, IncompleteEyeWarnsOnceAndAgainAfterClearData) {
  EyeModelFixture f;
  f.model.SetSilentMode(false);
  std::vector<std::string> shown;
  std::string caption;
  int cursor = -1;
  // The handler holds references to this test's locals, so the previous one has to be put back
  // before they go out of scope. The cursor is read inside the handler because the wait cursor is
  // gone again once the append returns.
  const auto previous = winlite::SetMessageBoxHandler([&](const winlite::MessageBoxRequest& request) {
    shown.push_back(request.text);
    caption = request.caption;
    cursor = winlite::CursorShape(winlite::GetCursor());
    return winlite::IDOK;
  });
  CqzEYEDataTerminal* terminal = f.AddTerminal(f.AddPort(1), 1);
  // Delays are squeezed to a fifth of their distance from the centre. At either edge of the grid
  // 0.5 becomes 0.1, so r = 0.1 / 0.4 = 0.25 and the BER at mid threshold is only 1e-7. The 1e-6
  // contour therefore never closes in delay.
  const auto wide = EyeModelFixture::Records(21, [](double d, double t) { return DiamondBer(0.5 + (d - 0.5) * 0.2, t); });
  const winlite::HCURSOR before = winlite::GetCursor();
  EyeModelFixture::Append(*terminal, wide);
  ASSERT_EQ(shown.size(), 1u);
  // The calculation runs under the wait cursor, and the cursor is back afterwards.
  EXPECT_EQ(cursor, winlite::IDC_WAIT);
  EXPECT_EQ(winlite::GetCursor(), before);
  EXPECT_EQ(shown[0], "Incomplete eye detected for terminal \"[1:1] Data In\".  Please adjust parameters in the "
                      "properties page");
  // The box brings no caption of its own: the component's name stands there.
  EXPECT_EQ(caption, "irisgauge");
  // A new BER threshold over the same data does not repeat the warning. ClearData() is what allows
  // it again.
  f.model.GetAttributes().GetBERThreshold().SetValue(1e-7);
  EXPECT_EQ(shown.size(), 1u);
  terminal->ClearData();
  EyeModelFixture::Append(*terminal, wide);
  EXPECT_EQ(shown.size(), 2u);
  winlite::SetMessageBoxHandler(previous);
}

TEST(EyeDataObjects, ColourDialogStartsFromTheTerminalsColourOrBlackForAPort) {
  EyeModelFixture f;
  CqzEYEDataPort* port = f.AddPort(1);
  CqzEYEDataTerminal* first = f.AddTerminal(port, 1, "In A");
  CqzEYEDataTerminal* second = f.AddTerminal(port, 2, "In B");
  std::vector<winlite::COLORREF> asked;
  bool ok = true;
  const auto previous = mfclite::SetColorDialogHandler(
      [&](const mfclite::ColorDialogRequest& request, winlite::COLORREF& chosen) {
        asked.push_back(request.initial);
        // A colour is written even when the dialog reports a cancel, so the cancelled case below
        // shows that the return value decides and not the colour.
        chosen = 0x00123456;
        return ok;
      });
  // Taken before the popup, which overwrites the terminal's colour.
  const std::uint32_t before = first->GetColor();
  EXPECT_TRUE(first->OnPopupColor());
  EXPECT_EQ(first->GetColor(), 0x00123456u);
  ok = false;
  // The popup returns true after a cancel as well, so its result does not tell whether the colour
  // changed.
  EXPECT_TRUE(second->OnPopupColor());
  EXPECT_NE(second->GetColor(), 0x00123456u);  // cancelled
  ok = true;
  EXPECT_TRUE(port->OnPopupColor());
  EXPECT_EQ(port->GetColor(), 0x00123456u);
  EXPECT_EQ(second->GetColor(), 0x00123456u);  // the port passes its colour on
  mfclite::SetColorDialogHandler(previous);
  // The cancelled dialog counts too: the three requests are first terminal, second terminal and
  // port, in that order.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0], before);
  EXPECT_EQ(asked[2], 0u);
}

TEST(EyeDataObjects, OnlyTheTerminalSwitchedOnLastIsShownInThePseudoColourView) {
  EyeModelFixture f;
  CqzEYEDataPort* port = f.AddPort(1);
  CqzEYEDataTerminal* first = f.AddTerminal(port, 1);
  CqzEYEDataTerminal* second = f.AddTerminal(port, 2);
  f.model.GetAttributes().GetViewType().SetValue(PseudoColorPlot);
  first->SetShow(true);
  // The order of the two calls matters: switching on the second terminal is what takes the first
  // out of this view.
  second->SetShow(true);
  EXPECT_FALSE(first->IsShown());
  EXPECT_TRUE(second->IsShown());
  f.model.GetAttributes().GetViewType().SetValue(EqualBERatThreshold);
  // No SetShow() is called in between, so the first terminal comes back through the change of view
  // type alone.
  EXPECT_TRUE(first->IsShown() && second->IsShown());
}

}  // namespace
