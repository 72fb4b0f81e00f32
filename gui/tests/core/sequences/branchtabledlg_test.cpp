// branchtabledlg_test.cpp - the branch table dialog on the real firmware server (a central
// clock module), on Qt's offscreen platform: free conditions, the IF and GOTO lists, add and
// delete, OK and Cancel as the server reads them back, and its picture
// (gui-shots/panelcore_BranchTableDlg.png)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../windowpicture.h"
#include "basetypes/conditionlist.h"
#include "display/keycodes.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "sequencedialogtest.h"
#include "sequences/branchpan.h"
#include "sequences/branchtabledlg.h"
#include "sequences/sequenceevents.h"

namespace {

// The dialog works on the GUI's one model; three blocks, the second labelled A and the third B, events E0 to E9.
class BranchTableDlgTest : public SequenceDialogTest {
protected:
  void SetUp() override {
    SequenceDialogTest::SetUp();
    Send(":SGEN:GLOB:SEQ " + Sequence("(SEQ," + Block() + ",'A'," + Block() + ",'B'," + Block() + ")"));
    Reload();
  }
  static std::vector<std::string> Labels(const NDCBox* box) {
    std::vector<std::string> labels;
    for (int i = 0; i < box->GetMaxElts(); ++i) labels.emplace_back(box->GetEltLabel(i));
    return labels;
  }
  static bool Enabled(const EventWinBranchTableDlg& dialog, const char* name) {
    return dialog.GetNamedWgt(name)->IsEnabled() != 0;
  }
};

}  // namespace

// A new branch takes the free event name of the lowest index; the IF list offers the rest from
// event 0 up and DEFAULT, the GOTO list the labels from the highest block down, empty and END.
TEST_F(BranchTableDlgTest, NewBranchesTakeFreeConditions) {
  EventWinBranchTableDlg dialog(2);
  dialog.Init();
  BranchPan* table = dialog.GetTable();
  ASSERT_NE(nullptr, table);
  EXPECT_EQ(0u, table->GetBuiltRows());
  EXPECT_FALSE(Enabled(dialog, "PButDelete")) << "no branch to delete";
  dialog.HitPButAdd();
  ASSERT_EQ(1u, table->GetBuiltRows());
  EXPECT_STREQ("E0", model_->GetReactIf(2, 0).c_str());
  EXPECT_TRUE(Enabled(dialog, "PButDelete"));
  dialog.HitPButAdd();
  EXPECT_STREQ("E1", model_->GetReactIf(2, 1).c_str());
  EXPECT_EQ(1u, table->GetCurrentRow()) << "the new branch is current";
  const std::vector<std::string> ifs = {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "DEFAULT"};
  EXPECT_EQ(ifs, Labels(table->If(1)));
  const std::vector<std::string> gotos = {"", "B", "A", "END"};
  EXPECT_EQ(gotos, Labels(table->Goto(1)));
  EXPECT_NE(std::string::npos, Answer(":SGEN:GLOB:SEQ?").find("E1")) << "every change reaches the instrument";
  dialog.Terminate();
}

// With every event name and DEFAULT in use nothing can be added; deleting frees a name, and the
// last row's deletion makes the row above current.
TEST_F(BranchTableDlgTest, AddAndDeleteFollowTheFreeNames) {
  EventWinBranchTableDlg dialog(1);
  dialog.Init();
  BranchPan* table = dialog.GetTable();
  for (int n = 0; n < 11; ++n) dialog.HitPButAdd();
  ASSERT_EQ(11ul, model_->GetBlockNumBranches(1));
  EXPECT_STREQ("DEFAULT", model_->GetReactIf(1, 10).c_str());
  EXPECT_FALSE(Enabled(dialog, "PButAdd"));
  EXPECT_EQ(0, table->If(0)->IsEnabled());
  dialog.HitPButDelete();
  EXPECT_EQ(10ul, model_->GetBlockNumBranches(1));
  EXPECT_EQ(9u, table->GetCurrentRow());
  EXPECT_TRUE(Enabled(dialog, "PButAdd"));
  for (int n = 0; n < 10; ++n) dialog.HitPButDelete();
  EXPECT_EQ(0ul, model_->GetBlockNumBranches(1));
  EXPECT_FALSE(Enabled(dialog, "PButDelete"));
  dialog.Terminate();
}

// TRIG and VXI are stored with the row; OK switches the block's synchronisation off and sends;
// Cancel sends the sequence of the opening.
TEST_F(BranchTableDlgTest, OkSendsAndCancelRestores) {
  const std::string opening = Answer(":SGEN:GLOB:SEQ?");
  {
    EventWinBranchTableDlg dialog(3);
    dialog.Init();
    ConditionList conditions;
    ASSERT_EQ(0, dialog.SaveSequence(conditions)) << Messages(conditions);
    dialog.HitPButAdd();
    dialog.HitPButAdd();
    EXPECT_NE(opening, Answer(":SGEN:GLOB:SEQ?"));
    dialog.HitPButCancel();
    dialog.Terminate();
  }
  EXPECT_EQ(0ul, model_->GetBlockNumBranches(3));
  EXPECT_EQ(opening, Answer(":SGEN:GLOB:SEQ?"));
  {
    EventWinBranchTableDlg dialog(3);
    dialog.Init();
    dialog.HitPButAdd();
    BranchPan* table = dialog.GetTable();
    table->Trig(0)->SetText("0");
    table->Vxi(0)->SetText("101");
    dialog.HitPButOk();
    dialog.Terminate();
  }
  ASSERT_EQ(1ul, model_->GetBlockNumBranches(3));
  EXPECT_STREQ("101", model_->GetReactVxi(3, 0).c_str());
  EXPECT_NE(std::string::npos, Answer(":SGEN:GLOB:SEQ?").find("E0")) << Answer(":SGEN:GLOB:SEQ?");
}

// The keys: Tab walks IF, GOTO, TRIG and VXI; a full TRIG hands on to VXI, a full VXI to the
// next branch; only 0 and 1 are typed, and only into TRIG and VXI.
TEST_F(BranchTableDlgTest, TheKeysWalkTheBranches) {
  EventWinBranchTableDlg dialog(1);
  dialog.Init();
  dialog.HitPButAdd();
  dialog.HitPButAdd();
  dialog.Show();
  NDEvent::ProcessPending();
  BranchPan* table = dialog.GetTable();
  ConditionList conditions;
  ASSERT_EQ(0, table->SetCurrentRow(0, conditions));
  table->If(0)->SetFocus();
  NDEventRec key;
  key.key = display::key_code::kTab;
  EXPECT_EQ(1u, table->IsKeyOurs(&key));
  EXPECT_EQ(2u, table->GetFocusColumn());
  table->IsKeyOurs(&key);
  EXPECT_EQ(3u, table->GetFocusColumn());
  key.key = 0;
  key.ch = U'X';
  table->IsKeyOurs(&key);
  EXPECT_STREQ("0", table->Trig(0)->GetText()) << "TRIG takes 0 or 1 only";
  key.ch = U'1';
  table->IsKeyOurs(&key);
  EXPECT_STREQ("1", table->Trig(0)->GetText());
  EXPECT_EQ(4u, table->GetFocusColumn()) << "a full TRIG hands on to VXI (central module)";
  EXPECT_EQ(0ul, model_->GetReactTrig(1, 0)) << "moving the focus stores nothing";
  table->IsKeyOurs(&key);
  table->IsKeyOurs(&key);
  EXPECT_EQ(1u, table->GetCurrentRow()) << "a full VXI hands on to the next branch";
  EXPECT_EQ(1ul, model_->GetReactTrig(1, 0)) << "the row is stored when the branch is left";
  EXPECT_STREQ("11", model_->GetReactVxi(1, 0).Left(2).c_str());
  EXPECT_EQ(1u, table->GetFocusColumn());
  key.ch = 0;
  key.key = display::key_code::kDown;
  EXPECT_EQ(0u, table->IsKeyOurs(&key)) << "the IF list takes Down itself";
  dialog.Terminate();
}

TEST_F(BranchTableDlgTest, TheDialogIsDrawn) {
  EventWinBranchTableDlg dialog(2);
  dialog.Init();
  dialog.HitPButAdd();
  dialog.HitPButAdd();
  dialog.Show();
  EXPECT_STREQ("Branch Table for Block 2", dialog.GetLabel());
  EXPECT_GT(SaveWindowPicture(dialog, "panelcore_BranchTableDlg.png"), 1000) << "the picture is not blank";
  dialog.Terminate();
}
