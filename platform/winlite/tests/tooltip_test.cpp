// tooltip_test.cpp - the tooltip control: tools, texts asked of their owners, activation,
// relayed messages, delays and width, and the pointer position
#include <string>

#include "winfixture.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/controls/tooltip.h"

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

TEST_F(ToolTipTest, ThePointerPositionIsWhereItWasPut) {
  winlite::POINT point;
  ASSERT_TRUE(winlite::SetCursorPos(120, -4));
  ASSERT_TRUE(winlite::GetCursorPos(&point));
  EXPECT_EQ(point.x, 120);
  EXPECT_EQ(point.y, -4);
  EXPECT_FALSE(winlite::GetCursorPos(nullptr));
}

}  // namespace
