// seqedwin_test.cpp - the sequence editor window on the real firmware server: its grid laid
// out for its size, block commands, a cell's segment picked, loops drawn and moved by a drag,
// each reaching the server's sequence (read back by a second client), read-only outside
// programming, and its picture
#include <algorithm>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "display/headless.h"
#include "display/keycodes.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwinlist.h"
#include "panelcore/dte.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/profiles.h"
#include "parser/chanlist.h"
#include "resultwin/wavewin.h"
#include "segments/editor/segmentpropertiesdialog.h"
#include "segments/segmentproperties.h"
#include "seqeditwin/seqedwin.h"
#include "sequences/blockbranchtip.h"
#include "sequences/branchtip.h"
#include "sequences/csequence.h"
#include "sequences/seqedit/seqeditpanels.h"
#include "sequences/seqeditproperties.h"
#include "../../../tests/core/segments/pickerscript.h"
#include "../../../tests/core/sequences/blockdialogscript.h"
#include "../../../tests/core/sequences/loopdialogscript.h"
#include "../../../tests/core/sequences/runmodebuttons.h"
#include "../../../tests/core/sequences/waveformwindow.h"
#include "../../../tests/core/windowpicture.h"
#include "sequencedialogtest.h"

namespace {

// Runs the sequence editor window against the firmware server and checks edits on the model, in
// the widgets and, in many tests, in the server's own sequence text. SetUp reloads, makes the data
// output and then opens the window, so the panel is built over a ready three-block sequence. The
// tests act through menu item numbers, drags and synthetic events; a dialog is answered by an
// alarm started before the call that opens it. Commands can rebuild the grid, so cells are mostly
// fetched anew from the panel instead of being kept.
class SeqEdWinTest : public SequenceDialogTest {
protected:
  void SetUp() override {
    SequenceDialogTest::SetUp();
    Reload();
    MakeDataOut();
    window = new SeqeditSeqEdWin();
    window->Show();
    // Runs the events that Show left pending before the panel is read.
    NDEvent::ProcessPending();
    panel = window->GetSequencePanel();
    // A fatal failure in SetUp keeps the test body from running, so the tests use the panel
    // without testing it again.
    ASSERT_NE(nullptr, panel);
  }
  void TearDown() override {
    // The null test covers a SetUp that failed before the window was made. A window already
    // terminated by the test is not terminated twice but is still deleted, and this happens before
    // the base fixture takes down what the window was built on.
    if (window) {
      if (!window->IsTerminated()) window->Terminate();
      delete window;
    }
    SequenceDialogTest::TearDown();
  }
  static int Count(const std::string& text, const std::string& word) {
    int n = 0;
    // The search goes on one character after each hit, so overlapping matches count too: "AAA"
    // holds "AA" twice.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
  }

  // Whether the loop cell shows the arrow icon of the "seqedit" resource.
  static bool ShowsIcon(const LoopPan* cell, const char* icon) {
    auto* picture = dynamic_cast<NDIArea*>(cell->GetNamedWgt("LoopPic"));
    // The cell must show the very icon the library finds under that name. The null test keeps a
    // cell without an icon from matching a name that is not found.
    return picture != nullptr && picture->GetIcon() != nullptr && picture->GetIcon() == NDRLib::Find("seqedit", icon);
  }

  SeqeditSeqEdWin* window = nullptr;
  SequencePan* panel = nullptr;
};

TEST_F(SeqEdWinTest, TheGridShowsTheRowsAndPortColumnsThatFitWithTheirHeadings) {
  // Starting from -1 tells a variable that was not written from the 1 expected after the window's
  // constructor has run.
  long last = -1;
  EXPECT_EQ(0, VolatileEnv::GetValue("LastSeqEditor", last));
  EXPECT_EQ(1, last);
  EXPECT_EQ(3u, panel->GetNumDispBlocks()) << "three blocks fit 300 pixels";
  EXPECT_EQ(2u, panel->GetNumDispPorts()) << "two of three ports fit beside five loop columns";
  EXPECT_TRUE(panel->GetHorzScroll()->IsVisible());
  EXPECT_FALSE(panel->GetVertScroll()->IsVisible());
  // The bar's maximum is the number of ports, 3, and not the largest offset, which is 1 with two
  // columns shown.
  EXPECT_EQ(3, panel->GetHorzScroll()->GetInfo().max);
  EXPECT_STREQ("(2,out)", panel->GetPortPan(0)->GetNamedWgt("PortType")->GetLabel());
  EXPECT_STREQ("(2,in)", panel->GetPortPan(1)->GetNamedWgt("PortType")->GetLabel());
  EXPECT_STREQ("2", panel->GetBlockPan(1)->GetNamedWgt("BlockNumber")->GetLabel());
  EXPECT_STREQ("PAUSE0", panel->GetBlockPan(0)->GetSegmentPan(1)->GetNameLabel()->GetText());
  EXPECT_STREQ("80 vectors", panel->GetBlockPan(0)->GetSegmentPan(0)->GetVectorsLabel()->GetText());

  // Scrolled one port right, the columns show ports 2 and 3.
  ConditionList conditions;
  ASSERT_EQ(0, panel->ScrollTo(0, 5, conditions)) << Messages(conditions);
  // Three ports in two columns leave 3 - 2 = 1 as the largest offset, so the request for 5 ends
  // there.
  EXPECT_EQ(1u, panel->GetStartPortOffset()) << "clamped to the last full view";
  EXPECT_STREQ("3", panel->GetPortPan(1)->GetNamedWgt("PortNum")->GetLabel());

  // Drop distances: onto its own row or just below it 0, between rows 1 and 2 one place up.
  const NDRect16 first = panel->GetBlockPan(0)->GetBox();
  const NDRect16 second = panel->GetBlockPan(1)->GetBox();
  const NDRect16 third = panel->GetBlockPan(2)->GetBox();
  EXPECT_EQ(0, panel->DropDistance(3, third.ori.y + 2));
  EXPECT_EQ(0, panel->DropDistance(3, third.ori.y + third.ext.y + 20));
  // The half of the row under the pointer decides. In the lower half of row 1 block 3 goes after
  // block 1 and becomes block 2, a distance of -1; at the top edge of row 1 it becomes block 1, a
  // distance of -2.
  EXPECT_EQ(-1, panel->DropDistance(3, first.ori.y + first.ext.y / 2 + 2));
  EXPECT_EQ(-2, panel->DropDistance(3, first.ori.y));
  // Downwards the same rule holds: in the lower half of row 2 block 1 goes after block 2 and takes
  // its place, a distance of 1.
  EXPECT_EQ(1, panel->DropDistance(1, second.ori.y + second.ext.y / 2 + 2));
}

// The command panel lies clear of every heading and row of the grid, with port columns and in a
// panel too narrow for one.
TEST_F(SeqEdWinTest, TheRunModeButtonsOverlapNoPartOfTheGrid) {
  // The two widths stand for the two layouts: 560 pixels leave room for two port columns, 400 for
  // none.
  for (const std::int16_t width : {std::int16_t(560), std::int16_t(400)}) {
    NDRect16 box = panel->GetBox();
    box.ext.x = width;
    panel->SetBox(&box);
    // The new box has its full effect on the grid only after the pending events have run, so no
    // position is read before that.
    NDEvent::ProcessPending();
    EXPECT_EQ(width == 560 ? 2u : 0u, panel->GetNumDispPorts());
    const NDWgt* commands = panel->GetNamedWgt("PanelCmd");
    ASSERT_NE(nullptr, commands);
    const NDRect16 at = commands->GetBox();
    for (int i = 0; i < panel->GetWgtCount(); ++i) {
      const NDWgt* part = panel->GetWgt(i);
      // The buttons would overlap themselves, and a hidden widget covers nothing on the screen, so
      // both are left out.
      if (part == commands || !part->IsVisible()) continue;
      const NDRect16 other = part->GetBox();
      // Two boxes are apart if, on either axis, one ends at or before the start of the other.
      // Touching edges pass: a box from x 10 that is 90 wide ends at 100 and is clear of one that
      // starts at 100.
      const bool apart = at.ori.x + at.ext.x <= other.ori.x || other.ori.x + other.ext.x <= at.ori.x ||
                         at.ori.y + at.ext.y <= other.ori.y || other.ori.y + other.ext.y <= at.ori.y;
      // Expected and not asserted, so that one run names each part that overlaps.
      EXPECT_TRUE(apart) << "width " << width << ": " << part->GetName() << " at " << other.ori.x << ","
                         << other.ori.y << " under the buttons at " << at.ori.x << "," << at.ori.y;
    }
  }
}

TEST_F(SeqEdWinTest, BlockCommandsReachTheServersSequenceAndRebuildTheGrid) {
  EXPECT_EQ(seqedit::kHidden, panel->GetBlockPan(0)->NfyGetMenuItemState(242)) << "no trigger to switch off";
  EXPECT_EQ(seqedit::kShownDisabled, panel->GetBlockPan(0)->NfyGetMenuItemState(204)) << "empty clipboard";
  // The same item sent to a row acts on that row's block. Sent to the panel it needs a row with
  // the focus, and without one it returns 0 and changes nothing.
  EXPECT_EQ(0u, panel->NfyItemHit(261)) << "no row has the focus";

  // The result 1 says that the row took the item, not that the sequence changed: the read-only
  // case further down also returns 1 while the block count stays the same. That is why the counts
  // are checked as well.
  ASSERT_EQ(1u, panel->GetBlockPan(0)->NfyItemHit(261));  // add after block 1
  EXPECT_EQ(4u, model_->GetNumBlocks());
  // The model alone would not show that the edit was sent, so the server's own text is counted
  // too.
  EXPECT_EQ(4, Count(ServerSequence(), "BLOCK"));
  EXPECT_EQ(3u, panel->GetNumDispBlocks());
  EXPECT_TRUE(panel->GetVertScroll()->IsVisible()) << "four blocks, three shown";
  panel->GetVertScroll()->SetPos(1, 1);
  EXPECT_EQ(1u, panel->GetStartBlockOffset()) << "the scroll bar moved the rows";
  EXPECT_STREQ("2", panel->GetBlockPan(0)->GetNamedWgt("BlockNumber")->GetLabel());
  // Every panel of the grid knows how far the rows are scrolled: the top row shows block 2.
  ASSERT_NE(nullptr, panel->GetLoopPan(0, 1));
  // A row's block number is row + offset + 1: row 0 at offset 1 is block 2. Each kind of panel
  // holds the offset itself, and one left at the old value would name another block than its
  // neighbours in the same row.
  EXPECT_EQ(1u, panel->GetBlockPan(0)->GetStartBlockOffset());
  EXPECT_EQ(1u, panel->GetLoopPan(0, 1)->GetStartBlockOffset());
  EXPECT_EQ(1u, panel->GetPortPan(0)->GetStartBlockOffset());
  EXPECT_EQ(2u, panel->GetBlockPan(0)->GetBlockNum());
  EXPECT_EQ(2u, panel->GetLoopPan(0, 1)->GetBlockNum());
  // Back to offset 0, because the steps below count on row n showing block n + 1.
  panel->GetVertScroll()->SetPos(0, 1);
  EXPECT_EQ(0u, panel->GetStartBlockOffset());

  // Trigger on block 3: the trigger output's mode is asked about.
  alerts_.Expect(NDAlrtRequest::Kind::Question, "Set its mode to SEQ", nd_answer::kNo);
  // The answer No refuses only the change of the output's mode; the trigger is set all the same.
  // With nothing pending afterwards, the question was really asked.
  ASSERT_EQ(1u, panel->GetBlockPan(2)->NfyItemHit(241));
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(1u, model_->GetBlockTrigger(3));
  EXPECT_TRUE(panel->GetBlockPan(2)->GetNamedWgt("BlockTrigger")->IsVisible());
  ASSERT_EQ(1u, panel->GetBlockPan(2)->NfyItemHit(202));  // copy it
  EXPECT_EQ(seqedit::kShownEnabled, panel->GetBlockPan(0)->NfyGetMenuItemState(204));
  // The trigger is on block 3 of four here. The copy goes to the front with its trigger, which
  // gives five blocks with triggers on 1 and 4; cutting block 2 then leaves four with triggers on
  // 1 and 3. The move at the end of the test needs block 2 to have none, so that the exchange
  // shows.
  ASSERT_EQ(1u, panel->GetBlockPan(0)->NfyItemHit(204));  // paste before block 1
  EXPECT_EQ(5u, model_->GetNumBlocks());
  EXPECT_EQ(1u, model_->GetBlockTrigger(1));
  ASSERT_EQ(1u, panel->GetBlockPan(1)->NfyItemHit(201));  // cut block 2
  EXPECT_EQ(4u, model_->GetNumBlocks());
  const std::string text = ServerSequence();
  EXPECT_EQ(4, Count(text, "BLOCK")) << text;

  // Read-only (outside programming) the commands do nothing.
  panel->SetReadOnly(1);
  ASSERT_EQ(1u, panel->GetBlockPan(0)->NfyItemHit(261));
  EXPECT_EQ(4u, model_->GetNumBlocks());
  panel->SetReadOnly(0);

  // A block dragged one row up moves on the server.
  ConditionList conditions;
  // The distance is counted in blocks, negative towards the start. Moving block 2 by -1 makes it
  // block 1, and the trigger goes with its own block from place 1 to place 2.
  ASSERT_EQ(0, panel->GetBlockPan(1)->MoveBy(-1, conditions)) << Messages(conditions);
  EXPECT_EQ(0u, model_->GetBlockTrigger(1)) << "block 2 (no trigger) went first";
  EXPECT_EQ(1u, model_->GetBlockTrigger(2));
}

// Only a single press of the first button on a row drags its block: another button or a double
// click leaves the sequence as it is.
TEST_F(SeqEdWinTest, OnlyASinglePressOfTheFirstButtonDragsABlock) {
  ConditionList conditions;
  // The label marks block 1, so a moved block would show as another label in first place. The
  // server's whole text, taken after the label is set, shows other changes as well.
  ASSERT_EQ(0, model_->SetLabel(1, Dstring("FIRST"), conditions)) << Messages(conditions);
  const std::string before = ServerSequence();
  const struct {
    int button;
    int clicks;
  } kCases[] = {{3, 1}, {2, 1}, {1, 2}};
  // Each case breaks one condition of the drag: buttons 3 and 2 with a single click, then button 1
  // with a double click.
  for (const auto& c : kCases) {
    NDEventRec event;
    event.code = display::event_code::kMouseDown;
    event.win = window;
    event.button = c.button;
    event.clicks = c.clicks;
    event.loc = {2, 2};
    panel->GetBlockPan(0)->NfyMouseClick(&event);
    EXPECT_STREQ("FIRST", model_->GetLabel(1).c_str()) << "button " << c.button << ", clicks " << c.clicks;
    EXPECT_EQ(before, ServerSequence()) << "button " << c.button << ", clicks " << c.clicks;
  }
}

// The row's menu holds the measurement-start items (shown at user level "R&D" only) and the
// waveform item, which opens the waveform window of the row's block.
TEST_F(SeqEdWinTest, TheBlockMenuOpensTheBlocksWaveformWindow) {
  // The windows are registered before the menu is used, as item 410 is expected to be enabled and
  // then to open one of them.
  WavewinWaveWin::Register();
  panelcore::RegisterWindows();
  BlockPan* row = panel->GetBlockPan(1);
  std::vector<unsigned short> items;
  // Walks the popup menu itself, which lists items whatever their state, so the ids can be checked
  // apart from whether they are hidden at the present user level.
  for (NDMnuCursor c(row->GetLabel()->GetPopupMenu()); c.Valid(); c.Next()) items.push_back(c.Get().id);
  for (unsigned short id : {270, 271, 410})
    EXPECT_EQ(1, std::count(items.begin(), items.end(), id)) << "item " << id;

  // The user level lives in the environment and not in the window, so it is saved here and put
  // back after the checks; otherwise the last value set would remain.
  const Dstring level = VYREnvironment::GetEnv(VYRKESSUSERLEVEL);
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, "Customer");
  EXPECT_EQ(seqedit::kHidden, row->NfyGetMenuItemState(270));
  EXPECT_EQ(seqedit::kHidden, row->NfyGetMenuItemState(271));
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, "R&D");
  EXPECT_EQ(seqedit::kShownEnabled, row->NfyGetMenuItemState(270));
  // Item 271 stays hidden even at level "R&D": the level is needed for it but is not enough.
  EXPECT_EQ(seqedit::kHidden, row->NfyGetMenuItemState(271));
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, level);

  EXPECT_EQ(seqedit::kShownEnabled, row->NfyGetMenuItemState(410)) << "the waveform window offers block 2";
  ASSERT_EQ(1u, row->NfyItemHit(410));
  // Row index 1 is block 2, and it is that block number, not the row index, that the opened window
  // must have.
  EXPECT_EQ(2ul, CloseOpenedWaveformBlock());
}

// The pointer on a row's branch mark opens the tip of its block's branch table: the DEFAULT
// branch to "LAST" under the header, one line high, 280 pixels wide with the central clock
// module; a click on the row closes it.
// The command panel's radio buttons write the run mode to the server and show its answer.
TEST_F(SeqEdWinTest, TheCommandButtonsWriteAndShowTheRunMode) {
  // A colon and the application handle form the base name. Both buttons must have it, so that they
  // address the same handle as this test's own calls.
  const std::string base = ":" + std::string(FrontdeskInst::GetAppHandle().c_str());
  VyrDsRBut* buttons[] = {panel->GetRButCmd(0), panel->GetRButCmd(1)};
  for (VyrDsRBut* button : buttons) {
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(base, button->GetDsBaseName());
    EXPECT_EQ(0, button->GetIsDisabled()) << "the demonstration system has a central clock module";
  }
  // The first field is both the index of the button and the value it stands for: button 1 sends
  // ON, button 0 sends OFF. Pressing 1 before 0 lets the second press undo the first, so both
  // directions are seen.
  const struct {
    int pressed;
    const char* sent;
  } kCases[] = {{1, ":SGEN:GLOB:INIT:CONT ON"}, {0, ":SGEN:GLOB:INIT:CONT OFF"}};
  for (const auto& c : kCases) {
    // Starts a new stretch of the log for each case, so the count of 1 belongs to this press
    // alone.
    Mark();
    EXPECT_EQ(c.pressed ? "ON" : "OFF", PressRunModeButton(*buttons[c.pressed]));
    EXPECT_EQ(1, CountInLog(c.sent)) << LogSinceMark();
    EXPECT_EQ(1, buttons[c.pressed]->GetState());
    // The index 1 - pressed is the other button of the pair: setting one must clear the other.
    EXPECT_EQ(0, buttons[1 - c.pressed]->GetState());
  }
}

TEST_F(SeqEdWinTest, ThePointerOnARowsBranchMarkOpensTheBranchTablesTip) {
  ConditionList conditions;
  // The branch names its target by label, so block 3 gets its label before block 2 refers to it.
  // The table entry is likewise made first, and its condition and target are then written to index
  // 0.
  ASSERT_EQ(0, model_->SetLabel(3, Dstring("LAST"), conditions)) << Messages(conditions);
  ASSERT_EQ(0, model_->NewReact(2, conditions)) << Messages(conditions);
  ASSERT_EQ(0, model_->SetReactIf(2, 0, Dstring("DEFAULT"), conditions)) << Messages(conditions);
  ASSERT_EQ(0, model_->SetReactGoto(2, 0, Dstring("LAST"), conditions)) << Messages(conditions);
  BlockPan* row = panel->GetBlockPan(1);
  // The branch was made on the model and not through the row, so the row is refreshed before its
  // mark is read.
  ASSERT_EQ(0, row->Refresh(conditions)) << Messages(conditions);
  NDWgt* mark = row->GetNamedWgt("BlockBranches");
  ASSERT_TRUE(mark->IsVisible());
  EXPECT_FALSE(panel->GetBlockPan(0)->GetNamedWgt("BlockBranches")->IsVisible()) << "block 1 has no branch";
  NDEventRec event;
  event.code = display::event_code::kMouseMove;
  event.win = window;
  event.loc = {0, 0};
  row->NfyMouseMove(&event);
  EXPECT_FALSE(row->GetTip().IsOpen()) << "away from the mark";
  event.loc = {short(mark->GetBox().ori.x + 1), short(mark->GetBox().ori.y + 1)};
  row->NfyMouseMove(&event);
  ASSERT_TRUE(row->GetTip().IsOpen());
  const CBranchTipBuffer* buffer = row->GetTip().GetBuffer();
  ASSERT_NE(nullptr, buffer);
  EXPECT_EQ(2ul, buffer->GetBlock());
  EXPECT_STREQ(" IF           GOTO        Trig VXI", buffer->GetTipHeader().c_str());
  // The trigger and VXI columns are taken from the model, so the test fixes the layout of the line
  // without fixing the default values of a new branch.
  EXPECT_EQ("DEFAULT      LAST          " + std::to_string(model_->GetReactTrig(2, 0)) + "   " +
                std::string(model_->GetReactVxi(2, 0).c_str()) + "\n",
            std::string(buffer->GetTipBody().c_str()));
  EXPECT_EQ(280, buffer->GetTipBox()->ext.x);
  EXPECT_EQ(34, buffer->GetTipBox()->ext.y);
  EXPECT_NE(std::string::npos, ServerSequence().find("DEFAULT")) << ServerSequence();
  // A second move over the mark must keep the open tip: the same buffer pointer shows that it was
  // not replaced.
  row->NfyMouseMove(&event);  // one tip at a time
  EXPECT_EQ(buffer, row->GetTip().GetBuffer());
  panel->SetReadOnly(1);  // no drag after the click
  event.code = display::event_code::kMouseDown;
  row->NfyMouseClick(&event);
  panel->SetReadOnly(0);
  EXPECT_FALSE(row->GetTip().IsOpen()) << "a click on the row closes the tip";
}

// A synchronised block's row shows the indicator of the sync mode, following the mode's data
// source; fast bit sync is yellow with an output port and red without one.
TEST_F(SeqEdWinTest, ASynchronisedRowShowsTheIndicatorOfTheSyncMode) {
  ConditionList conditions;
  // This source names the same parameter that the rows follow. Setting it must reach them with no
  // call of Refresh from here; it is freed at the end of the test.
  VyrParamDs* mode = Dte::AllocDsByName(Dstring(":") + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:SYNC:SMOD", 0);
  ASSERT_NE(nullptr, mode);
  // Only block 2 is synchronised, which leaves row 0 as the control that must stay without an
  // indicator in each mode.
  ASSERT_EQ(0, model_->SetBlockSync(2, 1, conditions)) << Messages(conditions);
  // Joins the names of all visible indicators. Two shown at once give a longer string that equals
  // neither name, so the comparison also proves that the others are hidden; an empty string means
  // none.
  const auto shown = [&](unsigned long row) {
    std::string names;
    for (const char* name : {"BlockSyncAutoBitSync", "BlockSyncFastBitSync", "BlockSyncAutoDelayAdjust"})
      if (panel->GetBlockPan(row)->GetNamedWgt(name)->IsVisible()) names += name;
    return names;
  };
  const struct {
    const char* mode;
    const char* indicator;
  } kCases[] = {{"BSYN", "BlockSyncAutoBitSync"}, {"FBSY", "BlockSyncFastBitSync"}, {"DAL", "BlockSyncAutoDelayAdjust"}};
  for (const auto& c : kCases) {
    ASSERT_EQ(0, mode->SetStrValue(Dstring(c.mode), conditions)) << c.mode << Messages(conditions);
    Dstring answer;
    // Asks the server by a separate call, so that a value held only in the client's data source
    // would not pass.
    ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:SYNC:SMOD?"), answer, conditions)) << Messages(conditions);
    EXPECT_STREQ(c.mode, answer.c_str()) << "the server's mode";
    EXPECT_EQ(c.indicator, shown(1)) << c.mode;
    EXPECT_EQ("", shown(0)) << "block 1 has no sync";
  }
  // The loop ended on DAL, so fast bit sync is set again: its colour is the one that depends on
  // the ports.
  ASSERT_EQ(0, mode->SetStrValue(Dstring("FBSY"), conditions)) << Messages(conditions);
  EXPECT_EQ(1u, panel->GetBlockPan(1)->GetFastBitSyncAllowed());
  EXPECT_FALSE(panel->GetBlockPan(1)->IsSyncIndicatorRed()) << "Data Out is an output port";

  // Input ports only: fast bit sync cannot work and its indicator turns red.
  ASSERT_EQ(0, CPortInfo::DeletePorts("PDAT", conditions)) << Messages(conditions);
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 8, "AnaA", conditions)) << Messages(conditions);
  // One column shows that the grid has followed the change of ports. The row, too, must have
  // worked out its permission anew, as nothing here refreshes it.
  ASSERT_EQ(1u, panel->GetNumDispPorts());
  EXPECT_EQ(0u, panel->GetBlockPan(1)->GetFastBitSyncAllowed());
  EXPECT_TRUE(panel->GetBlockPan(1)->IsSyncIndicatorRed());
  // Red does not replace or hide the indicator: the same one stays visible and changes its colour.
  EXPECT_EQ("BlockSyncFastBitSync", shown(1));

  // Sync off: no indicator whatever the mode.
  ASSERT_EQ(0, model_->SetBlockSync(2, 0, conditions)) << Messages(conditions);
  // The sync flag is changed on the model, so the row is told to read it again before its
  // indicators are checked.
  ASSERT_EQ(0, panel->GetBlockPan(1)->Refresh(conditions)) << Messages(conditions);
  EXPECT_EQ("", shown(1));
  Dte::FreeDs(mode);
}

TEST_F(SeqEdWinTest, ACellsSegmentIsPickedOrSetToASpecialKind) {
  MakeGenerated("LocalSegments/GRIDPICK", SEGMENT_PRBS);
  SegPan* cell = panel->GetBlockPan(1)->GetSegmentPan(0);
  ASSERT_NE(nullptr, cell);
  // Names what the scripted picker will choose, so it must be set before the picker opens, and the
  // segment made above must exist by then.
  Picks() = {"GRIDPICK"};
  // The picker opens inside the item's call, and the result is checked as soon as that returns.
  // The alarm that drives the picker must therefore be started first.
  NDEvent::StartCBackAlarm(StepPicker, nullptr, 10);
  ASSERT_EQ(1u, cell->NfyItemHit(102));
  // The model counts blocks and ports from 1, the grid counts rows and columns from 0: row 1,
  // column 0 is block 2, port 1.
  EXPECT_STREQ("GRIDPICK", model_->GetSegment(2, 1).c_str());
  EXPECT_NE(std::string::npos, ServerSequence().find("\"GRIDPICK\""));
  // Fetched again from the panel, because the pick has rebuilt the grid; the cell pointer from
  // before is not used any more.
  EXPECT_STREQ("GRIDPICK", panel->GetBlockPan(1)->GetSegmentPan(0)->GetNameLabel()->GetText()) << "the grid rebuilt";

  ASSERT_EQ(1u, panel->GetBlockPan(1)->GetSegmentPan(0)->NfyItemHit(34));
  EXPECT_EQ(SeqSegPause, model_->GetType(2, 1));
  // The input port's menu: PAUSE0, PAUSE1, new and select only.
  SegPan* input = panel->GetBlockPan(0)->GetSegmentPan(1);
  // Item 34 worked on the output port's cell just above and is hidden here, so what a cell offers
  // depends on the direction of its port.
  EXPECT_EQ(seqedit::kHidden, input->NfyGetMenuItemState(34));
  EXPECT_EQ(seqedit::kShownEnabled, input->NfyGetMenuItemState(35));
  EXPECT_EQ(seqedit::kShownEnabled, input->NfyGetMenuItemState(101));
  EXPECT_EQ(seqedit::kHidden, input->NfyGetMenuItemState(37));
}

TEST_F(SeqEdWinTest, ANewSegmentMadeInACellIsNamedAfterThePortAndPlayedThere) {
  ConditionList conditions;
  // The data output is port 3 and out of view at offset 0. At offset 1, column 1 shows port 1 + 1
  // + 1 = 3.
  ASSERT_EQ(0, panel->ScrollTo(0, 1, conditions)) << Messages(conditions);
  SegPan* cell = panel->GetBlockPan(0)->GetSegmentPan(1);
  ASSERT_EQ(3u, cell->GetPortNum());
  EXPECT_STREQ("Data Out", panel->GetPortPan(1)->GetNameLabel()->GetText());
  NDEvent::StartCBackAlarm(AcceptSegmentProperties, nullptr, 10);
  ASSERT_EQ(1u, cell->NfyItemHit(101));
  // The name begins with the port's label in capitals with an underscore for the blank: "Data Out"
  // gives DATA_OUT.
  EXPECT_STREQ("DATA_OUT1.3", model_->GetSegment(1, 3).c_str());
  EXPECT_NE(std::string::npos, ServerSequence().find("\"DATA_OUT1.3\"")) << ServerSequence();
  // Column 1 still shows port 3 only if the rebuild kept offset 1; at offset 0 it would show port
  // 2, whose cell has another segment.
  EXPECT_STREQ("DATA_OUT1.3", panel->GetBlockPan(0)->GetSegmentPan(1)->GetNameLabel()->GetText())
      << "rebuilt, the scroll kept";
}

TEST_F(SeqEdWinTest, ACellShowsItsPortPictureAndFollowsItsPortsMultiplexingFactor) {
  SegPan* cell = panel->GetBlockPan(0)->GetSegmentPan(0);
  auto* picture = dynamic_cast<NDIArea*>(cell->GetNamedWgt("PortPic"));
  ASSERT_NE(nullptr, picture);
  EXPECT_EQ(NDRLib::Find("seqedit", "IconSegPanel"), picture->GetIcon());
  // A connected port takes a factor: at 2 its cell shows two vectors per block vector.
  ConditionList conditions;
  ChanList connector;
  connector.Append(1, 3, 1, nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, connector, conditions)) << Messages(conditions);
  VyrParamDs* mux = Dte::AllocDsByName(Dstring(":") + FrontdeskInst::GetAppHandle() + ":SGEN:PDAT1:MUX", 0);
  ASSERT_NE(nullptr, mux);
  int result = mux->SetStrValue("2", conditions);
  if (result == 0) result = Dte::Update(conditions);
  // Freed before the result is asserted: a failed assertion returns from the test at once and
  // would leave the source allocated.
  Dte::FreeDs(mux);
  ASSERT_EQ(0, result) << Messages(conditions);
  // Block 1 is 80 vectors long, and 80 times the factor 2 gives 160 at port 1. Port 2 keeps its
  // 80, so the factor acts on its own port only.
  EXPECT_STREQ("160 vectors", panel->GetBlockPan(0)->GetSegmentPan(0)->GetVectorsLabel()->GetText());
  EXPECT_STREQ("80 vectors", panel->GetBlockPan(0)->GetSegmentPan(1)->GetVectorsLabel()->GetText());
}

TEST_F(SeqEdWinTest, BlockPropertiesFromTheMenuReachTheServer) {
  EXPECT_EQ(seqedit::kShownEnabled, panel->GetBlockPan(1)->NfyGetMenuItemState(299));
  // The properties dialog opens within the item's call, so the alarm that fills and accepts it is
  // started beforehand.
  NDEvent::StartCBackAlarm(AcceptBlockProperties, nullptr, 10);
  ASSERT_EQ(1u, panel->GetBlockPan(1)->NfyItemHit(299));
  EXPECT_STREQ("Cued", model_->GetLabel(2).c_str());
  EXPECT_EQ(96u, model_->GetBlockLength(2));
  const std::string text = ServerSequence();
  EXPECT_NE(std::string::npos, text.find("\"Cued\"")) << text;
  // The new length must show in two places of the rebuilt row, the block's own field and the
  // segment cell; a row that renewed only one of them would fail.
  EXPECT_STREQ("96", panel->GetBlockPan(1)->GetNamedWgt("BlockLength")->GetLabel());
  EXPECT_STREQ("96 vectors", panel->GetBlockPan(1)->GetSegmentPan(0)->GetVectorsLabel()->GetText());
  EXPECT_TRUE(panel->GetBlockPan(1)->GetLabel()->IsVisible());
}

TEST_F(SeqEdWinTest, ALoopIsDrawnByADragAndItsTailMovedToAnotherLevelWithOneTextEach) {
  ConditionList conditions;
  LoopPan* start = panel->GetLoopPan(0, 0);
  ASSERT_NE(nullptr, start);
  Mark();
  // The list holds the cells that the pointer passes, in order. From row 0 over rows 1 and 2 in
  // column 0 this makes a loop on level 1 that starts at block 1, has a length of 3 and a count of
  // 2.
  ASSERT_EQ(0, start->DragLoop({panel->GetLoopPan(1, 0), panel->GetLoopPan(2, 0)}, conditions)) << Messages(conditions);
  // The whole drag makes one write to the server; a write for each cell passed would count 2.
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ (")) << LogSinceMark();
  EXPECT_EQ(LoopFirst, model_->GetLoopStatus(1, 1));
  EXPECT_EQ(3u, model_->GetLoopLength(1, 1));
  EXPECT_EQ(2u, model_->GetNumIterations(1, 1));
  EXPECT_NE(std::string::npos, ServerSequence().find("LOOP1,0,2,")) << ServerSequence();
  // The three rows show the parts of one loop: head on its first block, shank between, tail with
  // the count on its last. The level beside it stays without an arrow.
  EXPECT_STREQ("head", panel->GetLoopPan(0, 0)->GetArrow());
  EXPECT_STREQ("tail", panel->GetLoopPan(2, 0)->GetArrow());
  EXPECT_TRUE(ShowsIcon(panel->GetLoopPan(0, 0), "IconArrHead"));
  EXPECT_TRUE(ShowsIcon(panel->GetLoopPan(1, 0), "IconArrShank"));
  EXPECT_TRUE(ShowsIcon(panel->GetLoopPan(2, 0), "IconArrTail"));
  EXPECT_TRUE(ShowsIcon(panel->GetLoopPan(0, 1), "IconArrNone"));
  EXPECT_STREQ("2", panel->GetLoopPan(2, 0)->GetCountLabel()->GetText());
  EXPECT_EQ(seqedit::kHidden, panel->GetLoopPan(0, 0)->NfyGetMenuItemState(64));
  EXPECT_EQ(seqedit::kShownDisabled, panel->GetLoopPan(0, 0)->NfyGetMenuItemState(67)) << "level 1 of 5: locked";

  // Clicking inside the loop does nothing; its tail dragged to level 2 moves it there.
  EXPECT_EQ(-20, panel->GetLoopPan(1, 0)->DragLoop({panel->GetLoopPan(2, 1)}, conditions));
  Mark();
  // The drag begins at the tail in row 2 and ends in the same row one column further, so only the
  // level changes.
  ASSERT_EQ(0, panel->GetLoopPan(2, 0)->DragLoop({panel->GetLoopPan(2, 1)}, conditions)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ (")) << LogSinceMark();
  // Level 1 must be empty and level 2 must have the loop with its first block and length kept.
  // Checking both tells a move from a copy.
  EXPECT_EQ(LoopNone, model_->GetLoopStatus(1, 1));
  EXPECT_EQ(LoopFirst, model_->GetLoopStatus(1, 2));
  EXPECT_EQ(3u, model_->GetLoopLength(1, 2));

  // A new one-block loop inside it through the properties dialog, edited and deleted again.
  IterationsTyped() = "5";
  NDEvent::StartCBackAlarm(AcceptLoop, nullptr, 10);
  // The outer loop now covers blocks 1 to 3 on level 2, which leaves level 1 of block 2 free for
  // the inner one.
  ASSERT_EQ(1u, panel->GetLoopPan(1, 0)->NfyItemHit(64));
  // A loop of one block is first and last at once, so it has a status of its own and the full
  // arrow in place of head and tail.
  EXPECT_EQ(LoopOnly, model_->GetLoopStatus(2, 1));
  EXPECT_EQ(5u, model_->GetNumIterations(2, 1));
  EXPECT_STREQ("full", panel->GetLoopPan(1, 0)->GetArrow());
  EXPECT_TRUE(ShowsIcon(panel->GetLoopPan(1, 0), "IconArrFull"));
  EXPECT_STREQ("5", panel->GetLoopPan(1, 0)->GetCountLabel()->GetText());
  EXPECT_EQ(seqedit::kShownEnabled, panel->GetLoopPan(1, 0)->NfyGetMenuItemState(65));
  IterationsTyped() = "7";
  NDEvent::StartCBackAlarm(AcceptLoop, nullptr, 10);
  // The edit goes to the loop that is there: same block and level, with the count going from 5 to
  // 7.
  ASSERT_EQ(1u, panel->GetLoopPan(1, 0)->NfyItemHit(65));
  EXPECT_EQ(7u, model_->GetNumIterations(2, 1));
  EXPECT_NE(std::string::npos, ServerSequence().find("LOOP1,0,7,")) << ServerSequence();
  // A double click on the count opens the same dialog.
  IterationsTyped() = "9";
  // The dialog opens while the click is being handled, so here too the alarm comes before the
  // event.
  NDEvent::StartCBackAlarm(AcceptLoop, nullptr, 10);
  NDEventRec doubleClick;
  doubleClick.code = display::event_code::kMouseDown;
  doubleClick.win = window;
  doubleClick.button = 1;
  doubleClick.clicks = 2;
  panel->GetLoopPan(1, 0)->GetCountLabel()->NfyMouseClick(&doubleClick);
  EXPECT_EQ(9u, model_->GetNumIterations(2, 1));
  ASSERT_EQ(1u, panel->GetLoopPan(1, 0)->NfyItemHit(66));
  EXPECT_EQ(LoopNone, model_->GetLoopStatus(2, 1));
}

// The window driven by the pointer on the headless kit.
class SeqEdWinMouseTest : public SeqEdWinTest {
protected:
  // Gives the base fixture a display that this object owns. As a member it exists before SetUp and
  // lasts until after TearDown, so the window does not outlive it.
  display::Backend* KitBackend(std::string&) override { return &headless; }
  void Mouse(display::InputEvent::Kind kind, const NDWgt* wgt) {
    const NDRect16 box = wgt->GetWinBox();
    display::InputEvent e;
    e.kind = kind;
    e.surface = window->GetId();
    // Aims at the middle of the widget in window coordinates: a box at (100, 40) that is 20 wide
    // and 30 high gives (110, 55).
    e.at = {box.ori.x + box.ext.x / 2, box.ori.y + box.ext.y / 2};
    e.button = 1;
    // Only puts the event in the queue; it takes effect when the test runs ProcessPending.
    headless.Queue().Inject(e);
  }
  display::HeadlessBackend headless;
};

TEST_F(SeqEdWinMouseTest, ALoopIsDrawnWithThePointerAndItsTriggerSwitchedFromItsMenu) {
  LoopPan* head = panel->GetLoopPan(0, 1);  // block 1, level 2
  LoopPan* tail = panel->GetLoopPan(2, 1);
  ASSERT_TRUE(head && tail);
  Mark();
  // Press, moves and release are queued in the order of a real drag, passing the middle row on the
  // way, and are then handled together by ProcessPending.
  Mouse(display::InputEvent::Kind::MouseDown, head);
  Mouse(display::InputEvent::Kind::MouseMove, panel->GetLoopPan(1, 1));
  Mouse(display::InputEvent::Kind::MouseMove, tail);
  Mouse(display::InputEvent::Kind::MouseUp, tail);
  NDEvent::ProcessPending();
  EXPECT_EQ(LoopFirst, model_->GetLoopStatus(1, 2));
  EXPECT_EQ(3u, model_->GetLoopLength(1, 2));
  // Two moves were made but one write is expected: the loop is sent once for the whole drag.
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ (")) << LogSinceMark();
  EXPECT_TRUE(ShowsIcon(head, "IconArrHead"));

  // Trigger on: the trigger output's mode is asked about, as for a block's trigger.
  EXPECT_EQ(seqedit::kShownEnabled, head->NfyGetMenuItemState(67));
  EXPECT_EQ(seqedit::kShownDisabled, head->NfyGetMenuItemState(68));
  alerts_.Expect(NDAlrtRequest::Kind::Question, "Set its mode to SEQ", nd_answer::kNo);
  // The question is answered No, and still the loop's trigger must be on afterwards, as that
  // answer concerns the output's mode alone.
  ASSERT_EQ(1u, head->NfyItemHit(67));
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(1u, model_->GetLoopTrigger(1, 2));
  EXPECT_TRUE(ShowsIcon(head, "IconArrHeadTrigger"));
  // The two items are each other's opposite: once the trigger is on, switching it on is disabled
  // and switching it off enabled.
  EXPECT_EQ(seqedit::kShownDisabled, head->NfyGetMenuItemState(67));
  EXPECT_EQ(seqedit::kShownEnabled, head->NfyGetMenuItemState(68));
  // Off again, without a question.
  ASSERT_EQ(1u, head->NfyItemHit(68));
  EXPECT_EQ(0u, model_->GetLoopTrigger(1, 2));
  EXPECT_TRUE(ShowsIcon(head, "IconArrHead"));
}

TEST_F(SeqEdWinTest, TheStandardEditorButtonKeepsTheWindowWhileThatEditorCannotOpen) {
  ASSERT_NE(nullptr, window->GetPButStandard());
  EXPECT_TRUE(window->GetPButStandard()->IsEnabled()) << "programming";
  // The mark comes right before the press, so the log holds only what the press sends. With no
  // standard editor to open, the handler returns at its lookup, and not even the query of the sync
  // mode may appear.
  Mark();
  window->HitPButStandard();
  EXPECT_FALSE(window->IsTerminated()) << "the standard editor is not registered: nothing lost";
  EXPECT_EQ(0, CountInLog(":SGEN:GLOB:SYNC:SMOD")) << LogSinceMark();
  EXPECT_EQ(0u, window->NfyGetMenuItemState(201)) << "no row has the focus";
}

TEST_F(SeqEdWinTest, TheWindowIsDrawn) {
  ConditionList conditions;
  // A loop over blocks 1 and 2 is drawn first, so that the picture has arrows and a count in its
  // loop columns.
  ASSERT_EQ(0, panel->GetLoopPan(0, 0)->DragLoop({panel->GetLoopPan(1, 0)}, conditions)) << Messages(conditions);
  // A result of 1000 or less fails, so a picture that was not made does not pass unnoticed.
  EXPECT_LT(1000, SaveWindowPicture(*window, "seqedit_SeqEdWin.png"));
}

}  // namespace
