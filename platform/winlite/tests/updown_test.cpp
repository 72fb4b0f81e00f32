// updown_test.cpp - the up-down control: buddy placement and text, arrow clicks and the buddy's
// arrow keys told to the parent first (which may refuse them), ends of the range, read-back of a
// typed buddy text
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/keycodes.h"
#include "winfixture.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/controls/updown.h"

namespace {

using namespace winlite;

// Drives a spin control and the edit field beside it through a real dialog, checking the position,
// the text shown and what the parent was told. Clicks and keys go in through the test driver; the
// control then notifies the dialog procedure, which logs the step and accepts or refuses it by a
// shared flag. Each test opens the dialog with the styles it needs before it sets a range and a
// position, because the window handles are filled in only then.
constexpr int kField = 30;
constexpr int kSpin = 31;

struct Step {
  int position;
  int delta;
  // Lets whole logs be compared with an expected list in one check.
  bool operator==(const Step&) const = default;
};
std::vector<Step> told;
bool refuse = false;

// Logs the position before the step together with the proposed change. A nonzero answer refuses
// the step. The notification code is checked before the step's fields are used, since other
// notices also arrive as WM_NOTIFY.
std::intptr_t RecordStep(HWND, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_NOTIFY) return 0;
  const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
  if (change->hdr.code != UDN_DELTAPOS) return 0;
  told.push_back({change->iPos, change->iDelta});
  return refuse ? 1 : 0;
}

class UpDownTest : public WinTest {
protected:
  // Resets the log and the refusal flag as well, so one test can open several dialogs in turn; the
  // handles then refer to the newest one.
  void Open(DWORD spinStyle) {
    told.clear();
    refuse = false;
    DialogTemplate form;
    form.caption = "Spin";
    form.cx = 120;
    form.cy = 40;
    // The field has to come before the control, because UDS_AUTOBUDDY picks the preceding window
    // as the buddy.
    form.items = {{WC_EDIT, "", kField, 7, 7, 60, 14, WS_TABSTOP},
                  {UPDOWN_CLASS, "", kSpin, 0, 0, 10, 14, UDS_AUTOBUDDY | UDS_ALIGNRIGHT | spinStyle}};
    dialog = CreateDialogIndirect(form, nullptr, RecordStep, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    field = GetDlgItem(dialog, kField);
    spin = GetDlgItem(dialog, kSpin);
  }
  void Range(int low, int high) { SendMessage(spin, UDM_SETRANGE32, WPARAM(low), LPARAM(high)); }
  void SetPos(int position) { SendMessage(spin, UDM_SETPOS32, 0, LPARAM(position)); }
  // Also reads the buddy's text, so a call can change the stored position. The optional flag
  // receives 0 for a good text and 1 for a faulty one.
  int Pos(int* failed = nullptr) { return int(SendMessage(spin, UDM_GETPOS32, 0, LPARAM(failed))); }
  void ClickArrow(bool up) {
    const RECT box = GetClientRect(spin);
    // The arrows lie one above the other, so a point near the top edge hits Up and one near the
    // bottom edge hits Down.
    driver.ClickAt(spin, {box.Width() / 2, up ? 1 : box.Height() - 2});
    driver.WaitIdle();
  }

  HWND dialog = nullptr;
  HWND field = nullptr;
  HWND spin = nullptr;
};

// With UDS_ARROWKEYS the Up and Down keys typed into the buddy field step the control, told to
// the parent like a click; other keys still type into the field, and without the style the
// arrow keys leave the number alone.
TEST_F(UpDownTest, UpAndDownInTheBuddyFieldStepTheControl) {
  namespace kc = display::key_code;
  for (const bool arrowKeys : {true, false}) {
    Open(UDS_SETBUDDYINT | UDS_NOTHOUSANDS | (arrowKeys ? UDS_ARROWKEYS : 0));
    Range(1, 10);
    SetPos(1);
    SetFocus(field);
    driver.Key(field, kc::kUp);
    driver.Key(field, kc::kUp);
    driver.Key(field, kc::kDown);
    driver.WaitIdle();
    // With the style the position runs 1, 2, 3, 2 and the parent hears of three steps; without it
    // the field stays at 1 and nothing is told.
    EXPECT_EQ(GetWindowText(field), arrowKeys ? "2" : "1") << arrowKeys;
    EXPECT_EQ(told.size(), arrowKeys ? 3u : 0u);
    // Selecting the whole text makes the typed 7 replace it instead of being added to it.
    SendMessage(field, EM_SETSEL, 0, -1);
    driver.Type(field, "7");
    driver.WaitIdle();
    EXPECT_EQ(GetWindowText(field), "7");
    DestroyWindow(dialog);
  }
}

TEST_F(UpDownTest, TheAutomaticBuddyIsThePreviousFieldAndGivesUpItsRightEdge) {
  Open(UDS_SETBUDDYINT);
  const RECT spinBox = GetWindowRect(spin);
  const RECT fieldBox = GetWindowRect(field);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(spin, UDM_GETBUDDY, 0, 0)), field);
  EXPECT_EQ(spinBox.left, fieldBox.right) << "the field shrank by the control's width";
  EXPECT_EQ(spinBox.top, fieldBox.top);
  EXPECT_EQ(spinBox.bottom, fieldBox.bottom);
}

TEST_F(UpDownTest, ThePositionIsShownInTheBuddyWithOrWithoutGroupCommas) {
  struct Case {
    DWORD style;
    int low, high, position;
    std::string shown;
  };
  // The position 5 lies below its range of 12 to 9999 and shows as 12. The last case lacks
  // UDS_SETBUDDYINT, so its field stays empty.
  for (const Case& c : {Case{UDS_SETBUDDYINT, 46, 1500, 1500, "1,500"},
                        Case{UDS_SETBUDDYINT | UDS_NOTHOUSANDS, 46, 1500, 1500, "1500"},
                        Case{UDS_SETBUDDYINT, -2000000, 0, -1234567, "-1,234,567"},
                        Case{UDS_SETBUDDYINT, 12, 9999, 5, "12"},
                        Case{0, 1, 100, 7, ""}}) {
    Open(c.style);
    Range(c.low, c.high);
    SetPos(c.position);
    EXPECT_EQ(GetWindowText(field), c.shown) << c.position;
    DestroyWindow(dialog);
  }
}

TEST_F(UpDownTest, AnArrowClickIsToldToTheParentBeforeThePositionMoves) {
  Open(UDS_SETBUDDYINT | UDS_NOTHOUSANDS);
  Range(1, 100);
  SetPos(5);
  ClickArrow(true);
  ClickArrow(false);
  ClickArrow(false);
  // Each entry holds the position before its click: 5 goes up to 6, 6 down to 5, and 5 down to 4.
  EXPECT_EQ(told, (std::vector<Step>{{5, 1}, {6, -1}, {5, -1}}));
  EXPECT_EQ(Pos(), 4);
  EXPECT_EQ(GetWindowText(field), "4");

  refuse = true;
  ClickArrow(true);
  EXPECT_EQ(Pos(), 4) << "a refused step leaves the position";
  EXPECT_EQ(GetWindowText(field), "4");
}

TEST_F(UpDownTest, AtAnEndThePositionStopsOrWrapsRound) {
  Open(UDS_SETBUDDYINT | UDS_NOTHOUSANDS);
  Range(1, 3);
  SetPos(3);
  ClickArrow(true);
  EXPECT_EQ(Pos(), 3);
  EXPECT_EQ(told.size(), 1u) << "the parent still hears of the click";
  DestroyWindow(dialog);

  Open(UDS_SETBUDDYINT | UDS_WRAP);
  Range(1, 3);
  SetPos(3);
  // From the upper end 3 a step up comes round to 1, and the step down from there returns to 3.
  ClickArrow(true);
  EXPECT_EQ(Pos(), 1);
  ClickArrow(false);
  EXPECT_EQ(Pos(), 3);
}

TEST_F(UpDownTest, AReversedRangeTurnsTheArrowsRound) {
  Open(UDS_SETBUDDYINT);
  Range(100, 0);
  SetPos(50);
  // Up moves towards the second bound, whatever its size. That bound is 0 here, so the step from
  // 50 is -1.
  ClickArrow(true);
  EXPECT_EQ(Pos(), 49);
  EXPECT_EQ(told, (std::vector<Step>{{50, -1}}));
  int low = 0, high = 0;
  SendMessage(spin, UDM_GETRANGE32, WPARAM(&low), LPARAM(&high));
  EXPECT_EQ(low, 100);
  EXPECT_EQ(high, 0);
}

TEST_F(UpDownTest, ATypedBuddyTextIsReadBackAndAFaultyOneReported) {
  Open(UDS_SETBUDDYINT);
  Range(10, 10000);
  SetPos(500);
  struct Case {
    std::string typed;
    int position;
    int failed;
  };
  // The cases build on each other: after 12 is accepted, each faulty text leaves 12 in place. 5
  // and 10001 fall outside 10 to 10000, while abc, 7x and the empty text are no whole numbers.
  // Commas are accepted but not required, as 9999 shows.
  for (const Case& c : {Case{"2,500", 2500, 0}, Case{"12", 12, 0}, Case{"abc", 12, 1}, Case{"5", 12, 1},
                        Case{"10001", 12, 1}, Case{"", 12, 1}, Case{"7x", 12, 1}, Case{"9999", 9999, 0}}) {
    SetWindowText(field, c.typed);
    // Neither outcome is -1, so a flag that was never written would be noticed.
    int failed = -1;
    EXPECT_EQ(Pos(&failed), c.position) << c.typed;
    EXPECT_EQ(failed, c.failed) << c.typed;
  }
  SetWindowText(field, "20");
  // The stored position is still 9999 from the last case, so the step from 20 shows that the text
  // is read before the click is handled.
  ClickArrow(true);
  EXPECT_EQ(told.back(), (Step{20, 1})) << "a click steps from the typed value";
  EXPECT_EQ(GetWindowText(field), "21");
}

TEST_F(UpDownTest, ADisabledControlIgnoresClicksAndPositionsStayInTheRange) {
  Open(UDS_SETBUDDYINT);
  Range(1, 10);
  SetPos(50);
  EXPECT_EQ(Pos(), 10);
  EnableWindow(spin, false);
  // Down would be a valid step from 10 to 9, so the empty log is due to the disabled state and not
  // to the end of the range.
  ClickArrow(false);
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(Pos(), 10);
  Range(1, 5);
  EXPECT_EQ(Pos(), 5) << "a narrower range pulls the position in";
}

}  // namespace
