// berwin_test.cpp - the bit-error-rate window and its server against the real server: the
// instances by mode, the counts of a run as a second client reads them, the summary over the
// masked terminals, a terminal reset, the window closed by a mode change and the size snapping
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "basetypes/dataparcel.h"
#include "berfixture.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"
#include "panelcore/coresources.h"
#include "panelcore/entrypoints.h"
#include "panelcore/ndtools.h"
#include "panelcore/statesources.h"
#include "parser/parseroutput.h"
#include "riglink/vyrinstrument.h"

namespace {

using BerWindow = BerServerTest;

std::string E(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%e", value);
  return text;
}

// The counter pairs of port 1 as another client reads them.
std::vector<double> OtherClientCounts(BerServerTest& test) {
  Dstring handle;
  auto client = test.OtherClient(handle);
  Dstring answer;
  EXPECT_EQ(0, client->Call(":" + handle + ":SGEN:PDAT1:FETC:ECO?", answer));
  ConditionList conditions;
  DataParcel items;
  ParserOutput parser(answer, conditions);
  EXPECT_EQ(0, parser.Parse(items));
  std::vector<double> values;
  for (unsigned long i = 0; i < items.length(); ++i) {
    double value = 0;
    items[i].GetValue(value);
    values.push_back(value);
  }
  return values;
}

TEST_F(BerWindow, AnInstancePerAnalyzerPortInTheCountingModeOnly) {
  AnalyzerPort("ECO");
  RWOrdered instances;
  BerBerWin::QueryAllPossibleInstances(instances, nullptr);
  ASSERT_EQ(instances.entries(), 1u);
  auto* key = dynamic_cast<PortInstanceInfo*>(instances[0]);
  ASSERT_NE(key, nullptr);
  EXPECT_STREQ(key->GetInstanceName().data(), "Bit Error Rate on port 1 (Ana)");
  EXPECT_EQ(key->GetPortNum(), 1u);
  instances.clearAndDestroy();
  Send(":SGEN:GLOB:CONF:CAPT");
  BerBerWin::QueryAllPossibleInstances(instances, nullptr);
  EXPECT_EQ(instances.entries(), 0u);
}

TEST_F(BerWindow, TheRegistryOpensItAndTheGridRegistersAtItsFirstResize) {
  AnalyzerPort("ECO");
  ConditionList conditions;
  ASSERT_EQ(0, BerSvr::Instance().Init(conditions));
  BerBerWin::Register();
  panelcore::RegisterWindows();
  PortInstanceInfo key;
  key.SetInstanceName("Bit Error Rate on port 1 (Ana)");
  key.SetPortClass("PDAT");
  key.SetPortNum(1);
  win = dynamic_cast<BerBerWin*>(NDTools::CreateWinByName("ber.BerWin", &key, 0, nullptr));
  panelcore::UnregisterWindows();
  ASSERT_NE(win, nullptr);
  win->Init();
  NDEvent::ProcessPending();
  EXPECT_STREQ(win->GetLabel(), "Bit Error Rate - Port 1: Ana");
  Dstring signature;
  win->NfyGetWinSignature(signature);
  EXPECT_STREQ(signature.c_str(), "ber.BerWin@@1");
  EXPECT_EQ(win->GetGrid()->IsRegistered(), 1u);
  EXPECT_EQ(win->GetGrid()->GetVisibleRows(), 2);
  EXPECT_EQ(win->GetGrid()->GetVisibleColumns(), 6);
  EXPECT_STREQ(win->GetGrid()->Header(0)->GetLabel(), "Bits (interval)");
  EXPECT_STREQ(win->GetElapsedText(), "00:00:00");
}

TEST_F(BerWindow, ARunShowsEachTerminalsCountsAsASecondClientReadsThem) {
  ASSERT_NO_FATAL_FAILURE(WindowAfterARun());
  ConditionList conditions;
  const std::vector<double> counts = OtherClientCounts(*this);
  ASSERT_EQ(counts.size(), 4u);
  for (int t = 0; t < 2; ++t) {
    const double bits = counts[std::size_t(2 * t)], errors = counts[std::size_t(2 * t + 1)];
    EXPECT_EQ(CellText(t, 3), E(bits)) << t;
    EXPECT_EQ(CellText(t, 4), E(errors)) << t;
    EXPECT_EQ(CellText(t, 5), bits < 0.5 ? " " : E(errors / bits)) << t;
  }
  GridPanel* grid = win->GetGrid();
  EXPECT_STREQ(grid->SummaryCell(3)->GetLabel(), E(counts[0] + counts[2]).c_str());
  EXPECT_STREQ(grid->SummaryCell(5)->GetLabel(), E((counts[1] + counts[3]) / (counts[0] + counts[2])).c_str());
  // Terminal 1 out of the summary: its bits and errors leave the sums at the next refresh.
  grid->MaskBox(0)->SetState(0);
  grid->MaskBox(0)->SendNfyData(NDCBut::kNfyHit, nullptr);
  EXPECT_EQ(win->GetMaskValue(0), 0u);
  ASSERT_EQ(0, grid->Refresh(conditions, -1));
  EXPECT_STREQ(grid->SummaryCell(3)->GetLabel(), E(counts[2]).c_str());
  EXPECT_STREQ(grid->SummaryCell(4)->GetLabel(), E(counts[3]).c_str());
}

// A change of the ports' configuration (a saved setting announces one) rebuilds the grid; the
// stopped instrument's counts, the headers, the sum ticks and the sums show again at once.
TEST_F(BerWindow, APortChangeRebuildsTheGridShowingTheCountsHeadersAndSumTicks) {
  ASSERT_NO_FATAL_FAILURE(WindowAfterARun());
  GridPanel* grid = win->GetGrid();
  const std::string bits = CellText(1, 3);
  const std::string sum = grid->SummaryCell(3)->GetLabel();
  ASSERT_NE(bits, " ");
  ConditionList conditions;
  ASSERT_EQ(0, grid->NfyPortInfo(0x1BF, conditions));
  grid = win->GetGrid();
  EXPECT_EQ(CellText(1, 3), bits);
  EXPECT_STREQ(grid->Header(0)->GetLabel(), "Bits (interval)");
  EXPECT_STREQ(grid->SummaryCell(3)->GetLabel(), sum.c_str());
  for (int row = 0; row < 2; ++row) EXPECT_EQ(grid->MaskBox(row)->GetState(), 1) << row;
}

TEST_F(BerWindow, AResetIsSentUnderTheHandleAndReadAgainWhenStopped) {
  ASSERT_NO_FATAL_FAILURE(WindowAfterARun());
  ConditionList conditions;
  Mark();
  // The row's reset button: the terminal (numbered from 1) on the instrument, then, with the
  // sequencer stopped, a fresh reading that the window shows as the instrument has it.
  ASSERT_EQ(0, win->GetGrid()->ResetButton(0)->SendNfyData(NDPBut::kNfyHit, nullptr));
  EXPECT_EQ(CountInLog(Cmd(":SGEN:PDAT1:ECO:RES (@1)").c_str()), 1);
  EXPECT_EQ(CountInLog(Cmd(":SGEN:PDAT1:FETC:ECO?").c_str()), 1);
  const std::vector<double> counts = OtherClientCounts(*this);
  ASSERT_EQ(counts.size(), 4u);
  EXPECT_EQ(CellText(0, 3), E(counts[0]));
  // The port and all ports.
  Mark();
  ASSERT_EQ(0, win->GetNamedWgt("PButReset")->SendNfyData(NDPBut::kNfyHit, nullptr));
  ASSERT_EQ(0, win->GetNamedWgt("PButResetAll")->SendNfyData(NDPBut::kNfyHit, nullptr));
  EXPECT_EQ(CountInLog(Cmd(":SGEN:PDAT1:ECO:RES").c_str()), 2);
}

TEST_F(BerWindow, ATerminalIsResetOnThePortOfItsNumber) {
  AnalyzerPort("ECO");
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 1, "Ana2", conditions));
  ASSERT_EQ(0, BerSvr::Instance().Init(conditions));
  ASSERT_EQ(2u, BerSvr::Instance().GetTable()->size());
  Mark();
  ASSERT_EQ(0, BerSvr::Instance().ResetTerm(2, 0, conditions));
  EXPECT_EQ(CountInLog(Cmd(":SGEN:PDAT2:ECO:RES (@1)").c_str()), 1) << LogSinceMark();
  EXPECT_EQ(CountInLog(Cmd(":SGEN:PDAT1:ECO:RES").c_str()), 0);
}

TEST_F(BerWindow, AResetWhileRunningZeroesTheTerminalInTheGuiAndFetchesNothing) {
  AnalyzerPort("ECO");
  ConditionList conditions;
  ASSERT_EQ(0, BerSvr::Instance().Init(conditions));
  OpenWindow();
  ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions));
  ASSERT_EQ(0, CoreSources::mSystemStateDs->UpdateFromFW(conditions));
  ASSERT_NE(CoreSources::mSystemStateDs->GetState(), SysProg);
  ASSERT_EQ(0, BerSvr::Instance().UpdateFromFW(1, conditions));
  // The clock moves on: the reset terminal's time starts again, the other's goes on.
  backend.Fake().Advance(5000);
  Mark();
  ASSERT_EQ(0, BerSvr::Instance().ResetTerm(1, 1, conditions));
  EXPECT_EQ(CountInLog(Cmd(":SGEN:PDAT1:ECO:RES (@2)").c_str()), 1);
  EXPECT_EQ(CountInLog(Cmd(":SGEN:PDAT1:FETC:ECO?").c_str()), 0);
  const CPort& port = BerSvr::Instance().GetTable()->at(0);
  EXPECT_EQ(port.Terminal(1).totalBits, 0.0);
  EXPECT_EQ(port.Terminal(1).totalRatio, kNoRatio);
  ASSERT_EQ(0, BerSvr::Instance().UpdateFromFW(1, conditions));
  EXPECT_EQ(port.GetTermTime(0), 5);
  EXPECT_EQ(port.GetTermTime(1), 0);
  EXPECT_STREQ(win->GetElapsedText(), "Terminal Times Differ");
  ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions));
}

TEST_F(BerWindow, LeavingTheCountingModeClosesTheWindow) {
  AnalyzerPort("ECO");
  ConditionList conditions;
  ASSERT_EQ(0, BerSvr::Instance().Init(conditions));
  OpenWindow();
  ASSERT_EQ(0, BerSvr::Instance().UpdateFromFW(1, conditions));
  EXPECT_FALSE(win->IsTerminated());
  Send(":SGEN:GLOB:CONF:ECAP");
  ASSERT_EQ(0, BerSvr::Instance().UpdateFromFW(1, conditions));
  EXPECT_TRUE(win->IsTerminated());
  EXPECT_EQ(win->GetGrid()->IsClosing(), 1u);
}

TEST_F(BerWindow, AWindowOnAPortThatIsNoAnalyzerClosesAtOnce) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 2, "Gen", conditions));
  Send(":SGEN:GLOB:CONF:ECO");
  ASSERT_EQ(0, BerSvr::Instance().Init(conditions));
  // The generator port counts 8 terminals in the table.
  ASSERT_EQ(BerSvr::Instance().GetTable()->size(), 1u);
  EXPECT_EQ(BerSvr::Instance().GetTable()->at(0).GetNumTerminals(), 8u);
  OpenWindow();
  EXPECT_TRUE(win->IsTerminated());
}

TEST_F(BerWindow, SizesSnapToWholeRowsAndThreeToSixColumns) {
  AnalyzerPort("ECO", 20);
  ConditionList conditions;
  ASSERT_EQ(0, BerSvr::Instance().Init(conditions));
  OpenWindow();
  GridPanel* grid = win->GetGrid();
  const struct {
    int width, height, snappedWidth, snappedHeight;
  } cases[] = {
      {792, 450, 792, 447},                          // 17 rows
      {400, 120, 168 + 16 + 300 + 8, 21 + 16 + 74},  // room for 2 columns gives 3; one row at least
      {2000, 2000, 792, 21 * 20 + 16 + 74},          // 9 columns give 6; rows up to the terminals
  };
  for (const auto& c : cases) {
    NDPoint16 size{std::int16_t(c.width), std::int16_t(c.height)};
    grid->SnapSize(size);
    EXPECT_EQ(size.x, c.snappedWidth) << c.width;
    EXPECT_EQ(size.y, c.snappedHeight) << c.height;
  }
  // The window shows 8 of 20 rows: the vertical bar scrolls, the horizontal one is hidden.
  EXPECT_EQ(grid->GetVisibleRows(), 8);
  EXPECT_TRUE(win->GetGrid()->GetNamedWgt("SbVertical")->IsVisible());
  EXPECT_FALSE(win->GetGrid()->GetNamedWgt("SbHorizontal")->IsVisible());
}

}  // namespace

namespace {

class BerColumnDrag : public BerServerTest {
protected:
  void Inject(display::InputEvent::Kind kind, int x, int y) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = backend.NewestSurface();
    e.at = {x, y};
    e.button = 1;
    backend.Queue().Inject(e);
  }
  // The middle of header j in window coordinates, shifted by dx.
  NDPoint16 HeaderPoint(int j, int dx) const {
    const NDRect16 box = win->GetGrid()->Header(j)->GetWinBox();
    return {std::int16_t(box.ori.x + box.ext.x / 2 + dx), std::int16_t(box.ori.y + box.ext.y / 2)};
  }
};

TEST_F(BerColumnDrag, DraggingAHeaderOntoAnothersRightHalfMovesTheColumnBehindIt) {
  AnalyzerPort("ECO");
  ConditionList conditions;
  ASSERT_EQ(0, BerSvr::Instance().Init(conditions));
  OpenWindow();
  // A plain click on a header, never tracked over another one, moves nothing.
  const NDPoint16 first = HeaderPoint(1, 0);
  Inject(display::InputEvent::Kind::MouseDown, first.x, first.y);
  Inject(display::InputEvent::Kind::MouseUp, first.x, first.y);
  NDEvent::ProcessPending();
  EXPECT_EQ(win->GetGrid()->GetColumnOrder(), (GridPanel::ColumnOrder{0, 1, 2, 3, 4, 5, 6}));
  // Header 0 dragged onto the right half of header 2: the order 1, 2, 0, 3, 4, 5.
  const NDPoint16 from = HeaderPoint(0, 0);
  const NDPoint16 over = HeaderPoint(2, 30);
  Inject(display::InputEvent::Kind::MouseDown, from.x, from.y);
  Inject(display::InputEvent::Kind::MouseMove, over.x, over.y);
  Inject(display::InputEvent::Kind::MouseUp, over.x, over.y);
  NDEvent::ProcessPending();
  EXPECT_EQ(win->GetGrid()->GetColumnOrder(), (GridPanel::ColumnOrder{1, 2, 0, 3, 4, 5, 6}));
  EXPECT_STREQ(win->GetGrid()->Header(0)->GetLabel(), "Errors (interval)");
  EXPECT_STREQ(win->GetGrid()->Header(2)->GetLabel(), "Bits (interval)");
}

}  // namespace

namespace {

TEST_F(BerWindow, AnotherClientsRunStartResetsTheTimesAndFetches) {
  AnalyzerPort("ECO");
  ConditionList conditions;
  ASSERT_EQ(0, BerSvr::Instance().Init(conditions));
  OpenWindow();
  backend.Fake().Advance(7000);
  ASSERT_EQ(0, BerSvr::Instance().UpdateFromFW(1, conditions));
  EXPECT_STREQ(win->GetElapsedText(), "00:00:07");
  Dstring handle;
  auto other = OtherClient(handle);
  Dstring answer;
  ASSERT_EQ(0, other->Call(":" + handle + ":SGEN:GLOB:INIT:CONT ON", answer));
  Mark();
  // The poll finds the run: the server restarts every terminal in the GUI and fetches.
  ASSERT_EQ(0, CoreSources::mRunStopDs->UpdateFromFW(conditions));
  ASSERT_EQ(CoreSources::mRunStopDs->IsRunning(), 1u);
  EXPECT_GE(CountInLog(Cmd(":SGEN:PDAT1:FETC:ECO?").c_str()), 1);
  EXPECT_STREQ(win->GetElapsedText(), "00:00:00");
  EXPECT_EQ(BerSvr::Instance().GetTable()->at(0).Terminal(0).totalBits, 0.0);
  ASSERT_EQ(0, other->Call(":" + handle + ":SGEN:GLOB:INIT:CONT OFF", answer));
}

}  // namespace
