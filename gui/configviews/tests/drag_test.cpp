// drag_test.cpp - drags in the connection window against the real server: connectors and whole
// pictures into ports and the port areas (an analyzer's connector beside a generator's port, a
// release where no widget is), terminals moved and connected, connector labels dropped on the
// module pictures; each drop sends its commands and one notice
#include <gtest/gtest.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "configviews/connectordrag.h"
#include "configviews/connparameters.h"
#include "configviews/dragsupport.h"
#include "drag_fixture.h"
#include "panelcore/coresources.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrtipwin.h"
#include "parser/chanlist.h"
#include "riglink/vyrinstrument.h"

namespace {

TEST_F(DragTest, OneConnectorOnTheEmptyDataPortAreaMakesAPortOfItsDirection) {
  const struct {
    int module;
    const char* type;
  } cases[] = {{3, "\"OUTPUT_PORT\""}, {2, "\"INPUT_PORT\""}};
  for (const auto& c : cases) {
    ConditionList conditions;
    CPortInfo::DeletePorts("PDAT", conditions);
    notices.clear();
    Mark();
    Drag(In(Icon(c.module, 1), 8, 8), {In(Area("PDAT"), 40, 10), In(Area("PDAT"), 50, 12)});
    EXPECT_EQ(Ask(":SGEN:PDAT1:TYPE?"), c.type) << c.module;
    EXPECT_EQ(Ask(":SGEN:PDAT1:NAME?"), "\"Data\"") << c.module;
    const std::string pin = "(@010" + std::to_string(c.module) + "001)";
    // One dragged connector asks the instrument over the data port area, once per motion, for
    // the port a drop would add.
    EXPECT_EQ(Sent((":SGEN:CONN:PDAT2345:TRY? " + pin).c_str()), 2);
    EXPECT_EQ(Sent((":SGEN:CONN:PDAT1:TERM1 " + pin).c_str()), 1);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].events, 137u);
    EXPECT_EQ(notices[0].portClass, "PDAT");
    EXPECT_EQ(notices[0].port, 1u);  // the port it made
    // Both areas rebuilt once: one model query per module, one scheme query.
    EXPECT_EQ(CountInLog(":CGR1:MOD2:TYPE?"), 1);
    EXPECT_EQ(CountInLog(":CONF:STYP?"), 1);
    ASSERT_EQ(Area("PDAT")->GetPorts().size(), 1u);
  }
}

TEST_F(DragTest, TheAnalyzerConnectorOnDataPortsMakesAnOutputPortBesideTheGeneratorsInputPort) {
  // The generator's connector first: port 1 takes the input direction.
  Drag(In(Icon(2, 1), 8, 8), {In(Area("PDAT"), 40, 10)});
  ASSERT_EQ(Ask(":SGEN:PDAT1:TYPE?"), "\"INPUT_PORT\"");
  notices.clear();
  Mark();
  Drag(In(Icon(3, 1), 8, 8), {In(Area("PDAT"), 40, 10)});
  EXPECT_EQ(Sent(":SGEN:CONN:PDAT2345:TRY? (@0103001)"), 1);
  EXPECT_EQ(Ask(":SGEN:PDAT2:TYPE?"), "\"OUTPUT_PORT\"");
  EXPECT_EQ(Ask(":SGEN:CONN:PDAT2:TERM1?"), "(@0103001)");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].events, 137u);
  EXPECT_EQ(notices[0].port, 2u);
  ASSERT_EQ(Area("PDAT")->GetPorts().size(), 2u);
}

TEST_F(DragTest, OneConnectorOnThePulsePortAreaNamesTheNewPortInItsNotice) {
  Drag(In(Icon(2, 1), 8, 8), {In(Area("PPUL"), 40, 10)});
  EXPECT_EQ(Ask(":SGEN:PPUL1:TYPE?"), "\"INPUT_PORT\"");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].events, 137u);
  EXPECT_EQ(notices[0].portClass, "PPUL");
  EXPECT_EQ(notices[0].port, 1u);
}

TEST_F(DragTest, AConnectorReleasedWhereNoWidgetIsConnectsNothingAPictureActsOnItsLastTarget) {
  // Over the data port area, which accepts, then out of the window.
  const NDRect16 box = win->GetBox();
  const NDPoint16 outside{std::int16_t(box.ext.x + 40), std::int16_t(box.ext.y / 2)};
  ASSERT_EQ(win->GetWgtOnLoc(&outside), nullptr);
  Mark();
  Drag(In(Icon(3, 1), 8, 8), {In(Area("PDAT"), 40, 10), outside});
  EXPECT_EQ(CountInLog(":SGEN:PDAT:APP"), 0);
  EXPECT_EQ(CountInLog(":SGEN:CONN:PDAT1:TERM1 "), 0);
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(Area("PDAT")->GetPorts().empty());
  // A whole picture dragged the same way is dropped where it last had a target.
  Drag(Uncovered(Picture(2)), {In(Area("PDAT"), 40, 10), outside});
  EXPECT_GE(CountInLog(":SGEN:PDAT:APP"), 1);
  EXPECT_EQ(notices.size(), 1u);
}

TEST(ConnectorDragCursors, ATerminalThatAcceptsOneIconShowsTheAddCursor) {
  const struct {
    ConnectorDragVariant variant;
    const char* cursor;
  } cases[] = {{ConnectorDragVariant::OneIcon, "CursAddConnectDrop"},
               {ConnectorDragVariant::Common, "CursConnectDrop"},
               {ConnectorDragVariant::ReleasePartner, "CursConnectDrop"},
               {ConnectorDragVariant::ReleasePartnerAskArea, "CursConnectDrop"}};
  for (const auto& c : cases) EXPECT_STREQ(TerminalAcceptCursor(c.variant), c.cursor);
}

TEST_F(DragTest, APictureDroppedInAPortAppendsTerminalsAtTheInsertSlot) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 2, "A", conditions));
  Port* port = PortAt("PDAT", 0);
  // Left of the terminals, below the middle of terminal 1 and above that of terminal 2: the
  // new terminals go before terminal 2.
  const NDRect16 second = port->GetTermArea(1)->GetBox();
  ASSERT_GT(second.ori.x, 3);
  const NDPoint16 target = In(port, 3, second.ori.y + 2);
  // A point of the generator picture that none of its parts covers.
  VyrConnectorModule* picture = Picture(2);
  const NDPoint16 press = Uncovered(picture);
  ASSERT_EQ(win->GetWgtOnLoc(&press), picture);
  notices.clear();
  Mark();
  Drag(press, {target});
  EXPECT_EQ(Sent(":SGEN:PDAT1:TERM:APP \"A2\", 2"), 1);
  EXPECT_EQ(Sent(":SGEN:PDAT1:TERM:APP \"A3\", 3"), 1);
  EXPECT_EQ(Sent(":SGEN:CONN:PDAT1:TERM2 (@0102001,0102002)"), 1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].events, 136u);
  EXPECT_EQ(notices[0].portClass, "PDAT");
  EXPECT_EQ(notices[0].port, 1u);
  EXPECT_EQ(notices[0].term, 2u);
  EXPECT_EQ(CountInLog(":CGR1:MOD2:TYPE?"), 1);
  EXPECT_EQ(CountInLog(":CONF:STYP?"), 1);
  EXPECT_EQ(PortAt("PDAT", 0)->GetNumTerms(), 4u);
}

TEST_F(DragTest, APictureDroppedOnAnEmptyPortAreaMakesPortsForItsConnectors) {
  const struct {
    const char* portClass;
    const char* log;  // what the log shows
  } cases[] = {{"PDAT", ":SGEN:PDAT:APP \"INPUT_PORT\",1,\"Data\""}, {"PPUL", ":SGEN:PPUL:APP \"INPUT_PORT\",2,\"Pulse\""}};
  for (const auto& c : cases) {
    notices.clear();
    Mark();
    Drag(Uncovered(Picture(2)), {In(Area(c.portClass), 40, 8)});
    EXPECT_GE(CountInLog(c.log), 1) << LogSinceMark();
    EXPECT_GE(CountInLog(std::string(":SGEN:CONN:") + c.portClass + "1:TERM1 (@0102001"), 1) << c.portClass;
    ASSERT_EQ(notices.size(), 1u) << c.portClass;
    EXPECT_EQ(notices[0].events, 137u);
    EXPECT_EQ(notices[0].portClass, c.portClass);
    EXPECT_EQ(notices[0].port, 0u);
    EXPECT_FALSE(Area(c.portClass)->GetPorts().empty());
  }
}

TEST_F(DragTest, AReleaseWithoutTargetOrOutsideTheProgrammingStateDoesNothing) {
  Mark();
  // Pressed and released in place, and dragged to the window's titles.
  Drag(In(Icon(2, 1), 8, 8), {});
  Drag(In(Icon(2, 1), 8, 8), {NDPoint16{20, 10}});
  EXPECT_EQ(CountInLog(":SGEN:PDAT:APP"), 0);
  EXPECT_EQ(CountInLog(":SGEN:CONN:"), 0);
  EXPECT_TRUE(notices.empty());
}

class TerminalDrag : public DragTest {
protected:
  void SetUp() override {
    DragTest::SetUp();
    ConditionList conditions;
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 4, "T", conditions));
  }
  // A point of terminal k (1-based) of the first data port, dy below its top.
  NDPoint16 Term(int k, int dy) const { return In(PortAt("PDAT", 0)->GetTermArea(k - 1), 30, dy); }
  // Terminal 3 of the first data port named too long for its row, the pointer over it: its row
  // shows the tip window.
  void ShowTipOfTermThree(Terminal*& row) {
    ConditionList conditions;
    ASSERT_EQ(0, CPortInfo::RenameTerm("PDAT", 1, 3, "a terminal name far too long for its row", conditions));
    row = PortAt("PDAT", 0)->GetTermArea(2)->GetRows().at(0);
    MoveTo(Term(3, 5).x, Term(3, 5).y);
    ASSERT_NE(row->GetTipWin(), nullptr);
  }
};

TEST_F(TerminalDrag, TheInsertSlotIsBeforeTheFirstTerminalWhoseMiddleIsAtOrBelowThePointer) {
  Port* port = PortAt("PDAT", 0);
  const NDRect16 first = port->GetTermArea(0)->GetBox();
  const NDRect16 second = port->GetTermArea(1)->GetBox();
  const NDRect16 last = port->GetTermArea(3)->GetBox();
  const struct {
    int y;
    unsigned long index;
    int top;
  } cases[] = {{first.ori.y + first.ext.y / 2, 0, first.ori.y - 4},
               {first.ori.y + first.ext.y / 2 + 1, 1, second.ori.y - 4},
               {second.ori.y + 3, 1, second.ori.y - 4},
               {last.ori.y + last.ext.y / 2 + 1, 4, last.ori.y + last.ext.y},
               {-30, 0, first.ori.y - 4}};
  for (const auto& c : cases) {
    const InsertSlot slot = FindInsertSlot(*port, c.y, 4);
    EXPECT_EQ(slot.index, c.index) << c.y;
    EXPECT_EQ(slot.top, c.top) << c.y;
  }
}

TEST_F(TerminalDrag, WhileTheInstrumentRunsNeitherDragStarts) {
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:GLOB:INIT:CONT ON", answer));
  ConditionList conditions;
  ASSERT_EQ(0, CoreSources::mSystemStateDs->UpdateFromFW(conditions));
  ASSERT_EQ(CoreSources::mSystemStateDs->GetState(), SysRunning);
  notices.clear();
  Mark();
  Drag(Term(3, 5), {Term(1, 2)});
  Drag(In(Icon(2, 1), 8, 8), {In(Area("PDAT"), 40, 10)});
  Drag(Uncovered(Picture(2)), {In(Area("PPUL"), 40, 10)});
  EXPECT_EQ(CountInLog(":MOVE"), 0);
  EXPECT_EQ(CountInLog(":TRY?"), 0);
  EXPECT_EQ(CountInLog(":APP"), 0);
  EXPECT_TRUE(notices.empty());
  ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions));
}

TEST_F(TerminalDrag, MovesByTheSlotBetweenTheMiddles) {
  const int height = PortAt("PDAT", 0)->GetTermArea(0)->GetBox().ext.y;
  const struct {
    int term;
    int toTerm;
    int dy;
    const char* move;  // null: nothing sent
  } cases[] = {{3, 1, 2, ":SGEN:PDAT1:TERM3:MOVE -2"},
               {1, 4, height - 2, ":SGEN:PDAT1:TERM1:MOVE 3"},
               {3, 2, height - 2, nullptr},
               {3, 4, 2, nullptr}};
  for (const auto& c : cases) {
    notices.clear();
    Mark();
    Drag(Term(c.term, 5), {Term(c.toTerm, c.dy)});
    if (c.move != nullptr) {
      EXPECT_EQ(Sent(c.move), 1) << c.move;
      EXPECT_EQ(notices.size(), 1u);
    } else {
      EXPECT_EQ(CountInLog(":MOVE"), 0) << c.term << " to " << c.toTerm;
      EXPECT_TRUE(notices.empty());
    }
  }
  // Pressed and released without a motion: nothing.
  Mark();
  Drag(Term(2, 5), {});
  EXPECT_EQ(CountInLog(":MOVE"), 0);
}

TEST_F(TerminalDrag, APressOnARowsTipWindowDragsTheTerminal) {
  Terminal* row = nullptr;
  ASSERT_NO_FATAL_FAILURE(ShowTipOfTermThree(row));
  const int tip = row->GetTipWin()->GetId();
  const NDPoint16 target = Term(1, 2);
  notices.clear();
  Mark();
  display::InputEvent press;
  press.kind = display::InputEvent::Kind::MouseDown;
  press.surface = tip;
  press.at = {4, 4};
  press.button = 1;
  backend.Queue().Inject(press);
  Inject(display::InputEvent::Kind::MouseMove, target);
  Inject(display::InputEvent::Kind::MouseUp, target);
  NDEvent::ProcessPending();
  EXPECT_EQ(Sent(":SGEN:PDAT1:TERM3:MOVE -2"), 1);
  EXPECT_EQ(notices.size(), 1u);
}

TEST_F(TerminalDrag, APressOnARowsTipWindowClosesTheTipBeforeTheDrag) {
  Terminal* row = nullptr;
  ASSERT_NO_FATAL_FAILURE(ShowTipOfTermThree(row));
  const int tip = row->GetTipWin()->GetId();
  Mark();
  // Pressed and released in place: no move, and the tip is gone.
  QueueClick(tip, 4, 4);
  NDEvent::ProcessPending();
  EXPECT_EQ(row->GetTipWin(), nullptr);
  EXPECT_EQ(CountInLog(":SGEN:PDAT1:TERM3:MOVE"), 0);
}

TEST_F(TerminalDrag, DroppedOnAConnectorTheInstrumentAcceptsItConnects) {
  // An analyzer connector is no place for an input terminal: nothing asked, nothing sent.
  Mark();
  Drag(Term(1, 5), {In(Icon(3, 1), 8, 8)});
  EXPECT_EQ(CountInLog(":TRY?"), 0);
  EXPECT_EQ(CountInLog(":SGEN:CONN:PDAT1:TERM1 "), 0);
  // A generator connector: asked, then connected.
  Mark();
  Drag(Term(1, 5), {In(Icon(2, 2), 8, 8)});
  EXPECT_EQ(Sent(":SGEN:CONN:PDAT1:TERM1:TRY? (@0102002)"), 1);
  EXPECT_EQ(Sent(":SGEN:CONN:PDAT1:TERM1 (@0102002)"), 1);
  TerminalArea* first = PortAt("PDAT", 0)->GetTermArea(0);
  ASSERT_NE(first->GetConnLabelArea(), nullptr);
  EXPECT_STREQ(first->GetConnLabelArea()->GetLabelText(0), "C1 M2 C2");
}

TEST_F(TerminalDrag, ConnectorLabelsDroppedOnTheModulePicturesDisconnect) {
  ChanList pins;
  pins.Append("0102001", nullptr);
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, pins, conditions));
  ConnLabelArea* labels = PortAt("PDAT", 0)->GetTermArea(0)->GetConnLabelArea();
  ASSERT_NE(labels, nullptr);
  // Dropped on the scheme: nothing.
  Mark();
  Drag(In(labels, 10, 5), {In(Scheme(), 200, 300)});
  EXPECT_EQ(CountInLog(":REM"), 0);
  labels = PortAt("PDAT", 0)->GetTermArea(0)->GetConnLabelArea();
  Drag(In(labels, 10, 5), {In(win->GetModuleArea(), 40, 100)});
  EXPECT_EQ(Sent(":SGEN:CONN:PDAT1:TERM1:REM"), 1);
  EXPECT_EQ(PortAt("PDAT", 0)->GetTermArea(0)->GetConnLabelArea(), nullptr);
}

}  // namespace
