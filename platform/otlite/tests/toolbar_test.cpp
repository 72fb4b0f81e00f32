// toolbar_test.cpp - the kit's toolbars: buttons with gaps, docking side by side along the top,
// commands to the frame, tips over the buttons, and the shown state kept in the profile
#include <gtest/gtest.h>

#include <vector>

#include "mfclite/profile.h"
#include "otlite/sectoolbar.h"
#include "otlitefixture.h"
#include "registry/scopedregistryroot.h"
#include "winlite/controls.h"
#include "winlite/controls/tooltip.h"
#include "winlite/messages.h"
#include "winlite/pumpfor.h"
#include "winlite/testdriver.h"

namespace {

using namespace otlite;

// Tests a toolbar manager that defines two bars, creates them in a frame that records commands,
// and docks, hides, saves and restores them. Each test starts with both bars created but not yet
// docked, so those that check positions or point at buttons call DockAt first. Clicks are sent to
// the bars and read back from Commands(), while shown states are read from the bars' window
// styles. The sheet tests go through the same manager, whose bars the dialog reads and changes.
class ToolBarTest : public CommandFrameTest {
 protected:
  void SetUp() override {
    CommandFrameTest::SetUp();
    mfclite::SetRegistryKey("Velmora", "Toolbar Test");
    manager_.AddBitmapPair(128, 144);
    manager_.AddBitmapPair(137, 143);
    // An entry is an id with a tip, a bare id without one, or 0 for a gap. The gap takes an index
    // too, so Cut is button 3.
    manager_.DefineToolBar(0xE800, "File", {{32808, "New Workspace"}, 32807, 0, {57635, "Cut"}}, 128);
    manager_.DefineToolBar(0xE806, "Control", {32790, 32791, 32792}, 137);
    ASSERT_TRUE(manager_.CreateToolBars(frame_));
  }

  // Members are destroyed in reverse order, so the registry root outlasts the manager declared
  // after it.
  registry::ScopedRegistryRoot registry_;
  SECToolBarManager manager_;
};

TEST_F(ToolBarTest, ToolBarsDockSideBySideAlongTheTopAndSendTheirButtonsCommands) {
  ASSERT_EQ(manager_.GetBitmapPairs().size(), 2u);
  EXPECT_EQ(manager_.GetBitmapPairs()[1].large, 143);
  // Both bars fit into a width of 600, so the docked height is that of a single row.
  EXPECT_EQ(manager_.DockAt(20, 600), SECCustomToolBar::kHeight);
  SECCustomToolBar* file = manager_.GetToolBar(0xE800);
  SECCustomToolBar* control = manager_.GetToolBar(0xE806);
  ASSERT_NE(file, nullptr);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(manager_.GetToolBar(0xE807), nullptr);
  EXPECT_EQ(file->GetTitle(), "File");
  // Four entries make three buttons and one gap, with 8 more for the bar itself.
  EXPECT_EQ(file->GetWidth(), 8 + 3 * SECCustomToolBar::kButtonSize + SECCustomToolBar::kGapWidth);
  const RECT fileBox = file->GetWindowRect(), controlBox = control->GetWindowRect();
  // Window rectangles are in screen coordinates, so the frame's top is subtracted to find the 20
  // passed to DockAt.
  EXPECT_EQ(fileBox.top - winlite::GetWindowRect(frame_).top, 20);
  EXPECT_EQ(controlBox.left, fileBox.right);
  EXPECT_EQ(controlBox.top, fileBox.top);

  // The gap takes no command; the button after it sends its own.
  const RECT gap = file->GetButtonRect(2), cut = file->GetButtonRect(3);
  EXPECT_EQ(file->CommandAt({gap.left + 1, gap.top + 2}), 0u);
  file->SendMessage(winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(gap.left + 1, gap.top + 2));
  file->SendMessage(winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(cut.left + 2, cut.top + 2));
  control->SendMessage(winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(control->GetButtonRect(2).left + 2, 5));
  // Three clicks leave two commands, since the one on the gap sends nothing.
  EXPECT_EQ(Commands(), (std::vector<UINT>{57635, 32792}));
  winlite::UpdateWindow(frame_);
}

// The pointer resting over a button shows the button's tip below it; a button without one and
// the gap show none.
TEST_F(ToolBarTest, APointerRestingOverAButtonShowsItsTip) {
  winlite::ShowWindow(frame_, winlite::SW_SHOW);
  manager_.DockAt(0, 600);
  SECCustomToolBar* file = manager_.GetToolBar(0xE800);
  ASSERT_NE(file, nullptr);
  const HWND tip = file->GetToolTip();
  ASSERT_NE(tip, nullptr);
  // Only the two entries with a tip text are registered as tools, out of four.
  EXPECT_EQ(winlite::SendMessage(tip, winlite::TTM_GETTOOLCOUNT, 0, 0), 2);
  winlite::TestDriver driver(backend_);
  struct Case {
    int button;
    const char* tip;  // null: none shows
  } const cases[] = {{0, "New Workspace"}, {1, nullptr}, {2, nullptr}, {3, "Cut"}};
  // The order matters: button 0 leaves its tip showing, so the move to button 1 also checks that
  // an old tip goes away.
  for (const Case& c : cases) {
    const RECT box = file->GetButtonRect(c.button);
    driver.MoveTo(file->m_hWnd, {box.left + 3, box.top + 3});
    // The tip appears only after a delay, so messages are pumped for 700 milliseconds before
    // looking.
    winlite::PumpMessagesFor(frame_, 700);
    EXPECT_EQ(winlite::IsWindowVisible(tip), c.tip != nullptr) << c.button;
    if (c.tip) {
      EXPECT_EQ(winlite::GetWindowText(tip), c.tip);
    }
  }
  // A click on the button takes the tip away and sends the command.
  const RECT cut = file->GetButtonRect(3);
  // The last case left the Cut tip showing, so the click has a tip to take away.
  driver.ClickAt(file->m_hWnd, {cut.left + 3, cut.top + 3});
  EXPECT_FALSE(winlite::IsWindowVisible(tip));
  EXPECT_EQ(Commands(), std::vector<UINT>{57635});
}

TEST_F(ToolBarTest, TheShownStateIsSavedPerBarAndComesBackWhereItWasSaved) {
  manager_.ShowToolBar(0xE806, false);
  ASSERT_TRUE(manager_.SaveState("Toolbar"));
  // Each bar has its own section, made from the given name and the bar's number in order of
  // definition. The default of -1 for Visible tells a missing value from a saved 0.
  EXPECT_EQ(mfclite::GetProfileInt("Toolbar-Bar0", "BarID", 0), 0xE800);
  EXPECT_EQ(mfclite::GetProfileInt("Toolbar-Bar1", "Visible", -1), 0);
  // One bar is hidden, but the other still needs the row.
  EXPECT_EQ(manager_.DockAt(0, 600), SECCustomToolBar::kHeight);

  // A second manager reads the state as a later run would, with one more bar that was not there
  // when it was saved.
  SECToolBarManager next;
  next.DefineToolBar(0xE800, "File", {32808}, 128);
  next.DefineToolBar(0xE806, "Control", {32790}, 137);
  next.DefineToolBar(0xE807, "View", {32805}, 141);
  ASSERT_TRUE(next.CreateToolBars(frame_));
  next.LoadState("Toolbar");
  // The style bit tells the bar's own state; IsWindowVisible would also depend on the frame, which
  // this test does not show.
  EXPECT_TRUE(winlite::GetStyle(next.GetToolBar(0xE800)->m_hWnd) & winlite::WS_VISIBLE);
  EXPECT_FALSE(winlite::GetStyle(next.GetToolBar(0xE806)->m_hWnd) & winlite::WS_VISIBLE);
  // A bar without a saved state stays as it was made.
  EXPECT_TRUE(winlite::GetStyle(next.GetToolBar(0xE807)->m_hWnd) & winlite::WS_VISIBLE);

  for (SECCustomToolBar* bar : next.GetToolBars()) next.ShowToolBar(static_cast<UINT>(winlite::GetDlgCtrlID(bar->m_hWnd)), false);
  // With every bar hidden, no row is left to take up height.
  EXPECT_EQ(next.GetDockedHeight(), 0);
}

TEST_F(ToolBarTest, TheSheetChecksTheShownToolBarsAndOkShowsThemAsChecked) {
  manager_.ShowToolBar(0xE806, false);
  SECToolBarSheet sheet(manager_, nullptr);
  ASSERT_TRUE(sheet.Create());
  // The check boxes have consecutive ids in the order the bars were defined.
  const HWND file = sheet.GetDlgItem(SECToolBarSheet::kFirstCheck), control = sheet.GetDlgItem(SECToolBarSheet::kFirstCheck + 1);
  ASSERT_NE(file, nullptr);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(winlite::GetWindowText(file), "File");
  EXPECT_EQ(winlite::SendMessage(file, winlite::BM_GETCHECK, 0, 0), winlite::BST_CHECKED);
  EXPECT_EQ(winlite::SendMessage(control, winlite::BM_GETCHECK, 0, 0), 0);
  // Both checks are reversed, so neither bar can pass by staying as it was.
  winlite::SendMessage(file, winlite::BM_SETCHECK, 0, 0);
  winlite::SendMessage(control, winlite::BM_SETCHECK, winlite::BST_CHECKED, 0);
  sheet.OnOK();
  EXPECT_FALSE(winlite::GetStyle(manager_.GetToolBar(0xE800)->m_hWnd) & winlite::WS_VISIBLE);
  EXPECT_TRUE(winlite::GetStyle(manager_.GetToolBar(0xE806)->m_hWnd) & winlite::WS_VISIBLE);
}

TEST_F(ToolBarTest, CancellingTheSheetKeepsTheToolBarsAsTheyWere) {
  SECToolBarSheet sheet(manager_, nullptr);
  ASSERT_TRUE(sheet.Create());
  // The check is cleared before cancelling, so a change wrongly applied would hide the File bar
  // and show up here.
  winlite::SendMessage(sheet.GetDlgItem(SECToolBarSheet::kFirstCheck), winlite::BM_SETCHECK, 0, 0);
  sheet.OnCancel();
  EXPECT_TRUE(winlite::GetStyle(manager_.GetToolBar(0xE800)->m_hWnd) & winlite::WS_VISIBLE);
}

}  // namespace
