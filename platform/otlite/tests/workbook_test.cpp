// workbook_test.cpp - the kit's workbook frame: its layout from the edges in, the docking bar with
// its saved docking, worksheets side by side or as tabs, commands and the close request
#include <gtest/gtest.h>

#include <vector>

#include "mfclite/profile.h"
#include "otlite/seccontrolbar.h"
#include "otlite/seccustomstatusbar.h"
#include "otlite/secworkbook.h"
#include "otlite/secworksheet.h"
#include "otlitefixture.h"
#include "registry/scopedregistryroot.h"
#include "winlite/menu.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"

namespace {

using namespace otlite;

class RecordingWorkbook : public SECWorkbook {
 public:
  std::vector<UINT> commands;
  int closes = 0;

 protected:
  bool OnCmdMsg(UINT id) override {
    commands.push_back(id);
    return SECWorkbook::OnCmdMsg(id);
  }
  void OnClose() override {
    ++closes;
    SECWorkbook::OnClose();
  }
};

// A bar that adds one command of its own in front of the kit's items.
class ExtendingBar : public SECControlBar {
 public:
  static constexpr UINT kOwnCommand = 32776;
  int extensions = 0;

 protected:
  void OnExtendContextMenu(winlite::HMENU menu) override {
    ++extensions;
    winlite::InsertMenuCommand(menu, 0, kOwnCommand, "Open &Measurement...");
  }
};

class WorkbookTest : public OtliteTest {
 protected:
  void SetUp() override {
    OtliteTest::SetUp();
    mfclite::SetRegistryKey("Velmora", "Workbook Test");
    ASSERT_TRUE(book_.CreateFrame("WorkbookTestFrame", "Book", winlite::WS_CAPTION, {0, 0, 800, 600}, 128));
    book_.GetToolBarManager().DefineToolBar(0xE800, "File", {32808, 32807}, 128);
    ASSERT_TRUE(book_.GetToolBarManager().CreateToolBars(book_.m_hWnd));
    ASSERT_TRUE(status_.Create(book_.m_hWnd, winlite::WS_VISIBLE, 0xE801));
    book_.SetStatusBar(&status_);
    ASSERT_TRUE(bar_.Create(book_.m_hWnd, "Workspace", winlite::WS_VISIBLE, 0xF11, 32781));
    bar_.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(bar_.DockControlBarEx(AFX_IDW_DOCKBAR_LEFT, 0.5f, 150));
    book_.AddControlBar(&bar_);
    book_.RecalcLayout();
  }

  // A box relative to the frame's client origin.
  RECT InFrame(HWND hwnd) const {
    const RECT box = winlite::GetWindowRect(hwnd), frame = winlite::GetWindowRect(book_.m_hWnd);
    return {box.left - frame.left, box.top - frame.top, box.right - frame.left, box.bottom - frame.top};
  }

  registry::ScopedRegistryRoot registry_;
  RecordingWorkbook book_;
  SECCustomStatusBar status_;
  SECControlBar bar_;
};

TEST_F(WorkbookTest, BarsTakeTheEdgesAndTheClientAreaWhatIsLeft) {
  const RECT client = book_.GetClientRect();
  const int top = SECMenuBar::kHeight + SECCustomToolBar::kHeight;
  EXPECT_EQ(InFrame(book_.GetMenuBar().m_hWnd).top, 0);
  EXPECT_EQ(InFrame(book_.GetToolBarManager().GetToolBar(0xE800)->m_hWnd).top, SECMenuBar::kHeight);
  EXPECT_EQ(InFrame(status_.m_hWnd).bottom, client.bottom);
  const RECT workspace = InFrame(bar_.m_hWnd);
  EXPECT_EQ(workspace.left, 0);
  EXPECT_EQ(workspace.Width(), 150);
  EXPECT_EQ(workspace.top, top);
  EXPECT_EQ(workspace.bottom, client.bottom - SECCustomStatusBar::kHeight);
  EXPECT_EQ(bar_.GetWindowText(), "Workspace");
  EXPECT_EQ(bar_.GetInsideRect().top, SECControlBar::kCaptionHeight);
  const RECT mdi = InFrame(book_.GetMDIClient());
  EXPECT_EQ(winlite::GetDlgCtrlID(book_.GetMDIClient()), static_cast<int>(SECWorkbook::kClientId));
  EXPECT_EQ(mdi.left, 150);
  EXPECT_EQ(mdi.top, top);
  EXPECT_EQ(mdi.right, client.right);
  EXPECT_EQ(mdi.bottom, client.bottom - SECCustomStatusBar::kHeight);

  // Hidden at once, the client area takes the bar's room; a delayed show waits for its request.
  book_.ShowControlBar(&bar_, false, false);
  EXPECT_EQ(InFrame(book_.GetMDIClient()).left, 0);
  book_.ShowControlBar(&bar_, true, true);
  EXPECT_EQ(InFrame(book_.GetMDIClient()).left, 0);
  winlite::MSG msg;
  while (winlite::PeekMessage(msg)) winlite::DispatchMessage(msg);
  EXPECT_EQ(InFrame(book_.GetMDIClient()).left, 150);
}

TEST_F(WorkbookTest, TheDockingBarDocksOnlyWhereAllowedAndKeepsItsDockingInTheProfile) {
  SECControlBar other;
  ASSERT_TRUE(other.Create(book_.m_hWnd, "Other", 0, 0, 32900));
  other.EnableDocking(CBRS_ALIGN_LEFT);
  EXPECT_FALSE(other.DockControlBarEx(AFX_IDW_DOCKBAR_RIGHT, 0.5f, 100));
  EXPECT_FALSE(other.DockControlBarEx(0x1234, 0.5f, 100));
  EXPECT_TRUE(other.DockControlBarEx(AFX_IDW_DOCKBAR_LEFT, 0.25f, 90));
  EXPECT_FLOAT_EQ(other.GetRelativeSize(), 0.25f);

  ASSERT_TRUE(bar_.DockControlBarEx(AFX_IDW_DOCKBAR_RIGHT, 0.5f, 200));
  book_.ShowControlBar(&bar_, false, false);
  ASSERT_TRUE(bar_.SaveState("Toolbar"));
  EXPECT_EQ(mfclite::GetProfileInt("Toolbar-ControlBar32781", "DockBar", 0), static_cast<int>(AFX_IDW_DOCKBAR_RIGHT));

  SECControlBar again;
  ASSERT_TRUE(again.Create(book_.m_hWnd, "Workspace", winlite::WS_VISIBLE, 0xF11, 32781));
  again.EnableDocking(CBRS_ALIGN_ANY);
  again.DockControlBarEx(AFX_IDW_DOCKBAR_LEFT, 0.5f, 150);
  again.LoadState("Toolbar");
  EXPECT_EQ(again.GetDockBarId(), AFX_IDW_DOCKBAR_RIGHT);
  EXPECT_EQ(again.GetExtent(), 200);
  EXPECT_FALSE(winlite::GetStyle(again.m_hWnd) & winlite::WS_VISIBLE);
  // Nothing saved for this one: it stays as made.
  other.LoadState("Toolbar");
  EXPECT_EQ(other.GetDockBarId(), AFX_IDW_DOCKBAR_LEFT);
}

TEST_F(WorkbookTest, InWorkbookModeTheActiveWorksheetFillsTheClientAreaOverARowOfTabs) {
  SECWorksheet eye, jitter;
  ASSERT_TRUE(eye.Create(book_.GetMDIClient(), "Eye1", {10, 10, 300, 200}));
  ASSERT_TRUE(jitter.Create(book_.GetMDIClient(), "Jitter1", {40, 40, 340, 240}));
  EXPECT_EQ(winlite::GetParent(eye.GetPane()), eye.m_hWnd);
  EXPECT_EQ(winlite::GetWindowRect(eye.GetPane()).top, SECWorksheet::kCaptionHeight);
  // The view in the pane keeps to the pane's size.
  winlite::RegisterClass({"WorkbookTestView", winlite::DefWindowProc});
  const HWND view = winlite::CreateWindow("WorkbookTestView", "", winlite::WS_CHILD | winlite::WS_VISIBLE, {0, 0, 5, 5},
                                          eye.GetPane(), 0);
  winlite::MoveWindow(eye.m_hWnd, {10, 10, 410, 310});
  EXPECT_EQ(winlite::GetWindowRect(view).right, winlite::GetClientRect(eye.GetPane()).right);
  EXPECT_EQ(winlite::GetWindowRect(view).bottom, 300 - SECWorksheet::kCaptionHeight - 2);
  EXPECT_EQ(book_.GetWorksheets(), (std::vector<HWND>{eye.m_hWnd, jitter.m_hWnd}));
  EXPECT_EQ(book_.GetActiveWorksheet(), jitter.m_hWnd);
  const HWND tabs = winlite::GetDlgItem(book_.m_hWnd, static_cast<int>(SECWorkbook::kTabsId));
  EXPECT_FALSE(winlite::IsWindowVisible(tabs));

  book_.SetWorkbookMode(true);
  EXPECT_TRUE(book_.GetWorkbookMode());
  winlite::ShowWindow(book_.m_hWnd, winlite::SW_SHOW);
  EXPECT_TRUE(winlite::IsWindowVisible(tabs));
  EXPECT_EQ(InFrame(tabs).bottom, book_.GetClientRect().bottom - SECCustomStatusBar::kHeight);
  EXPECT_EQ(InFrame(book_.GetMDIClient()).bottom, InFrame(tabs).top);
  EXPECT_TRUE(jitter.IsWindowVisible());
  EXPECT_FALSE(eye.IsWindowVisible());
  EXPECT_EQ(jitter.GetWindowRect().Width(), winlite::GetWindowRect(book_.GetMDIClient()).Width());
  EXPECT_EQ(book_.GetTabRect(1).left, book_.GetTabRect(0).right);

  // A click on the first tab brings its worksheet forward.
  winlite::SendMessage(tabs, winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(book_.GetTabRect(0).left + 3, 5));
  EXPECT_EQ(book_.GetActiveWorksheet(), eye.m_hWnd);
  EXPECT_TRUE(eye.IsWindowVisible());
  EXPECT_FALSE(jitter.IsWindowVisible());
  winlite::UpdateWindow(book_.m_hWnd);

  // Out of workbook mode every worksheet shows again; a closed one leaves the list.
  book_.SetWorkbookMode(false);
  EXPECT_TRUE(jitter.IsWindowVisible());
  EXPECT_FALSE(winlite::IsWindowVisible(tabs));
  eye.SendMessage(winlite::WM_CLOSE);
  EXPECT_EQ(eye.m_hWnd, nullptr);
  EXPECT_EQ(book_.GetWorksheets(), std::vector<HWND>{jitter.m_hWnd});
}

// A worksheet that counts the workbook's notices that it became the active one.
class CountingWorksheet : public SECWorksheet {
 public:
  int activations = 0;

 protected:
  void OnActivate() override { ++activations; }
};

// Without tabs, activating a worksheet raises it above the others (it takes the clicks where
// they overlap) and tells it; the tabs keep the order the worksheets came in; closing the active
// worksheet hands the activation to the one then on top.
TEST_F(WorkbookTest, TheActivatedWorksheetLiesOnTopIsToldAndAClosedOneHandsOnTheActivation) {
  CountingWorksheet eye, jitter, level;
  ASSERT_TRUE(eye.Create(book_.GetMDIClient(), "Eye1", {0, 0, 300, 200}));
  ASSERT_TRUE(jitter.Create(book_.GetMDIClient(), "Jitter1", {0, 0, 300, 200}));
  ASSERT_TRUE(level.Create(book_.GetMDIClient(), "Level1", {0, 0, 300, 200}));
  book_.ActivateWorksheet(eye.m_hWnd);
  EXPECT_EQ(book_.GetActiveWorksheet(), eye.m_hWnd);
  EXPECT_EQ(eye.activations, 1);
  EXPECT_EQ(winlite::GetChildren(book_.GetMDIClient()).back(), eye.m_hWnd) << "on top";
  EXPECT_EQ(book_.GetWorksheets(), (std::vector<HWND>{eye.m_hWnd, jitter.m_hWnd, level.m_hWnd})) << "the tabs' order";
  book_.ActivateWorksheet(jitter.m_hWnd);
  EXPECT_EQ(jitter.activations, 1);
  EXPECT_EQ(winlite::GetChildren(book_.GetMDIClient()).back(), jitter.m_hWnd);
  // A window that is no worksheet of the frame changes nothing.
  book_.ActivateWorksheet(bar_.m_hWnd);
  EXPECT_EQ(book_.GetActiveWorksheet(), jitter.m_hWnd);

  jitter.SendMessage(winlite::WM_CLOSE);
  EXPECT_EQ(book_.GetActiveWorksheet(), eye.m_hWnd) << "the worksheet then on top";
  EXPECT_EQ(eye.activations, 2);
  EXPECT_EQ(level.activations, 0);
}

TEST_F(WorkbookTest, CommandsReachTheFramesRoutingAndACloseRequestDestroysIt) {
  bool handled = false;
  book_.OnCommand(32795, [&handled] { handled = true; });
  book_.SendMessage(winlite::WM_COMMAND, 32795, 0);
  book_.GetToolBarManager().GetToolBar(0xE800)->SendMessage(winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(6, 6));
  EXPECT_TRUE(handled);
  EXPECT_EQ(book_.commands, (std::vector<UINT>{32795, 32808}));
  const HWND frame = book_.m_hWnd;
  book_.SendMessage(winlite::WM_CLOSE);
  EXPECT_EQ(book_.closes, 1);
  EXPECT_FALSE(winlite::IsWindow(frame));
}

}  // namespace

// The menus shown answered with the id to choose; what was shown and where kept.
class BarMenuTest : public WorkbookTest {
 protected:
  void SetUp() override {
    WorkbookTest::SetUp();
    ASSERT_TRUE(extending_.Create(book_.m_hWnd, "Extending", winlite::WS_VISIBLE, 0xF11, 32900));
    extending_.EnableDocking(CBRS_ALIGN_ANY);
    extending_.DockControlBarEx(AFX_IDW_DOCKBAR_RIGHT, 0.5f, 120);
    book_.AddControlBar(&extending_);
    book_.RecalcLayout();
    winlite::SetMenuChooser([this](const std::vector<winlite::ShownMenuItem>& items, POINT at) {
      shown_ = items;
      at_.push_back(at);
      return choice_;
    });
  }
  void TearDown() override {
    winlite::SetMenuChooser(nullptr);
    WorkbookTest::TearDown();
  }
  // A right click on the bar's title.
  void RightClickTitle(SECControlBar& bar) {
    bar.SendMessage(winlite::WM_RBUTTONUP, 0, winlite::MAKELPARAM(10, 5));
  }
  static void Pump() {
    winlite::MSG msg;
    while (winlite::PeekMessage(msg)) winlite::DispatchMessage(msg);
  }

  ExtendingBar extending_;
  UINT choice_ = 0;
  std::vector<winlite::ShownMenuItem> shown_;
  std::vector<POINT> at_;
};

TEST_F(BarMenuTest, ARightClickShowsTheKitsMenuWithTheBarsOwnItemsInFront) {
  RightClickTitle(extending_);
  EXPECT_EQ(extending_.extensions, 1);
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[0].id, ExtendingBar::kOwnCommand);
  EXPECT_EQ(shown_[0].text, "Open &Measurement...");
  EXPECT_EQ(shown_[1].id, SECControlBar::kHideCommand);
  EXPECT_EQ(shown_[1].text, "&Hide");
  ASSERT_EQ(at_.size(), 1u);
  const POINT title = winlite::ClientToScreen(extending_.m_hWnd, {10, 5});
  EXPECT_EQ(at_[0].x, title.x);
  EXPECT_EQ(at_[0].y, title.y);
  // Dismissed: no command, the bar stays.
  EXPECT_TRUE(book_.commands.empty());
  EXPECT_TRUE(winlite::GetStyle(extending_.m_hWnd) & winlite::WS_VISIBLE);

  // A plain bar shows the kit's item alone; from the keyboard at the bar's corner.
  bar_.SendMessage(winlite::WM_CONTEXTMENU, 0, winlite::MAKELPARAM(-1, -1));
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].id, SECControlBar::kHideCommand);
  const POINT corner = winlite::ClientToScreen(bar_.m_hWnd, {0, 0});
  EXPECT_EQ(at_[1].x, corner.x);
  EXPECT_EQ(at_[1].y, corner.y);
}

TEST_F(BarMenuTest, TheBarsOwnItemReachesTheFrameAndHideHidesTheBarWithTheLayoutFollowing) {
  choice_ = ExtendingBar::kOwnCommand;
  RightClickTitle(extending_);
  EXPECT_EQ(book_.commands, std::vector<UINT>{ExtendingBar::kOwnCommand});
  EXPECT_TRUE(winlite::GetStyle(extending_.m_hWnd) & winlite::WS_VISIBLE);

  choice_ = SECControlBar::kHideCommand;
  const int right = InFrame(book_.GetMDIClient()).right;
  RightClickTitle(extending_);
  EXPECT_FALSE(winlite::GetStyle(extending_.m_hWnd) & winlite::WS_VISIBLE);
  // The kit's own item is not a command of the frame's.
  EXPECT_EQ(book_.commands.size(), 1u);
  EXPECT_EQ(InFrame(book_.GetMDIClient()).right, right);
  Pump();
  EXPECT_EQ(InFrame(book_.GetMDIClient()).right, right + 120);
}
