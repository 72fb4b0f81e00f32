// workspacetreecommands_test.cpp - the workspace tree's commands on real spectral-jitter
// measurements on the firmware server program: open, close and save from the tree and by double
// click, a running measurement left alone, and the Edit menu's cut, copy, paste and delete
// carried out by the tree while it has the focus, on a label's text while one is edited
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compoundpeer.h"
#include "mdimeasurement/qzMDI.h"
#include "mdimeasurement/qzMeasureChildFrame.h"
#include "mdimeasurement/qzMeasureView.h"
#include "mdiwindows/qzWorkspaceWndMgr.h"
#include "mfclite/cwnd.h"
#include "pages/modalrun.h"
#include "winlite/clipboard.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"
#include "workspaceitemsfixture.h"
#include "workspacemodel/qzWorkspaceMenuCommands.h"

namespace {

using otlite::HTREEITEM;
using Tree = CqzWorkspaceTreeCtrl;

class WorkspaceTreeCommandsTest : public WorkspaceItemsFixture {
 protected:
  void SetUp() override {
    WorkspaceItemsFixture::SetUp();
    bar_ = std::make_unique<CqzWorkspaceWndMgr>();
    ASSERT_TRUE(bar_->Create(frame_, "Workspace", winlite::WS_VISIBLE, 0xF11, 32781));
    bar_->MoveWindow({0, 0, 150, 400});
    InstallWorkspaceMenuCommands(menu_);
    winlite::OpenClipboard(nullptr);
    winlite::EmptyClipboard();
    winlite::CloseClipboard();
  }
  void TearDown() override {
    bar_.reset();
    WorkspaceItemsFixture::TearDown();
  }
  CqzWorkspaceTreeCtrl& TreeCtrl() { return bar_->Tree(); }
  HTREEITEM Child(int n) {
    HTREEITEM node = TreeCtrl().GetChildItem(TreeCtrl().GetRootItem());
    while (node && n-- > 0) node = TreeCtrl().GetNextSiblingItem(node);
    return node;
  }
  // A click on the node's label, as the user selects it.
  void Click(HTREEITEM node) {
    winlite::RECT box;
    ASSERT_TRUE(TreeCtrl().GetItemRect(node, box, true));
    TreeCtrl().SendMessage(winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(box.left + 4, box.top + 4));
  }
  // The tree's command through the docking window, as the main frame routes it.
  void TreeCommand(winlite::UINT id) { EXPECT_TRUE(bar_->OnCmdMsg(id)) << id; }
  // A command of the main menu.
  void MenuCommand(int id) {
    winlite::LRESULT result = 0;
    EXPECT_TRUE(menu_.OnWndMsg(winlite::WM_COMMAND, static_cast<winlite::WPARAM>(id), 0, result)) << id;
  }
  bool OnClipboard() { return winlite::IsClipboardFormatAvailable(model_->m_clipboardFormat); }
  // Bench.mws with the measurements, opened with them closed; the tree has the focus.
  void OpenClosedBench(const std::vector<std::string>& names) {
    SaveBench(names);
    ASSERT_EQ(model_->OpenDocumentFile(File("Bench.mws")), model_) << testing::PrintToString(boxes_);
    for (const CqzMDICollectionItem& item : model_->m_items.Value()) item.m_measurement->Close();
    ASSERT_EQ(OpenWindows(), 0);
    winlite::SetFocus(TreeCtrl().m_hWnd);
  }

  std::unique_ptr<CqzWorkspaceWndMgr> bar_;
  mfclite::CWnd menu_;
};

TEST_F(WorkspaceTreeCommandsTest, OpenCloseAndSaveActOnTheSelectedMeasurementAndADoubleClickOpens) {
  OpenClosedBench({"Eye1", "Eye2"});
  CqzMDICollectionItem* eye2 = model_->GetItem(1);
  Click(Child(1));
  EXPECT_TRUE(TreeCtrl().IsCommandEnabled(Tree::kOpen));
  EXPECT_FALSE(TreeCtrl().IsCommandEnabled(Tree::kClose));
  EXPECT_FALSE(TreeCtrl().IsCommandEnabled(Tree::kSave));

  TreeCommand(Tree::kOpen);
  ASSERT_EQ(OpenWindows(), 1);
  ASSERT_NE(eye2->m_measurement, nullptr);
  EXPECT_EQ(eye2->m_measurement->GetTitle(), "Eye2");
  EXPECT_EQ(winlite::GetFocus(), TreeCtrl().m_hWnd);
  // Opening it again only brings it up.
  TreeCommand(Tree::kOpen);
  EXPECT_EQ(OpenWindows(), 1);

  eye2->m_measurement->GetDocument()->SetModifiedFlag(true);
  ASSERT_TRUE(TreeCtrl().IsCommandEnabled(Tree::kSave));
  TreeCommand(Tree::kSave);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  EXPECT_FALSE(eye2->m_measurement->GetDocument()->IsModified());

  TreeCommand(Tree::kClose);
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_FALSE(eye2->m_open);
  EXPECT_EQ(model_->m_items.Value().size(), 2u);

  // A double click on the first measurement's label opens it and selects its item.
  winlite::RECT box;
  ASSERT_TRUE(TreeCtrl().GetItemRect(Child(0), box, true));
  TreeCtrl().SendMessage(winlite::WM_LBUTTONDBLCLK, 0, winlite::MAKELPARAM(box.left + 4, box.top + 4));
  EXPECT_EQ(OpenWindows(), 1);
  ASSERT_NE(model_->GetItem(0)->m_measurement, nullptr);
  EXPECT_EQ(model_->m_selectedItem.Value(), model_->GetItem(0));
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);

  // The root has no measurement: its commands do nothing.
  Click(TreeCtrl().GetRootItem());
  TreeCommand(Tree::kOpen);
  EXPECT_EQ(OpenWindows(), 1);
  EXPECT_FALSE(TreeCtrl().IsCommandEnabled(Tree::kCut));
  EXPECT_FALSE(TreeCtrl().IsCommandEnabled(Tree::kCopy));
  EXPECT_FALSE(TreeCtrl().IsCommandEnabled(Tree::kDelete));
}

TEST_F(WorkspaceTreeCommandsTest, ARunningMeasurementCannotBeClosedSavedCutCopiedOrDeleted) {
  OpenClosedBench({"Eye1"});
  Click(Child(0));
  TreeCommand(Tree::kOpen);
  CqzMeasureView& view = dynamic_cast<CqzMeasureChildFrame*>(model_->GetItem(0)->m_measurement)->View();
  view.m_busy.SetValue(true);
  for (winlite::UINT id : {Tree::kClose, Tree::kSave, Tree::kCut, Tree::kCopy, Tree::kDelete, Tree::kProperties, Tree::kRename})
    EXPECT_FALSE(TreeCtrl().IsCommandEnabled(id)) << id;
  EXPECT_FALSE(model_->IsCommandEnabled(57634));
  TreeCommand(Tree::kClose);
  MenuCommand(32782);
  EXPECT_EQ(OpenWindows(), 1);
  view.m_busy.SetValue(false);
  for (winlite::UINT id : {Tree::kClose, Tree::kSave, Tree::kCut, Tree::kCopy, Tree::kDelete, Tree::kProperties, Tree::kRename})
    EXPECT_TRUE(TreeCtrl().IsCommandEnabled(id)) << id;
}

TEST_F(WorkspaceTreeCommandsTest, PropertiesShowsTheOpenMeasurementsPropertySheetAndGivesTheFocusBack) {
  ASSERT_NE(NewMeasurement("Bench"), nullptr) << testing::PrintToString(boxes_);
  Click(Child(0));
  ASSERT_TRUE(TreeCtrl().IsCommandEnabled(Tree::kProperties));
  winlite::TestDriver driver(backend_);
  bool opened = false;
  RunModal(driver, PropertiesTitle("Bench"), [&] { return bar_->OnCmdMsg(Tree::kProperties); },
           [&](winlite::HWND sheet) {
             opened = true;
             driver.Click(winlite::GetDlgItem(sheet, winlite::IDCANCEL));
           });
  EXPECT_TRUE(opened);
  EXPECT_EQ(winlite::GetFocus(), TreeCtrl().m_hWnd);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);

  // A closed measurement has no sheet to show.
  model_->GetItem(0)->m_measurement->GetDocument()->SetModifiedFlag(false);
  TreeCommand(Tree::kClose);
  ASSERT_EQ(OpenWindows(), 0);
  EXPECT_FALSE(TreeCtrl().IsCommandEnabled(Tree::kProperties));
}

TEST_F(WorkspaceTreeCommandsTest, TheEditMenuCopiesPastesAndDeletesThroughTheTreeOnlyWhileItHasTheFocus) {
  OpenClosedBench({"Eye1"});
  Click(Child(0));
  EXPECT_TRUE(model_->IsCommandEnabled(57634));
  EXPECT_FALSE(model_->IsCommandEnabled(57637));
  MenuCommand(57634);
  ASSERT_TRUE(OnClipboard()) << testing::PrintToString(boxes_);
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_EQ(model_->m_selectedItem.Value(), model_->GetItem(0));

  // With the focus elsewhere the Edit commands are disabled and do nothing.
  winlite::SetFocus(frame_);
  for (int id : {57635, 57634, 57637, 32782}) EXPECT_FALSE(model_->IsCommandEnabled(id)) << id;
  MenuCommand(57637);
  MenuCommand(32782);
  EXPECT_EQ(model_->m_items.Value().size(), 1u);

  winlite::SetFocus(TreeCtrl().m_hWnd);
  ASSERT_TRUE(model_->IsCommandEnabled(57637));
  MenuCommand(57637);
  ASSERT_EQ(model_->m_items.Value().size(), 2u) << testing::PrintToString(boxes_);
  EXPECT_EQ(OpenWindows(), 1);
  // The copied name and the count of the template's measurements: one new one came before.
  EXPECT_EQ(model_->GetItem(1)->m_title, "Eye12");
  EXPECT_EQ(winlite::GetFocus(), TreeCtrl().m_hWnd);
  // The pasted measurement has no file yet: Save asks for one and writes it.
  Click(Child(1));
  chosen_ = {File("Pasted.mcp")};
  TreeCommand(Tree::kSave);
  EXPECT_EQ(model_->GetItem(1)->m_path, File("Pasted.mcp"));
  const std::vector<std::string> listed = compoundpeer::ListWithOlefile(File("Pasted.mcp"));
  ASSERT_GE(listed.size(), 4u) << testing::PrintToString(listed);
  EXPECT_EQ(listed[0], "ISSUES 0");
  EXPECT_EQ(listed[3], "STORAGE QZ Measurement Control CB861B88-543F-48D2-9FD7-96FD12194231");

  // Delete asks first; No keeps the item, Yes removes it.
  Click(Child(0));
  answers_ = {winlite::IDNO};
  MenuCommand(32782);
  EXPECT_EQ(model_->m_items.Value().size(), 2u);
  answers_ = {winlite::IDYES};
  MenuCommand(32782);
  ASSERT_EQ(model_->m_items.Value().size(), 1u);
  EXPECT_EQ(model_->GetItem(0)->m_measurement, model_->m_measurements->GetOpenWindows().at(0));
  EXPECT_EQ(TreeCtrl().GetItemData(Child(0)), 0);
}

TEST_F(WorkspaceTreeCommandsTest, CutIsACopyThenADeleteAndLeavesNoSelectionOfTheRemovedItem) {
  OpenClosedBench({"Eye1", "Eye2"});
  // The Edit menu's Cut (Ctrl+X is not the tree's own key).
  Click(Child(0));
  ASSERT_TRUE(model_->IsCommandEnabled(57635));
  answers_ = {winlite::IDYES};
  MenuCommand(57635);
  EXPECT_TRUE(OnClipboard());
  ASSERT_EQ(model_->m_items.Value().size(), 1u);
  EXPECT_EQ(model_->GetItem(0)->m_title, "Eye2");
  EXPECT_EQ(model_->m_selectedItem.Value(), nullptr);

  // The tree's own Cut: refused, the item stays and is the selected one.
  winlite::OpenClipboard(nullptr);
  winlite::EmptyClipboard();
  winlite::CloseClipboard();
  Click(Child(0));
  answers_ = {winlite::IDNO};
  TreeCommand(Tree::kCut);
  EXPECT_TRUE(OnClipboard());
  ASSERT_EQ(model_->m_items.Value().size(), 1u);
  EXPECT_EQ(model_->m_selectedItem.Value(), model_->GetItem(0));
  answers_ = {winlite::IDYES};
  TreeCommand(Tree::kCut);
  EXPECT_TRUE(model_->m_items.Value().empty());
  EXPECT_EQ(model_->m_selectedItem.Value(), nullptr);

  // Pasted back through the tree's own command.
  TreeCommand(Tree::kPaste);
  ASSERT_EQ(model_->m_items.Value().size(), 1u) << testing::PrintToString(boxes_);
  // The cut name and the count of the template's measurements: two new ones came before.
  EXPECT_EQ(model_->GetItem(0)->m_title, "Eye23");
}

// The main Edit menu, with the focus in the label's edit window: copy "Ey" of "Eye1", paste it at
// the end, delete the character after the caret, then a selection.
TEST_F(WorkspaceTreeCommandsTest, WhileALabelIsEditedTheEditCommandsActOnItsTextAndLeaveTheMeasurementAlone) {
  OpenClosedBench({"Eye1"});
  Click(Child(0));
  const winlite::HWND edit = TreeCtrl().EditLabel(Child(0));
  ASSERT_NE(edit, nullptr);
  winlite::SetFocus(edit);
  ASSERT_TRUE(winlite::OpenClipboard(nullptr));
  winlite::EmptyClipboard();
  winlite::CloseClipboard();
  EXPECT_TRUE(TreeCtrl().CanCopy());
  EXPECT_TRUE(TreeCtrl().CanDelete());
  EXPECT_FALSE(TreeCtrl().CanPaste());
  // Were the measurement removed, the user would have agreed.
  answers_ = {winlite::IDYES};
  winlite::SendMessage(edit, winlite::EM_SETSEL, 0, 2);
  MenuCommand(57634);
  EXPECT_EQ(winlite::GetClipboardData(winlite::CF_TEXT), std::optional<std::string>("Ey"));
  EXPECT_TRUE(TreeCtrl().CanPaste());
  winlite::SendMessage(edit, winlite::EM_SETSEL, 4, 4);
  MenuCommand(57637);
  EXPECT_EQ(winlite::GetWindowText(edit), "Eye1Ey");
  winlite::SendMessage(edit, winlite::EM_SETSEL, 1, 1);
  MenuCommand(32782);
  EXPECT_EQ(winlite::GetWindowText(edit), "Ee1Ey");
  winlite::SendMessage(edit, winlite::EM_SETSEL, 0, 2);
  MenuCommand(32782);
  EXPECT_EQ(winlite::GetWindowText(edit), "1Ey");
  ASSERT_EQ(TreeCtrl().GetEditControl(), edit);
  EXPECT_EQ(model_->m_items.Value().size(), 1u);
  EXPECT_FALSE(OnClipboard());
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

}  // namespace
