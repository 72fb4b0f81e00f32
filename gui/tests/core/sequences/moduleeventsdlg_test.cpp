// moduleeventsdlg_test.cpp - the module events dialog on the real firmware server, on Qt's
// offscreen platform: its rows and board lists, the keyboard, OK and Cancel as the server reads
// them back, and its picture (gui-shots/panelcore_ModuleEventsDlg.png)
#include <gtest/gtest.h>

#include <string>

#include "../windowpicture.h"
#include "basetypes/conditionlist.h"
#include "display/keycodes.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "sequencedialogtest.h"
#include "sequences/eventboards.h"
#include "sequences/eventpan.h"
#include "sequences/moduleeventsdlg.h"
#include "sequences/sequenceevents.h"

namespace {

namespace key_code = display::key_code;

TEST(EventBoardsTest, StoredAndShownTextsMapBothWays) {
  const struct {
    const char* stored;
    const char* shown;
  } kBoth[] = {{"IGNORE", "Ignore All"},     {"ERROR", "Any"},
               {"NOERROR", "None"},          {"NOERROR12", "None on Port 12"},
               {"ERROR2", "Any on Port 2"},  {"ERROR13", "Any on Port 13"}};
  for (const auto& c : kBoth) {
    EXPECT_STREQ(c.shown, eventboards::DisplayText(c.stored).c_str()) << c.stored;
    EXPECT_STREQ(c.stored, eventboards::StoredText(c.shown).c_str()) << c.shown;
  }
  for (const char* unknown : {"", "ERR", "IGNORED", "XERROR1"})
    EXPECT_STREQ("", eventboards::DisplayText(unknown).c_str()) << unknown;
  for (const char* unknown : {"", "A", "Quiet"}) EXPECT_STREQ("", eventboards::StoredText(unknown).c_str()) << unknown;
}

// The dialog works on the GUI's one model, the one the port information hands out.
class ModuleEventsDlgTest : public SequenceDialogTest {
protected:
  void SetUp() override {
    SequenceDialogTest::SetUp();
    Send(":SGEN:GLOB:SEQ:EVEN " + Events("'Top',1,(('1','0xxxxxxx1','x1',ERROR3))"));
    Reload();
    opening_ = Answer(":SGEN:GLOB:SEQ:EVEN?");
  }
  static NDEventRec Key(int key, char32_t ch = 0, int modifiers = 0) {
    NDEventRec event;
    event.key = key;
    event.ch = ch;
    event.modifiers = modifiers;
    return event;
  }
  CSequence::CEventTable& Table() { return model_->GetEventTable(); }
  // Initialises and shows the dialog (the fields take the focus); its table.
  static EventPan* Shown(EventWinModuleEventsDlg& dialog) {
    dialog.Init();
    dialog.Show();
    NDEvent::ProcessPending();
    return dialog.GetTable();
  }

  std::string opening_;
};

}  // namespace

// Ten rows, event 10 on top; every board list holds the output ports (1 and 3) in rising order.
TEST_F(ModuleEventsDlgTest, RowsShowTheEventsFromTenDownToOne) {
  EventWinModuleEventsDlg dialog;
  dialog.Init();
  EventPan* table = dialog.GetTable();
  ASSERT_NE(nullptr, table);
  ASSERT_EQ(10u, table->GetBuiltRows());
  EXPECT_FALSE(table->GetScrollbar()->IsVisible());
  EXPECT_STREQ("10", table->Number(0)->GetLabel());
  EXPECT_STREQ("1", table->Number(9)->GetLabel());
  EXPECT_STREQ("E9", table->Name(0)->GetText());
  EXPECT_STREQ("Top", table->Name(9)->GetText());
  EXPECT_EQ(1, table->Enabled(9)->GetState());
  EXPECT_EQ(0, table->Enabled(0)->GetState());
  EXPECT_STREQ("1", table->Command(9)->GetText());
  EXPECT_STREQ("0xxxxxxx1", table->Pod(9)->GetText());
  EXPECT_STREQ("x1", table->Vxi(9)->GetText());
  NDCBox* boards = table->Boards(9);
  const char* const kList[] = {"Ignore All", "Any", "None", "None on Port 1", "Any on Port 1", "None on Port 3", "Any on Port 3"};
  ASSERT_EQ(7, boards->GetMaxElts());
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(kList[i], boards->GetEltLabel(i)) << i;
  EXPECT_STREQ("Any on Port 3", boards->GetEltLabel(boards->GetCurElt()));
  EXPECT_STREQ("Ignore All", table->Boards(0)->GetEltLabel(table->Boards(0)->GetCurElt()));
  dialog.Terminate();
}

// OK stores the current row and sends the events; the server reads them back as edited.
TEST_F(ModuleEventsDlgTest, OkSendsTheEditedEvents) {
  EventWinModuleEventsDlg dialog;
  EventPan* table = Shown(dialog);
  ConditionList conditions;
  ASSERT_EQ(0, table->SetCurrentRow(0, conditions)) << Messages(conditions);
  table->Name(0)->SetText("Alarm");
  table->Command(0)->SetText("10");
  table->Enabled(0)->SetFocus();
  table->Enabled(0)->SetState(1);
  table->HitCButEnabled();
  table->Boards(0)->SetFocus();
  table->Boards(0)->SelectElt(3, 1);  // None on Port 1
  EXPECT_EQ("", Answer(":SGEN:GLOB:SEQ:EVEN?").substr(opening_.size())) << "nothing sent before OK";
  dialog.HitPButOk();
  dialog.Terminate();
  const std::string sent = Answer(":SGEN:GLOB:SEQ:EVEN?");
  EXPECT_NE(std::string::npos, sent.find("(\"Alarm\",1,(('10','xxxxxxxx','xx',NOERROR1)))")) << sent;
  EXPECT_NE(std::string::npos, sent.find("(\"Top\",1,")) << sent;
}

// Cancel sends the events as they were at opening, though nothing was sent meanwhile.
TEST_F(ModuleEventsDlgTest, CancelResendsTheOpeningEvents) {
  EventWinModuleEventsDlg dialog;
  dialog.Init();
  EventPan* table = dialog.GetTable();
  ConditionList conditions;
  ASSERT_EQ(0, table->SetCurrentRow(9, conditions)) << Messages(conditions);
  table->Name(9)->SetText("Changed");
  ASSERT_EQ(0, table->SetCurrentRow(4, conditions)) << Messages(conditions);
  EXPECT_STREQ("Changed", Table().GetName(0).c_str()) << "leaving the row stores its name";
  Mark();
  dialog.HitPButCancel();
  dialog.Terminate();
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ:EVEN ")) << LogSinceMark();
  EXPECT_EQ(opening_, Answer(":SGEN:GLOB:SEQ:EVEN?"));
  EXPECT_STREQ("Top", Table().GetName(0).c_str());
}

// The keys of the table: bit fields hand on at their last place, Tab and Shift+Tab wrap within
// the row at the table's ends, Up and Down change the row, wrong characters are dropped.
TEST_F(ModuleEventsDlgTest, TheKeysMoveThroughTheRow) {
  EventWinModuleEventsDlg dialog;
  EventPan* table = Shown(dialog);
  ConditionList conditions;
  ASSERT_EQ(0, table->SetCurrentRow(0, conditions));
  table->Name(0)->SetFocus();
  EXPECT_EQ(1u, table->GetFocusColumn());
  NDEventRec backTab = Key(key_code::kTab, 0, display::modifier::kShift);
  EXPECT_EQ(1u, table->IsKeyOurs(&backTab));
  EXPECT_EQ(0u, table->GetCurrentRow());
  EXPECT_EQ(6u, table->GetFocusColumn()) << "Shift+Tab on the top row wraps to its boards";
  NDEventRec left = Key(key_code::kLeft);
  table->IsKeyOurs(&left);
  EXPECT_EQ(5u, table->GetFocusColumn()) << "Left in the boards: back to the VXI bits";
  table->Command(0)->SetText("xx");
  table->Command(0)->SetFocus();
  table->Command(0)->SetInsertionPoint(0);
  NDEventRec bad = Key(0, U'7');
  EXPECT_EQ(1u, table->IsKeyOurs(&bad));
  EXPECT_STREQ("xx", table->Command(0)->GetText()) << "only 0, 1 and X go into bits";
  NDEventRec one = Key(0, U'1');
  table->IsKeyOurs(&one);
  EXPECT_STREQ("1x", table->Command(0)->GetText()) << "a bit replaces the one under the insertion point";
  EXPECT_EQ(4u, table->GetFocusColumn()) << "at the command field's last place: on to the pod bits";
  EXPECT_EQ(0, table->Pod(0)->GetInsertionPoint());
  EXPECT_STREQ("1x", Table().GetQualifierCommand(9, 0).c_str()) << "leaving the field stores it";
  NDEventRec down = Key(key_code::kDown);
  EXPECT_EQ(1u, table->IsKeyOurs(&down));
  EXPECT_EQ(1u, table->GetCurrentRow());
  NDEventRec up = Key(key_code::kUp);
  table->IsKeyOurs(&up);
  EXPECT_EQ(0u, table->GetCurrentRow());
  ASSERT_EQ(0, table->SetCurrentRow(9, conditions));
  table->Boards(9)->SetFocus();
  EXPECT_EQ(0u, table->IsKeyOurs(&down)) << "the board list takes Down itself";
  NDEventRec tab = Key(key_code::kTab);
  table->IsKeyOurs(&tab);
  EXPECT_EQ(9u, table->GetCurrentRow());
  EXPECT_EQ(1u, table->GetFocusColumn()) << "Tab on the bottom row wraps to its name";
  table->Enabled(9)->SetFocus();
  NDEventRec enter = Key(key_code::kReturn);
  table->IsKeyOurs(&enter);
  EXPECT_EQ(0, Table().GetEnabled(0)) << "Return toggles the enabled flag";
  NDEventRec other = Key(key_code::kF1);
  EXPECT_EQ(0u, table->IsKeyOurs(&other));
  dialog.Terminate();
}

// A click on another row stores the edited name first, then makes that row current.
TEST_F(ModuleEventsDlgTest, AClickOnARowStoresTheRowLeft) {
  EventWinModuleEventsDlg dialog;
  EventPan* table = Shown(dialog);
  table->Name(0)->SetText("Edited");
  NDEventRec click;
  click.button = 1;
  const NDRect16 row = table->Hilight(3)->GetWinBox();
  click.loc.x = static_cast<std::int16_t>(row.ori.x + 5);
  click.loc.y = static_cast<std::int16_t>(row.ori.y + 5);
  table->NfyMouseClick(&click);
  EXPECT_EQ(3u, table->GetCurrentRow());
  EXPECT_STREQ("Edited", Table().GetName(9).c_str());
  EXPECT_STREQ("E8", Table().GetName(8).c_str());
  dialog.Terminate();
}

// A low table builds the rows that fit, shows the scroll bar and keeps the current row in view.
TEST_F(ModuleEventsDlgTest, ALowTableScrolls) {
  EventWinModuleEventsDlg dialog;
  dialog.Init();
  EventPan* table = dialog.GetTable();
  NDRect16 box = table->GetBox();
  box.ext.y = 15 + 4 * 25 + 10;
  table->SetBox(&box);
  table->NfyResize();
  ASSERT_EQ(4u, table->GetBuiltRows());
  EXPECT_TRUE(table->GetScrollbar()->IsVisible());
  EXPECT_EQ(4, table->GetScrollbar()->GetInfo().thumb);
  ConditionList conditions;
  ASSERT_EQ(0, table->SetCurrentRow(6, conditions));
  EXPECT_EQ(3u, table->GetTopRow());
  EXPECT_STREQ("4", table->Number(3)->GetLabel());
  EXPECT_STREQ("E3", table->Name(3)->GetText());
  dialog.Terminate();
}

TEST_F(ModuleEventsDlgTest, TheDialogIsDrawn) {
  EventWinModuleEventsDlg dialog;
  Shown(dialog);
  EXPECT_GT(SaveWindowPicture(dialog, "panelcore_ModuleEventsDlg.png"), 1000) << "the picture is not blank";
  EXPECT_EQ(740, dialog.GetBox().ext.x);
  dialog.Terminate();
}
