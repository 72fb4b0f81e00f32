// windowlistdlg_test.cpp - the window list over worksheets of a workbook frame: sorted titles,
// activation of the window whose title is chosen, closing one by one, a refused close, an empty
// list, and a window sent to the back
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/headless.h"
#include "mdiwindows/qzWindowListDlg.h"
#include "mdiwindows/qzWindowState.h"
#include "otlite/secworkbook.h"
#include "otlite/secworksheet.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using winlite::HWND;

// A worksheet whose close the user can refuse (as a save question answered with Cancel).
class RefusingWorksheet : public otlite::SECWorksheet {
 public:
  // With the default the sheet closes as usual. When true, OnClose does nothing, the window
  // survives WM_CLOSE and CqzWinState::Close returns false.
  bool keep = false;

 protected:
  void OnClose() override {
    if (!keep) otlite::SECWorksheet::OnClose();
  }
};

// Runs the dialog over real worksheets in a workbook frame on the headless backend. A test calls
// Open with titles, presses buttons by message and compares the list rows, the vector of states
// and the active sheet. sheets_ and windows_ start in the same order, but the dialog removes
// entries from windows_ alone, so after a close their indices no longer match.
class WindowListDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    ASSERT_TRUE(frame_.CreateFrame("WindowListTestFrame", "Frame", winlite::WS_CAPTION, {0, 0, 800, 600}, 128));
    frame_.ShowWindow(winlite::SW_SHOW);
  }
  void TearDown() override {
    // Deletes only the states still listed; those of closed windows were deleted by the dialog,
    // which also took them out of this vector.
    for (NqzTools::IqzWindowState* window : windows_) delete window;
    dialog_.reset();
    // Sheets and dialog are windows of the backend, so they go before Shutdown.
    sheets_.clear();
    winlite::Shutdown();
  }
  // Worksheets in workspace order, each with a window state in the list.
  void Open(const std::vector<std::string>& titles) {
    for (const std::string& title : titles) {
      sheets_.push_back(std::make_unique<RefusingWorksheet>());
      ASSERT_TRUE(sheets_.back()->Create(frame_.GetMDIClient(), title, {0, 0, 300, 200}));
      windows_.push_back(new NqzTools::CqzWinState(sheets_.back()->m_hWnd));
    }
    dialog_ = std::make_unique<CqzWindowListDlg>(windows_, "Measurement Windows", &frame_);
    // Create shows the dialog without a modal loop, so the test goes on and can press its buttons.
    ASSERT_TRUE(dialog_->Create());
    list_ = dialog_->GetDlgItem(CqzWindowListDlg::kList);
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    const LRESULT count = winlite::SendMessage(list_, winlite::LB_GETCOUNT, 0, 0);
    for (int row = 0; row < count; ++row) entries.push_back(winlite::GetListBoxText(list_, row));
    return entries;
  }
  LRESULT Selected() const { return winlite::SendMessage(list_, winlite::LB_GETCURSEL, 0, 0); }
  // The 0 in the high word is the code of a plain button click.
  void Press(int id) { dialog_->SendMessage(winlite::WM_COMMAND, winlite::MAKEWPARAM(id, 0), 0); }
  // The list box is a child of the dialog and disappears with it, so its handle tells whether the
  // dialog is still there.
  bool DialogOpen() const { return winlite::IsWindow(list_); }

  display::HeadlessBackend backend_;
  otlite::SECWorkbook frame_;
  std::vector<std::unique_ptr<RefusingWorksheet>> sheets_;
  std::vector<NqzTools::IqzWindowState*> windows_;
  std::unique_ptr<CqzWindowListDlg> dialog_;
  HWND list_ = nullptr;
};

TEST_F(WindowListDlgTest, TitlesAreSortedAndActivatingBringsUpTheWindowOfTheTitleShown) {
  Open({"Zeta", "Alpha", "mid"});
  EXPECT_EQ(dialog_->GetWindowText(), "Measurement Windows");
  // Sorting ignores case: by character codes "mid" would come after "Zeta".
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Alpha", "mid", "Zeta"}));
  EXPECT_EQ(Selected(), 0);
  // The sheet opened last is active at first. Row 0 is "Alpha", which is sheets_[1], so the
  // activation below works only if the row leads to its own state and not to the state with the
  // same index.
  EXPECT_EQ(frame_.GetActiveWorksheet(), sheets_[2]->m_hWnd);
  EXPECT_TRUE(windows_[2]->IsActive());
  EXPECT_FALSE(windows_[1]->IsActive());
  Press(CqzWindowListDlg::kActivate);
  EXPECT_EQ(frame_.GetActiveWorksheet(), sheets_[1]->m_hWnd);
  EXPECT_TRUE(windows_[1]->IsActive());
  EXPECT_FALSE(windows_[2]->IsActive());
  EXPECT_FALSE(DialogOpen());
}

TEST_F(WindowListDlgTest, ADoubleClickActivatesTheEntryClickedAndEndsTheDialog) {
  Open({"Zeta", "Alpha"});
  const int height = static_cast<int>(winlite::SendMessage(list_, winlite::LB_GETITEMHEIGHT, 0, 0));
  // One row height and 3 pixels down lies in the second row, "Zeta", which is sheets_[0]. Row 0
  // was selected before, so the click itself must move the selection.
  winlite::SendMessage(list_, winlite::WM_LBUTTONDBLCLK, 0, winlite::MAKELPARAM(10, 3 + height));
  EXPECT_EQ(frame_.GetActiveWorksheet(), sheets_[0]->m_hWnd);
  EXPECT_FALSE(DialogOpen());
}

TEST_F(WindowListDlgTest, ClosingRemovesEntryAndStateAndSelectsTheNextOrTheLast) {
  Open({"b", "c", "a"});
  // The rows are a, b, c, so row 1 is "b", the sheet opened first.
  winlite::SendMessage(list_, winlite::LB_SETCURSEL, 1, 0);
  Press(CqzWindowListDlg::kClose);
  EXPECT_FALSE(winlite::IsWindow(sheets_[0]->GetSafeHwnd()));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "c"}));
  // Two rows are left and "c" has moved up to row 1, which becomes the selection.
  EXPECT_EQ(Selected(), 1);
  ASSERT_EQ(windows_.size(), 2u);
  EXPECT_EQ(windows_[0]->GetTitle(), "c");
  Press(CqzWindowListDlg::kClose);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a"}));
  // Row 1 was the last one, so the selection falls back to row 0.
  EXPECT_EQ(Selected(), 0);
  Press(CqzWindowListDlg::kClose);
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(Selected(), winlite::LB_ERR);
  EXPECT_TRUE(windows_.empty());
  // Closing the last window does not end the dialog.
  EXPECT_TRUE(DialogOpen());
  // With nothing left, both buttons do nothing.
  Press(CqzWindowListDlg::kClose);
  EXPECT_TRUE(DialogOpen());
  Press(CqzWindowListDlg::kDone);
  EXPECT_FALSE(DialogOpen());
}

TEST_F(WindowListDlgTest, AWindowWhoseCloseIsRefusedStaysListedAndSelected) {
  Open({"kept", "other"});
  sheets_[0]->keep = true;
  // Row 0, "kept", is selected from the start. Its Close returns false, so OnCloseWindow stops
  // before it touches the list or the vector.
  Press(CqzWindowListDlg::kClose);
  EXPECT_TRUE(winlite::IsWindow(sheets_[0]->m_hWnd));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"kept", "other"}));
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(windows_.size(), 2u);
}

TEST_F(WindowListDlgTest, AWindowSentToTheBackLiesBelowTheOthersWhereItWas) {
  Open({"first", "second", "third"});
  const HWND sheet = sheets_[2]->m_hWnd;
  const winlite::RECT box = winlite::GetWindowRect(sheet);
  windows_[2]->SendToBack();
  const std::vector<HWND> order = winlite::GetChildren(winlite::GetParent(sheet));
  ASSERT_FALSE(order.empty());
  // The children are listed from the bottom up, so the window at the back comes first.
  EXPECT_EQ(order.front(), sheet);
  const winlite::RECT after = winlite::GetWindowRect(sheet);
  // Only the stacking order may change, not the place or the size.
  EXPECT_EQ((std::vector<int>{after.left, after.top, after.right, after.bottom}),
            (std::vector<int>{box.left, box.top, box.right, box.bottom}));
  EXPECT_TRUE(winlite::IsWindowVisible(sheet));
}

TEST_F(WindowListDlgTest, WithNoWindowNothingIsSelectedAndActivateDoesNothing) {
  // Read before Open, so that the comparison below shows that activating nothing left the workbook
  // as it was.
  const HWND active = frame_.GetActiveWorksheet();
  Open({});
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(Selected(), winlite::LB_ERR);
  Press(CqzWindowListDlg::kActivate);
  EXPECT_EQ(frame_.GetActiveWorksheet(), active);
  // The button ends the dialog even when there is nothing to activate.
  EXPECT_FALSE(DialogOpen());
}

}  // namespace
