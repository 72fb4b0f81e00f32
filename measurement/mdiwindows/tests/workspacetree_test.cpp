// workspacetree_test.cpp - the docking workspace window and its tree over the workspace model:
// the root alone for an empty workspace, rebuilding and renumbering as the items change, the
// selection passed to the model, renaming by label editing, the measurement menu by mouse and by
// keyboard, the bar's own menu (also from the tree's empty space), CTRL letter keys from the
// keyboard, and the expanded flag as the workspace file keeps it
#include <gtest/gtest.h>

#include <algorithm>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "display/headless.h"
#include "display/keycodes.h"
#include "framework/qzTavGlobals.h"
#include "mdiwindows/qzMDICollectionItem.h"
#include "mdiwindows/qzWorkspaceWndMgr.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "winlite/accelerator.h"
#include "winlite/clipboard.h"
#include "winlite/dialogkeys.h"
#include "winlite/menuitem.h"
#include "winlite/messagespy.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

namespace fs = std::filesystem;
using otlite::HTREEITEM;
using winlite::POINT;

class WorkspaceTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    std::string pattern = (fs::temp_directory_path() / "workspacetree.XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      return winlite::IDOK;
    });
    winlite::SetMenuChooser([this](const std::vector<winlite::ShownMenuItem>& items, POINT at) {
      menus_.push_back(at);
      shown_ = items;
      return 0u;
    });
    winlite::RegisterClass({"WorkspaceTreeTestFrame", winlite::DefWindowProc});
    frame_ = winlite::CreateWindow("WorkspaceTreeTestFrame", "Frame", winlite::WS_CAPTION, {0, 0, 600, 500}, nullptr, 0);
    winlite::ShowWindow(frame_, winlite::SW_SHOW);
    bar_ = std::make_unique<CqzWorkspaceWndMgr>();
    ASSERT_TRUE(bar_->Create(frame_, "Workspace", winlite::WS_VISIBLE, 0xF11, 32781));
    bar_->MoveWindow({0, 0, 150, 400});
  }
  void TearDown() override {
    bar_.reset();
    CqzWorkspaceModel::ReleaseInstance();
    winlite::SetMenuChooser(nullptr);
    winlite::SetMessageBoxHandler(nullptr);
    winlite::Shutdown();
    fs::remove_all(folder_);
  }
  CqzWorkspaceTreeCtrl& Tree() { return bar_->Tree(); }
  // Items with these titles, each with a file of its own, as one change of the list.
  void SetItems(const std::vector<std::string>& titles) {
    CqzWorkspaceModel* model = GetWorkspaceModel();
    model->m_items.Lock();
    model->m_items.Value().clear();
    for (const std::string& title : titles) {
      const std::string path = (folder_ / (title + ".mcp")).string();
      std::ofstream(path) << "measurement";
      CqzMDICollectionItem item(path);
      item.m_title = title;
      model->m_items.Value().push_back(item);
    }
    model->m_items.Unlock(true);
  }
  std::vector<std::string> Nodes() {
    std::vector<std::string> nodes{Tree().GetItemText(Tree().GetRootItem())};
    for (HTREEITEM node = Tree().GetChildItem(Tree().GetRootItem()); node; node = Tree().GetNextSiblingItem(node))
      nodes.push_back(Tree().GetItemText(node) + "=" + std::to_string(Tree().GetItemData(node)));
    return nodes;
  }
  HTREEITEM Child(int index) {
    HTREEITEM node = Tree().GetChildItem(Tree().GetRootItem());
    while (node && index-- > 0) node = Tree().GetNextSiblingItem(node);
    return node;
  }
  POINT LabelOnScreen(HTREEITEM node) {
    winlite::RECT box;
    EXPECT_TRUE(Tree().GetItemRect(node, box, true));
    return winlite::ClientToScreen(Tree().m_hWnd, {box.left + 4, box.top + 4});
  }
  void AskForMenu(POINT screen) {
    Tree().SendMessage(winlite::WM_CONTEXTMENU, 0, winlite::MAKELPARAM(screen.x, screen.y));
  }

  display::HeadlessBackend backend_;
  fs::path folder_;
  winlite::HWND frame_ = nullptr;
  std::unique_ptr<CqzWorkspaceWndMgr> bar_;
  std::vector<std::string> boxes_;
  std::vector<POINT> menus_;
  std::vector<winlite::ShownMenuItem> shown_;
};

// What the bar's menu shows: each item's text, "-" for a separator.
std::vector<std::string> MenuTexts(const std::vector<winlite::ShownMenuItem>& items) {
  std::vector<std::string> texts;
  for (const winlite::ShownMenuItem& item : items) texts.push_back(item.type == winlite::MFT_SEPARATOR ? "-" : item.text);
  return texts;
}

TEST_F(WorkspaceTreeTest, AnEmptyWorkspaceShowsItsRootAloneOnTheOneMeasurementTab) {
  EXPECT_EQ(bar_->Tabs().GetTabCount(), 1);
  EXPECT_EQ(bar_->Tabs().GetTabLabel(0), "Measurement");
  EXPECT_EQ(winlite::GetDlgCtrlID(Tree().m_hWnd), 5000);
  EXPECT_EQ(winlite::GetStyle(Tree().m_hWnd) & 0x2F, 0x2Fu);
  EXPECT_TRUE(winlite::IsWindowVisible(Tree().m_hWnd));
  EXPECT_EQ(Nodes(), std::vector<std::string>{"Measurement"});
  EXPECT_EQ(Tree().GetItemData(Tree().GetRootItem()), -1);
  GetWorkspaceModel()->SetTitle("Run.mws");
  bar_->Refresh();
  EXPECT_EQ(Nodes(), std::vector<std::string>{"Run"});
  EXPECT_TRUE(Tree().IsExpanded(Tree().GetRootItem()));
}

TEST_F(WorkspaceTreeTest, ChangedItemsRebuildTheTreeAndRemovingTheFirstRenumbersTheOthers) {
  SetItems({"Eye1", "Jitter1", "Ber1"});
  EXPECT_EQ(Nodes(), (std::vector<std::string>{"Measurement", "Eye1=0", "Jitter1=1", "Ber1=2"}));
  EXPECT_EQ(Tree().ItemOfNode(Child(1)), GetWorkspaceModel()->GetItem(1));
  EXPECT_EQ(Tree().ItemOfNode(Tree().GetRootItem()), nullptr);
  EXPECT_EQ(Tree().ItemOfNode(nullptr), nullptr);
  CqzWorkspaceModel* model = GetWorkspaceModel();
  model->m_items.Lock();
  model->m_items.Value().pop_front();
  model->m_items.Unlock(true);
  EXPECT_EQ(Nodes(), (std::vector<std::string>{"Measurement", "Jitter1=0", "Ber1=1"}));
}

TEST_F(WorkspaceTreeTest, ASelectionMadeInTheFocusedTreeBecomesTheModelsSelectedItem) {
  SetItems({"Eye1", "Jitter1"});
  CqzWorkspaceModel* model = GetWorkspaceModel();
  // Without the focus the tree's selection is its own.
  Tree().SelectItem(Child(0));
  EXPECT_EQ(model->m_selectedItem.Value(), nullptr);
  winlite::SetFocus(Tree().m_hWnd);
  Tree().SelectItem(Child(1));
  EXPECT_EQ(model->m_selectedItem.Value(), model->GetItem(1));
  Tree().SelectItem(Tree().GetRootItem());
  EXPECT_EQ(model->m_selectedItem.Value(), nullptr);
  // With no active measurement a selected item does not move the tree's selection.
  model->m_selectedItem.SetValue(model->GetItem(0));
  EXPECT_EQ(Tree().GetSelectedItem(), Tree().GetRootItem());
  // A rebuild of the focused tree keeps the model's selection and selects its node.
  model->m_items.Lock();
  model->m_items.Value().push_back(CqzMDICollectionItem((folder_ / "Ber1.mcp").string()));
  model->m_items.Unlock(true);
  EXPECT_EQ(Tree().GetCount(), 4);
  EXPECT_EQ(Tree().GetSelectedItem(), Child(0));
  EXPECT_EQ(model->m_selectedItem.Value(), model->GetItem(0));
}

TEST_F(WorkspaceTreeTest, EditingAMeasurementsLabelRenamesItsFileAndACancelOrRefusalKeepsTheLabel) {
  SetItems({"Eye1", "Jitter1"});
  winlite::HWND edit = Tree().EditLabel(Child(0));
  ASSERT_NE(edit, nullptr);
  winlite::SetWindowText(edit, "Eye Run");
  winlite::SendMessage(edit, winlite::WM_KEYDOWN, winlite::VK_RETURN, 0);
  EXPECT_EQ(Nodes(), (std::vector<std::string>{"Measurement", "Eye Run=0", "Jitter1=1"}));
  EXPECT_TRUE(fs::exists(folder_ / "Eye Run.mcp"));
  EXPECT_FALSE(fs::exists(folder_ / "Eye1.mcp"));
  EXPECT_EQ(GetWorkspaceModel()->GetItem(0)->m_title, "Eye Run");

  edit = Tree().EditLabel(Child(1));
  winlite::SetWindowText(edit, "Other");
  winlite::SendMessage(edit, winlite::WM_KEYDOWN, winlite::VK_ESCAPE, 0);
  // A name of blanks is refused by the item.
  edit = Tree().EditLabel(Child(1));
  winlite::SetWindowText(edit, "   ");
  winlite::SendMessage(edit, winlite::WM_KEYDOWN, winlite::VK_RETURN, 0);
  EXPECT_EQ(Nodes(), (std::vector<std::string>{"Measurement", "Eye Run=0", "Jitter1=1"}));
  EXPECT_TRUE(fs::exists(folder_ / "Jitter1.mcp"));

  // The root keeps what was typed until the next rebuild.
  edit = Tree().EditLabel(Tree().GetRootItem());
  winlite::SetWindowText(edit, "Mine");
  winlite::SendMessage(edit, winlite::WM_KEYDOWN, winlite::VK_RETURN, 0);
  EXPECT_EQ(Tree().GetItemText(Tree().GetRootItem()), "Mine");
  bar_->Refresh();
  EXPECT_EQ(Tree().GetItemText(Tree().GetRootItem()), "Measurement");
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(WorkspaceTreeTest, RenameComesFromF2AndTheMenuCommandForASelectedMeasurement) {
  SetItems({"Eye1"});
  EXPECT_FALSE(Tree().IsCommandEnabled(CqzWorkspaceTreeCtrl::kRename));
  Tree().SelectItem(Child(0));
  EXPECT_TRUE(Tree().IsCommandEnabled(CqzWorkspaceTreeCtrl::kRename));
  EXPECT_TRUE(Tree().IsCommandEnabled(CqzWorkspaceTreeCtrl::kMainRename));
  Tree().SendMessage(winlite::WM_KEYDOWN, winlite::VK_F1 + 1, 0);
  ASSERT_NE(Tree().GetEditControl(), nullptr);
  EXPECT_EQ(winlite::GetWindowText(Tree().GetEditControl()), "Eye1");
  winlite::SendMessage(Tree().GetEditControl(), winlite::WM_KEYDOWN, winlite::VK_ESCAPE, 0);
  EXPECT_TRUE(bar_->OnCmdMsg(CqzWorkspaceTreeCtrl::kMainRename));
  EXPECT_NE(Tree().GetEditControl(), nullptr);
  EXPECT_FALSE(bar_->OnCmdMsg(32786));  // New Measurement is not the tree's
  // Hidden, the tree renames nothing.
  bar_->ShowWindow(winlite::SW_HIDE);
  EXPECT_FALSE(Tree().IsCommandEnabled(CqzWorkspaceTreeCtrl::kRename));
}

// The tree's keys turn into its commands: each key's command sent to the tree.
TEST_F(WorkspaceTreeTest, TheTreesKeysBecomeItsCommandsAltEnterTheMeasurementProperties) {
  SetItems({"Eye1"});
  Tree().SelectItem(Child(0));
  std::vector<winlite::UINT> commands;
  const winlite::HWND tree = Tree().m_hWnd;
  winlite::SetMessageSpy([&commands, tree](const winlite::MSG& msg) {
    if (msg.hwnd == tree && msg.message == winlite::WM_COMMAND) commands.push_back(winlite::LOWORD(msg.wParam));
  });
  constexpr int kAlt = 0x12, kControl = 0x11;
  winlite::SetKeyHeld(kAlt, true);
  Tree().SendMessage(winlite::WM_SYSKEYDOWN, winlite::VK_RETURN, 0);
  winlite::SetKeyHeld(kAlt, false);
  // Enter alone, and Alt with another key, are no keys of the tree.
  Tree().SendMessage(winlite::WM_KEYDOWN, winlite::VK_RETURN, 0);
  winlite::SetKeyHeld(kAlt, true);
  Tree().SendMessage(winlite::WM_SYSKEYDOWN, 'S', 0);
  winlite::SetKeyHeld(kAlt, false);
  winlite::SetKeyHeld(kControl, true);
  Tree().SendMessage(winlite::WM_KEYDOWN, 'V', 0);
  winlite::SetKeyHeld(kControl, false);
  Tree().SendMessage(winlite::WM_KEYDOWN, winlite::VK_F1 + 1, 0);
  winlite::SetMessageSpy(nullptr);
  EXPECT_EQ(commands, (std::vector<winlite::UINT>{32820, CqzWorkspaceTreeCtrl::kPaste, CqzWorkspaceTreeCtrl::kRename}));
  // F2's command started the edit.
  EXPECT_NE(Tree().GetEditControl(), nullptr);
}

TEST_F(WorkspaceTreeTest, TheMeasurementMenuShowsOnAMeasurementOrFromTheKeyboardAndTheBarsMenuElsewhere) {
  SetItems({"Eye1", "Jitter1"});
  // On the root and on empty space the tree passes the request on to the bar, whose menu shows.
  const std::vector<std::string> barMenu{"Open &Measurement...", "-", "&Hide"};
  AskForMenu(LabelOnScreen(Tree().GetRootItem()));
  EXPECT_EQ(MenuTexts(shown_), barMenu);
  AskForMenu(winlite::ClientToScreen(Tree().m_hWnd, {20, 300}));
  EXPECT_EQ(MenuTexts(shown_), barMenu);
  EXPECT_EQ(menus_.size(), 2u);
  menus_.clear();
  const POINT onJitter = LabelOnScreen(Child(1));
  AskForMenu(onJitter);
  ASSERT_EQ(menus_.size(), 1u);
  EXPECT_EQ(menus_[0].x, onJitter.x);
  EXPECT_EQ(menus_[0].y, onJitter.y);
  std::vector<winlite::UINT> ids;
  for (const winlite::ShownMenuItem& item : shown_)
    if (item.id != 0) ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<winlite::UINT>{32817, 32818, 32819, 32832, 32821, 32822, 32823, 32824, 32820}));
  // Its shortcuts are written as the main menu writes them.
  const std::vector<std::string> texts = MenuTexts(shown_);
  for (const char* text : {"Cl&ose\tCtrl+F4", "P&roperties...\tAlt+Enter"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  // The right click selected the node whose menu it opened.
  EXPECT_EQ(Tree().GetSelectedItem(), Child(1));
  // From the keyboard: the centre with nothing selected, else the selected node's corner.
  Tree().SelectItem(nullptr);
  AskForMenu({-1, -1});
  const winlite::RECT client = Tree().GetClientRect();
  const POINT centre = winlite::ClientToScreen(Tree().m_hWnd, {client.right / 2, client.bottom / 2});
  ASSERT_EQ(menus_.size(), 2u);
  EXPECT_EQ(menus_[1].x, centre.x);
  EXPECT_EQ(menus_[1].y, centre.y);
  Tree().SelectItem(Child(0));
  AskForMenu({-1, -1});
  winlite::RECT box;
  ASSERT_TRUE(Tree().GetItemRect(Child(0), box, true));
  const POINT corner = winlite::ClientToScreen(Tree().m_hWnd, {box.left, box.top});
  ASSERT_EQ(menus_.size(), 3u);
  EXPECT_EQ(menus_[2].x, corner.x);
  EXPECT_EQ(menus_[2].y, corner.y);
}

TEST_F(WorkspaceTreeTest, TheBarsMenuOffersNewMeasurementWithAWorkspaceAndPasteWithAMeasurementOnTheClipboard) {
  const auto rightClickTitle = [this] { bar_->SendMessage(winlite::WM_RBUTTONUP, 0, winlite::MAKELPARAM(20, 5)); };
  rightClickTitle();
  EXPECT_EQ(MenuTexts(shown_), (std::vector<std::string>{"Open &Measurement...", "-", "&Hide"}));
  EXPECT_EQ(shown_[0].id, 32776u);

  // A new workspace's storage, without the system state's change that the model's start makes.
  ASSERT_TRUE(GetWorkspaceModel()->COleDocument::OnNewDocument());
  rightClickTitle();
  EXPECT_EQ(MenuTexts(shown_), (std::vector<std::string>{"&New Measurement...", "Open &Measurement...", "-", "&Hide"}));
  EXPECT_EQ(shown_[0].id, 32786u);

  ASSERT_TRUE(winlite::OpenClipboard(nullptr));
  winlite::EmptyClipboard();
  winlite::SetClipboardData(GetWorkspaceModel()->m_clipboardFormat, "measurement");
  winlite::CloseClipboard();
  rightClickTitle();
  EXPECT_EQ(MenuTexts(shown_), (std::vector<std::string>{"&New Measurement...", "Open &Measurement...", "-",
                                                         "&Paste\tCtrl+V", "-", "&Hide"}));
  EXPECT_EQ(shown_[3].id, 57637u);
  // While a label is edited the tree pastes nothing, and the bar offers no Paste.
  SetItems({"Eye1"});
  Tree().EditLabel(Child(0));
  rightClickTitle();
  EXPECT_EQ(MenuTexts(shown_).size(), 4u);
  ASSERT_TRUE(winlite::OpenClipboard(nullptr));
  winlite::EmptyClipboard();
  winlite::CloseClipboard();
}

TEST_F(WorkspaceTreeTest, TheExpandedFlagIsOneSixteenBitIntegerAndAStoredZeroShowsTheRootCollapsed) {
  SetItems({"Eye1"});
  Tree().Expand(Tree().GetRootItem(), false);
  EXPECT_EQ(Tree().ExpandedFlag(), 0);
  mfclite::CMemFile file;
  {
    mfclite::CArchive archive(file, mfclite::CArchive::store);
    bar_->Serialize(archive);
  }
  EXPECT_EQ(file.GetLength(), 2u);
  // A flag read back: 0xFFFF is -1 (expanded), 0 collapsed after the next rebuild.
  for (const auto& [bytes, expanded] : {std::pair<std::string, bool>{std::string("\xFF\xFF", 2), true},
                                        std::pair<std::string, bool>{std::string("\x00\x00", 2), false}}) {
    mfclite::CMemFile stored;
    stored.Write(bytes.data(), bytes.size());
    stored.Seek(0, SEEK_SET);
    mfclite::CArchive archive(stored, mfclite::CArchive::load);
    bar_->Serialize(archive);
    EXPECT_EQ(Tree().ExpandedFlag(), expanded ? -1 : 0);
    bar_->Refresh();
    EXPECT_EQ(Tree().IsExpanded(Tree().GetRootItem()), expanded);
  }
}

// Right clicks as the mouse gives them: on empty space the bar's menu with what the workspace bar
// adds to it, at the point clicked; on a measurement the tree's own menu alone.
TEST_F(WorkspaceTreeTest, ARightClickOnTheTreesEmptySpaceOpensTheBarsMenuAndOnAMeasurementTheTreesMenu) {
  ASSERT_TRUE(GetWorkspaceModel()->COleDocument::OnNewDocument());
  SetItems({"Eye1"});
  winlite::TestDriver driver(backend_);
  driver.ClickAt(Tree().m_hWnd, {20, 300}, 3);
  ASSERT_EQ(menus_.size(), 1u);
  EXPECT_EQ(MenuTexts(shown_), (std::vector<std::string>{"&New Measurement...", "Open &Measurement...", "-", "&Hide"}));
  const POINT clicked = winlite::ClientToScreen(Tree().m_hWnd, {20, 300});
  EXPECT_EQ(menus_[0].x, clicked.x);
  EXPECT_EQ(menus_[0].y, clicked.y);
  winlite::RECT label;
  ASSERT_TRUE(Tree().GetItemRect(Child(0), label, true));
  driver.ClickAt(Tree().m_hWnd, {label.left + 4, label.top + 4}, 3);
  ASSERT_EQ(menus_.size(), 2u);
  EXPECT_EQ(shown_.front().id, 32817u);
  EXPECT_EQ(shown_.back().id, 32820u);
}

// CTRL with a letter from the keyboard: the focused tree's keys (CTRL+C, CTRL+V, CTRL+S) become
// its commands and type nothing; CTRL+X, which is no key of the tree's, arrives as its character,
// the control code 0x18.
TEST_F(WorkspaceTreeTest, CtrlLettersFromTheKeyboardBecomeTheTreesCommandsAndTypeNothing) {
  SetItems({"Eye1"});
  winlite::SetFocus(Tree().m_hWnd);
  Tree().SelectItem(Child(0));
  std::vector<winlite::UINT> commands;
  std::vector<winlite::WPARAM> typed;
  const winlite::HWND tree = Tree().m_hWnd;
  winlite::SetMessageSpy([&commands, &typed, tree](const winlite::MSG& msg) {
    if (msg.hwnd == tree && msg.message == winlite::WM_COMMAND && msg.lParam == 0) commands.push_back(winlite::LOWORD(msg.wParam));
    if (msg.hwnd == tree && msg.message == winlite::WM_CHAR) typed.push_back(msg.wParam);
  });
  winlite::TestDriver driver(backend_);
  for (const char* letter : {"v", "s", "c", "x"}) driver.Type(tree, letter, display::modifier::kControl);
  winlite::ProcessPending();
  winlite::SetMessageSpy(nullptr);
  EXPECT_EQ(commands, (std::vector<winlite::UINT>{CqzWorkspaceTreeCtrl::kPaste, CqzWorkspaceTreeCtrl::kSave,
                                                  CqzWorkspaceTreeCtrl::kCopy}));
  EXPECT_EQ(typed, std::vector<winlite::WPARAM>{0x18});
}

}  // namespace
