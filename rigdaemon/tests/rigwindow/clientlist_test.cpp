// clientlist_test.cpp - the server window's fields, its sorted client list, Resolve host names,
// and Close Client from the list's context menu
#include "windowfixture.h"

#include "basetypes/dstring.h"
#include "rawclient.h"
#include "riglink/vyrinstrument.h"
#include "rigwindow/serverdialogs.h"
#include "winlite/controls.h"
#include "winlite/icon.h"
#include "winlite/menu.h"
#include "winlite/messages.h"
#include "winlite/window.h"

#include <memory>

namespace {

using namespace serverdialog;
using Table = std::vector<std::vector<std::string>>;

TEST_F(ServerWindowTest, FieldsCountThreeClientsWhoseRowsAreSortedAndResolveSwitchesNamesAndAddresses) {
  ASSERT_TRUE(Start(true));
  EXPECT_TRUE(driver.WaitUntil([&] { return winlite::IsIconic(window); }));
  EXPECT_TRUE(driver.WaitUntil([&] { return winlite::GetDlgItemText(window, kPort) == std::to_string(Port()); }));
  EXPECT_EQ("0", Field(kClients));
  // 127.0.0.2 and .3 have no names: their addresses stand for them; 127.0.0.1 is LOCALHOST.
  std::vector<std::unique_ptr<RawClient>> clients;
  for (const char* source : {"127.0.0.3", "127.0.0.1", "127.0.0.2"}) {
    clients.push_back(std::make_unique<RawClient>(Port(), 0, source));
    ASSERT_TRUE(clients.back()->Connected()) << source;
    clients.back()->Send("ABCD\r");
    EXPECT_EQ("  0\tABCD\r", clients.back()->ReadFrame());
  }
  ASSERT_TRUE(driver.WaitUntil([&] { return winlite::GetDlgItemText(window, kTotalBytes) == "27"; }));
  EXPECT_EQ("3", Field(kClients));
  EXPECT_EQ("0", Field(kActive));
  EXPECT_EQ("15", Field(kBytesReceived));
  EXPECT_EQ("12", Field(kBytesSent));
  EXPECT_EQ((Table{{"127.0.0.2", "5", "4"}, {"127.0.0.3", "5", "4"}, {"LOCALHOST", "5", "4"}}), Rows());
  EXPECT_EQ("Hostname", Heading());

  driver.Click(winlite::GetDlgItem(window, kResolve));
  EXPECT_EQ("IP-Address", Heading());
  EXPECT_EQ((Table{{"127.0.0.2", "5", "4"}, {"127.0.0.3", "5", "4"}, {"127.0.0.1", "5", "4"}}), Rows());
  driver.Click(winlite::GetDlgItem(window, kResolve));
  EXPECT_EQ("Hostname", Heading());
  EXPECT_EQ("LOCALHOST", Rows()[2][0]);
  // The list as painted, once the Advanced section shows it: the headings and the rows' texts.
  std::vector<std::string> texts = driver.PaintedTexts(window);
  EXPECT_EQ(texts.end(), std::find(texts.begin(), texts.end(), "LOCALHOST"));
  driver.Click(winlite::GetDlgItem(window, kAdvanced));
  texts = driver.PaintedTexts(window);
  for (const char* text : {"Hostname", "Bytes Received", "Bytes Sent", "127.0.0.3", "LOCALHOST"})
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), text)) << text;
}

// The desktop shows the program's icon for the window, which starts minimised: a server
// with a green lamp.
TEST_F(ServerWindowTest, TheMinimisedWindowShowsTheProgramsIcon) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(driver.WaitUntil([&] { return winlite::IsIconic(window); }));
  ASSERT_EQ("", driver.IconMismatch(window, winlite::LoadIcon(nullptr, kProgramIcon)));
  EXPECT_EQ(0xFF20B040u, driver.ShownIcon(window).At(11, 14));
}

// Right-clicks the list at a point of its client area.
void RightClickList(ServerWindowTest& test, winlite::POINT at) {
  winlite::HWND list = nullptr;
  test.driver.OnGui([&] { list = winlite::GetDlgItem(test.window, kClientList); });
  test.driver.ClickAt(list, at, 3);
}

winlite::HWND OpenMenu(ServerWindowTest& test) {
  winlite::HWND menu = nullptr;
  test.driver.WaitUntil([&] {
    for (winlite::HWND top : winlite::TopLevelWindows())
      if (winlite::GetClassName(top) == winlite::WC_POPUPMENU) menu = top;
    return menu != nullptr;
  }, 2000);
  return menu;
}

TEST_F(ServerWindowTest, CloseClientOnARowClosesOnlyThatClientAndBelowTheRowsNoMenuOpens) {
  ASSERT_TRUE(Start());
  riglink::VyrInstrument first;
  riglink::VyrInstrument second;
  const Dstring address = Dstring("127.0.0.1:") + std::to_string(Port()).c_str();
  ASSERT_EQ(0, first.ConnectToServer(address));
  ASSERT_TRUE(WaitForRows(1));
  ASSERT_EQ(0, second.ConnectToServer(address));
  ASSERT_TRUE(WaitForRows(2));
  Dstring answer;
  ASSERT_EQ(0, first.Call("ONE", answer));
  ASSERT_EQ(0, second.Call("TWO", answer));
  driver.OnGui([&] { winlite::ShowWindow(window, winlite::SW_RESTORE); });
  driver.Click(winlite::GetDlgItem(window, kAdvanced));

  // Below the last row: no menu.
  winlite::RECT lastRow;
  driver.OnGui([&] {
    winlite::SendMessage(winlite::GetDlgItem(window, kClientList), winlite::LVM_GETITEMRECT, 1,
                         winlite::LPARAM(&lastRow));
  });
  RightClickList(*this, {lastRow.left + 20, lastRow.bottom + 10});
  EXPECT_EQ(nullptr, OpenMenu(*this));

  // The first row is the first client (equal names keep their order); Close Client, No keeps it.
  AnswerBoxes({winlite::IDNO, winlite::IDYES});
  RightClickList(*this, {30, lastRow.top - lastRow.Height() + 3});
  winlite::HWND menu = OpenMenu(*this);
  ASSERT_NE(nullptr, menu);
  // The menu is the first pop-up of the program's menu resource.
  ASSERT_EQ(1u, ClientMenu().size());
  ASSERT_EQ(1u, ClientMenu()[0].items.size());
  EXPECT_EQ("&Close Client", ClientMenu()[0].items[0].text);
  EXPECT_EQ(kCloseClient, ClientMenu()[0].items[0].id);
  EXPECT_EQ(std::vector<std::string>{"Close Client"}, driver.PaintedTexts(menu));  // the & marks the key
  driver.ClickAt(menu, {30, 10});
  ASSERT_TRUE(driver.WaitUntil([&] { return Boxes().size() == 1; }));
  EXPECT_EQ("Do you really want to close this client?", Boxes()[0].text);
  EXPECT_EQ("Close Client", Boxes()[0].caption);
  EXPECT_EQ(winlite::MB_YESNO | winlite::MB_ICONQUESTION, Boxes()[0].type);
  EXPECT_EQ(0, first.Call("STILL", answer));

  RightClickList(*this, {30, lastRow.top - lastRow.Height() + 3});
  menu = OpenMenu(*this);
  ASSERT_NE(nullptr, menu);
  driver.ClickAt(menu, {30, 10});
  ASSERT_TRUE(WaitForRows(1));
  EXPECT_EQ(2u, Boxes().size());
  EXPECT_EQ(-18, first.Call("GONE", answer));
  EXPECT_EQ(0, second.Call("ALIVE", answer));
  EXPECT_EQ("ALIVE", std::string(answer.c_str()));
  EXPECT_EQ("1", Field(kClients));
  // A number of a client that has gone closes nothing.
  server.CloseClientNumbered(0);
  EXPECT_EQ(0, second.Call("STILL", answer));
}

}  // namespace
