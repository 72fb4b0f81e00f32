// tooltip_test.cpp - the tooltip control: tools, texts asked of their owners, activation,
// relayed messages, the tip that shows while the pointer rests over a tool, delays and width,
// and the pointer position
#include <string>

#include "display/backend.h"
#include "winfixture.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/controls/tooltip.h"
#include "winlite/pumpfor.h"

namespace {

std::string answer;
int requests = 0;

winlite::LRESULT OwnerProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  if (message == winlite::WM_NOTIFY) {
    auto* request = reinterpret_cast<winlite::NMTTDISPINFO*>(lParam);
    if (request->hdr.code == winlite::TTN_NEEDTEXTA) {
      ++requests;
      request->lpszText = answer.data();
      return 0;
    }
  }
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

class ToolTipTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    requests = 0;
    winlite::RegisterClass({"TipOwner", OwnerProc, winlite::GetSysColor(winlite::COLOR_WINDOW)});
    owner_ = winlite::CreateWindow("TipOwner", "Owner", winlite::WS_POPUP, {0, 0, 200, 100}, nullptr, 0);
    tool_ = winlite::CreateWindow("Button", "Tool", winlite::WS_CHILD, {0, 0, 50, 20}, owner_, 5);
    tip_ = winlite::CreateWindow(winlite::TOOLTIPS_CLASS, "", winlite::TTS_ALWAYSTIP, {0, 0, 40, 40}, tool_, 0);
  }
  void AddTool() {
    winlite::TOOLINFO tool;
    tool.uFlags = winlite::TTF_IDISHWND;
    tool.hwnd = owner_;
    tool.uId = reinterpret_cast<std::uintptr_t>(tool_);
    tool.lpszText = winlite::LPSTR_TEXTCALLBACK;
    EXPECT_EQ(winlite::SendMessage(tip_, winlite::TTM_ADDTOOL, 0, reinterpret_cast<winlite::LPARAM>(&tool)), TRUE);
  }

  winlite::HWND owner_ = nullptr, tool_ = nullptr, tip_ = nullptr;
};

TEST_F(ToolTipTest, TheTextIsAskedOfTheToolsOwnerWhileActive) {
  ASSERT_NE(tip_, nullptr);
  EXPECT_EQ(winlite::ShowToolTip(tip_), "");  // no tool yet
  AddTool();
  EXPECT_EQ(winlite::SendMessage(tip_, winlite::TTM_GETTOOLCOUNT, 0, 0), 1);
  answer = "50% done\nsecond line";
  EXPECT_EQ(winlite::ShowToolTip(tip_), answer);  // literally, the percent sign included
  EXPECT_EQ(winlite::GetToolTipStatus(tip_)->shown, answer);
  winlite::SendMessage(tip_, winlite::TTM_ACTIVATE, FALSE, 0);
  EXPECT_EQ(winlite::ShowToolTip(tip_), "");
  winlite::SendMessage(tip_, winlite::TTM_ACTIVATE, TRUE, 0);
  EXPECT_EQ(winlite::ShowToolTip(tip_), answer);
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(winlite::GetToolTipStatus(tip_)->activations, 2);
  EXPECT_EQ(winlite::GetToolTipStatus(owner_), nullptr);
}

TEST_F(ToolTipTest, DelaysWidthAndRelayedMessagesAreKept) {
  EXPECT_EQ(winlite::SendMessage(tip_, winlite::TTM_SETMAXTIPWIDTH, 0, 32767), -1);
  EXPECT_EQ(winlite::SendMessage(tip_, winlite::TTM_GETMAXTIPWIDTH, 0, 0), 32767);
  winlite::SendMessage(tip_, winlite::TTM_SETDELAYTIME, winlite::TTDT_INITIAL, 250);
  winlite::SendMessage(tip_, winlite::TTM_SETDELAYTIME, winlite::TTDT_AUTOPOP, 10000);
  EXPECT_EQ(winlite::SendMessage(tip_, winlite::TTM_GETDELAYTIME, winlite::TTDT_INITIAL, 0), 250);
  EXPECT_EQ(winlite::SendMessage(tip_, winlite::TTM_GETDELAYTIME, winlite::TTDT_AUTOPOP, 0), 10000);
  winlite::MSG relayed{tool_, winlite::WM_MOUSEMOVE, 0, 0};
  winlite::SendMessage(tip_, winlite::TTM_RELAYEVENT, 0, reinterpret_cast<winlite::LPARAM>(&relayed));
  EXPECT_EQ(winlite::GetToolTipStatus(tip_)->relayed, 1);
}

// A window with two tools, a named one in its left half and a callback one in its right half,
// that relays its mouse messages to the tip as a toolbar does.
winlite::HWND relayTo = nullptr;

winlite::LRESULT RelayingProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  if (relayTo && (message == winlite::WM_MOUSEMOVE || message == winlite::WM_LBUTTONDOWN)) {
    winlite::MSG relayed{hwnd, message, wParam, lParam};
    winlite::SendMessage(relayTo, winlite::TTM_RELAYEVENT, 0, reinterpret_cast<winlite::LPARAM>(&relayed));
  }
  return OwnerProc(hwnd, message, wParam, lParam);
}

TEST_F(ToolTipTest, TheTipShowsBelowThePointerWhileItRestsOverATool) {
  winlite::RegisterClass({"TipBar", RelayingProc, winlite::GetSysColor(winlite::COLOR_BTNFACE)});
  const winlite::HWND frame = winlite::CreateWindow("TipOwner", "Frame", winlite::WS_VISIBLE | winlite::WS_CAPTION,
                                                    {100, 50, 500, 300}, nullptr, 0);
  const winlite::HWND bar = winlite::CreateWindow("TipBar", "", winlite::WS_CHILD | winlite::WS_VISIBLE, {10, 10, 110, 40}, frame, 9);
  const winlite::HWND tip = winlite::CreateWindow(winlite::TOOLTIPS_CLASS, "", winlite::TTS_ALWAYSTIP, {0, 0, 40, 40}, bar, 0);
  relayTo = tip;
  std::string named = "Save Workspace";
  winlite::TOOLINFO left;
  left.hwnd = bar;
  left.uId = 32771;
  left.rect = {0, 0, 50, 30};
  left.lpszText = named.data();
  winlite::TOOLINFO right = left;
  right.uId = 32790;
  right.rect = {50, 0, 100, 30};
  right.lpszText = winlite::LPSTR_TEXTCALLBACK;
  winlite::SendMessage(tip, winlite::TTM_ADDTOOL, 0, reinterpret_cast<winlite::LPARAM>(&left));
  winlite::SendMessage(tip, winlite::TTM_ADDTOOL, 0, reinterpret_cast<winlite::LPARAM>(&right));
  answer = "Run";
  const std::string given = named;
  named.assign(named.size(), '?');  // the control keeps its own copy of a tool's text

  // Not before the initial delay; then a tip-role window with the tool's text below the pointer.
  driver.MoveTo(bar, {20, 12});
  EXPECT_FALSE(winlite::IsWindowVisible(tip));
  winlite::PumpMessagesFor(frame, 600);
  ASSERT_TRUE(winlite::IsWindowVisible(tip));
  EXPECT_EQ(winlite::GetWindowText(tip), given);
  EXPECT_EQ(winlite::GetSurface(tip)->Role(), display::SurfaceRole::ToolTip);
  winlite::POINT pointer;
  winlite::GetCursorPos(&pointer);
  const winlite::RECT box = winlite::GetWindowRect(tip);
  EXPECT_EQ(box.left, pointer.x);
  EXPECT_GT(box.top, pointer.y);
  EXPECT_LT(box.top, pointer.y + 40);
  EXPECT_GE(box.Width(), winlite::GetTextExtent(nullptr, given).x);
  EXPECT_EQ(requests, 0);  // a tool's own text is not asked for

  // Onto the other tool: its owner's answer; off every tool: gone.
  driver.MoveTo(bar, {70, 12});
  winlite::PumpMessagesFor(frame, 600);
  ASSERT_TRUE(winlite::IsWindowVisible(tip));
  EXPECT_EQ(winlite::GetWindowText(tip), "Run");
  EXPECT_EQ(requests, 1);
  driver.MoveTo(frame, {300, 200});  // the bar hears nothing of this move
  winlite::PumpMessagesFor(frame, 300);
  EXPECT_FALSE(winlite::IsWindowVisible(tip));

  // A press pops it; it pops by itself after the automatic-pop delay; inactive, none shows.
  driver.MoveTo(bar, {20, 12});
  winlite::PumpMessagesFor(frame, 600);
  ASSERT_TRUE(winlite::IsWindowVisible(tip));
  driver.ClickAt(bar, {20, 12});
  EXPECT_FALSE(winlite::IsWindowVisible(tip));
  driver.MoveTo(bar, {70, 12});
  winlite::PumpMessagesFor(frame, 600);
  ASSERT_TRUE(winlite::IsWindowVisible(tip));
  winlite::PumpMessagesFor(frame, 5200);
  EXPECT_FALSE(winlite::IsWindowVisible(tip));
  winlite::SendMessage(tip, winlite::TTM_ACTIVATE, FALSE, 0);
  driver.MoveTo(bar, {20, 12});
  winlite::PumpMessagesFor(frame, 600);
  EXPECT_FALSE(winlite::IsWindowVisible(tip));
  relayTo = nullptr;
}

TEST_F(ToolTipTest, ThePointerPositionIsWhereItWasPut) {
  winlite::POINT point;
  ASSERT_TRUE(winlite::SetCursorPos(120, -4));
  ASSERT_TRUE(winlite::GetCursorPos(&point));
  EXPECT_EQ(point.x, 120);
  EXPECT_EQ(point.y, -4);
  EXPECT_FALSE(winlite::GetCursorPos(nullptr));
}

}  // namespace
