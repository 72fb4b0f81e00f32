// gatewayprogram_test.cpp - the gateway program's start-up choices, its close and its traffic
// through the board on the simulated bus to the real server
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "busgateway/gatewaydialog.h"
#include "busgateway/gatewaylamp.h"
#include "busgateway/gatewaynames.h"
#include "busgateway/monitordialog.h"
#include "display/image.h"
#include "display/keycodes.h"
#include "gatewaywindow.h"
#include "storedsetting.h"
#include "gpibsim/simboard.h"
#include "winlite/beep.h"
#include "winlite/controls.h"
#include "winlite/controls/listbox.h"
#include "winlite/htmlhelp.h"
#include "winlite/icon.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace gateway;

constexpr char kChoiceTitle[] = "GPIB To Velmora 38605 Gateway: Available Interfaces";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(GatewayWindowTest, WithoutAUsableInterfaceItSaysSoAndEndsWithoutWritingSettings) {
  AddInterface(0, "qxib7", "1", 14);
  ASSERT_TRUE(Start());
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(ExitCode(), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Could not open interface");
  const std::string log = logDirectory_.Log();
  for (const char* line : {"QXIB To Velmora 38605 Gateway started\r\n", "Searching for installed interfaces...",
                           "  Can't use qxib7 because configured as system controller",
                           "No appropriate interface available"}) {
    EXPECT_TRUE(Contains(log, line)) << line << "\n" << log;
  }
  EXPECT_EQ(StoredSetting("Read Timeout"), "<missing>");
}

TEST_F(GatewayWindowTest, OfTwoInterfacesTheLastUsedIsTakenAndTheCloseWritesTheSettings) {
  AddInterface(0, "qxib7", "0", 14);
  AddInterface(3, "qxib9", "0", 9);
  SetLastInterface("qxib9");
  ASSERT_TRUE(Start());
  ASSERT_NE(window_, nullptr);
  EXPECT_TRUE(Boxes().empty()) << Boxes()[0].text;
  EXPECT_EQ(gateway_->SessionInfo(), "Commander on qxib9 Address: 9");
  // The engine serves the chosen bus: a query with END gets the server's answer.
  gpibsim::SimController controller("qxib9");
  ASSERT_TRUE(controller.Write(":VYR:IDN?"));
  std::string answer;
  ASSERT_TRUE(controller.ReadAnswer(answer, 10000));
  EXPECT_TRUE(Contains(answer, "Velmora")) << answer;
  // The status lamp starts lit; the picture is set on every other message, the first setting
  // the lit one again, so the third message puts it out.
  const auto lamp = [&] {
    winlite::LRESULT lit = -1;
    driver_.OnGui([&] { lit = winlite::SendMessage(winlite::GetDlgItem(window_, kStatusPicture), kLampGet, 0, 0); });
    return lit;
  };
  EXPECT_EQ(lamp(), 1);
  for (int more = 0; more < 2; ++more) {
    ASSERT_TRUE(controller.Write(":VYR:IDN?"));
    ASSERT_TRUE(controller.ReadAnswer(answer, 10000));
  }
  EXPECT_TRUE(driver_.WaitUntil([&] { return lamp() == 0; }));
  winlite::ClearHelpRequests();
  Press(window_, kExitButton);
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(ExitCode(), 0);
  // The close takes the help windows with it.
  EXPECT_EQ(winlite::HelpRequests(), (std::vector<winlite::HelpRequest>{{"", winlite::HH_CLOSE_ALL, 0}}));
  const std::string log = logDirectory_.Log();
  for (const char* line : {"Last used interface (qxib9) found", "GPIB to be used is qxib9", "Using Wexl class",
                           "Thread started"}) {
    EXPECT_TRUE(Contains(log, line)) << line << "\n" << log;
  }
  const std::pair<const char*, const char*> written[] = {
      {"Name", "qxib9"},   {"Read Timeout", "000500"}, {"Write Timeout", "000500"}, {"Terminator set", "0"},
      {"Terminator", "010"}, {"Readbuf", "01000"},     {"Writebuf", "01000"},       {"Read buffer enabled", "0"}};
  for (const auto& [name, text] : written) EXPECT_EQ(StoredSetting(name), text) << name;
}

TEST_F(GatewayWindowTest, OfTwoInterfacesWithoutALastUsedOneTheUserChoosesAndCancelEndsSilently) {
  AddInterface(0, "qxib7", "0", 14);
  AddInterface(1, "qxib9", "0", 9);
  ASSERT_TRUE(Start());
  const winlite::HWND choice = driver_.WaitForWindow(kChoiceTitle);
  ASSERT_NE(choice, nullptr);
  // OK without a row asks for one.
  Press(choice, winlite::IDOK);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Please select a board or press cancel");
  Press(choice, winlite::IDCANCEL);
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(Contains(logDirectory_.Log(), "More than one interface found, selection dialog opened"));
  EXPECT_EQ(StoredSetting("Name"), "<missing>");
}

TEST_F(GatewayWindowTest, TheChosenInterfaceIsOpenedAndAFailingLastUsedOneIsForgotten) {
  AddInterface(0, "qxib7", "0", 14);
  AddInterface(1, "qxib9", "0", 9);
  SetLastInterface("qxib7");
  // Another program holds qxib7's board: the last used interface cannot be opened.
  gpibsim::SimController controller("qxib7");
  auto holder = gpibsim::SimBoard::Open("qxib7");
  ASSERT_NE(holder, nullptr);
  ASSERT_TRUE(Start());
  const winlite::HWND choice = driver_.WaitForWindow(kChoiceTitle);
  ASSERT_NE(choice, nullptr);
  driver_.OnGui([&] {
    winlite::SendMessage(winlite::GetDlgItem(choice, kInterfaceList), winlite::LVM_SETSELECTIONMARK, 0, 1);
  });
  Press(choice, winlite::IDOK);
  ASSERT_TRUE(driver_.WaitUntil([&] { return winlite::FindWindow(kChoiceTitle) == nullptr; }));
  ASSERT_EQ(Boxes().size(), 1u) << Boxes()[1].text;
  EXPECT_EQ(Boxes()[0].text, "Previously used interface \"qxib7\" can not be initialized");
  driver_.WaitIdle();
  EXPECT_EQ(gateway_->SessionInfo(), "Commander on qxib9 Address: 9");
  EXPECT_EQ(gateway_->Settings().lastInterface, "qxib9");
}

TEST_F(GatewayWindowTest, WithoutTheServerItShowsNoServerRunningAndLogsTheRawLine) {
  UsePort(FreeServerPort());
  AddInterface(0, "qxib7", "0", 14);
  ASSERT_TRUE(Start());
  ASSERT_TRUE(WaitForEnd());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "No server running");
  EXPECT_EQ(Boxes()[0].type & winlite::MB_ICONMASK, winlite::MB_ICONERROR);
  EXPECT_TRUE(Contains(logDirectory_.Log(), "\r\nConnecting to Velmora 38605 server failed\r\n")) << logDirectory_.Log();
  EXPECT_EQ(StoredSetting("Read Timeout"), "<missing>");
}

TEST_F(GatewayWindowTest, TheMonitorShowsTheTrafficAndHandsItsSettingsBackWhenClosed) {
  AddInterface(0, "qxib7", "0", 14);
  ASSERT_TRUE(Start());
  ASSERT_NE(window_, nullptr);
  Press(window_, kBuffersButton);
  const winlite::HWND monitor = driver_.WaitForWindow("GPIB Monitor");
  ASSERT_NE(monitor, nullptr) << (Boxes().empty() ? "" : Boxes()[0].text);
  gpibsim::SimController controller("qxib7");
  ASSERT_TRUE(controller.Write(":VYR:IDN?"));
  std::string answer;
  ASSERT_TRUE(controller.ReadAnswer(answer, 10000));
  const auto lines = [&](int list) {
    std::vector<std::string> texts;
    driver_.OnGui([&] {
      const winlite::HWND box = winlite::GetDlgItem(monitor, list);
      const int count = int(winlite::SendMessage(box, winlite::LB_GETCOUNT, 0, 0));
      for (int index = 0; index < count; ++index) texts.push_back(winlite::GetListBoxText(box, index));
    });
    return texts;
  };
  ASSERT_TRUE(driver_.WaitUntil([&] { return lines(kWriteList).size() == 2; }));
  EXPECT_EQ(lines(kReadList), std::vector<std::string>{":VYR:IDN?"});
  EXPECT_EQ(lines(kWriteList), (std::vector<std::string>{"GPIB SENT:>" + answer + "<", "FW Response:>" + answer + "<"}));
  EXPECT_FALSE(winlite::IsWindowEnabled(winlite::GetDlgItem(window_, kBuffersButton)));
  // Unchecked, the read list records nothing; closed, the switch reaches the settings.
  Press(monitor, kReadEnabled);
  // The engine shows each read on the monitor under the monitor's lock: a close that meets the
  // lock taken beeps and leaves the monitor open, and the user presses OK again.
  for (int press = 0; press < 20 && winlite::FindWindow("GPIB Monitor") != nullptr; ++press)
    Press(monitor, winlite::IDOK);
  ASSERT_TRUE(driver_.WaitUntil([&] { return winlite::FindWindow("GPIB Monitor") == nullptr; }));
  EXPECT_EQ(gateway_->Settings().monitor.readListOn, 0);
  EXPECT_TRUE(winlite::IsWindowEnabled(winlite::GetDlgItem(window_, kBuffersButton)));
}

// Minimised while the engine holds the monitor's lock, the gateway logs the failed close and beeps,
// and the monitor stays open; minimised again once the lock is free, the monitor goes.
TEST_F(GatewayWindowTest, AMinimiseThatMeetsTheMonitorLockTakenBeepsAndLeavesTheMonitorOpen) {
  AddInterface(0, "qxib7", "0", 14);
  ASSERT_TRUE(Start());
  ASSERT_NE(window_, nullptr);
  Press(window_, kBuffersButton);
  ASSERT_NE(driver_.WaitForWindow("GPIB Monitor"), nullptr);
  winlite::ClearBeeps();
  {
    std::lock_guard<std::timed_mutex> hold(gateway_->Engine().monitorLock);
    driver_.OnGui([&] { winlite::SendMessage(window_, winlite::WM_SYSCOMMAND, winlite::SC_MINIMIZE, 0); });
  }
  EXPECT_EQ(winlite::Beeps(), (std::vector<winlite::BeepRequest>{{3000, 80}}));
  EXPECT_TRUE(Contains(logDirectory_.Log(), "BUFDLG_CLOSED: Buffer Dialog lock failed")) << logDirectory_.Log();
  EXPECT_NE(winlite::FindWindow("GPIB Monitor"), nullptr);
  EXPECT_FALSE(winlite::IsWindowEnabled(winlite::GetDlgItem(window_, kBuffersButton)));
  driver_.OnGui([&] { winlite::SendMessage(window_, winlite::WM_SYSCOMMAND, winlite::SC_MINIMIZE, 0); });
  EXPECT_EQ(winlite::FindWindow("GPIB Monitor"), nullptr);
  EXPECT_TRUE(winlite::IsWindowEnabled(winlite::GetDlgItem(window_, kBuffersButton)));
}

// The system menu (Alt+Space) ends with the About entry, which shows the About box.
TEST_F(GatewayWindowTest, TheSystemMenuOffersTheAboutBox) {
  AddInterface(0, "qxib7", "0", 14);
  ASSERT_TRUE(Start());
  ASSERT_NE(window_, nullptr);
  std::vector<std::string> offered;
  winlite::SetMenuChooser([&](const std::vector<winlite::ShownMenuItem>& items, winlite::POINT) {
    for (const winlite::ShownMenuItem& item : items) offered.push_back(item.text);
    return winlite::UINT(kAboutCommand);
  });
  driver_.Type(window_, " ", display::modifier::kAlt);
  const winlite::HWND about = driver_.WaitForWindow("About");
  winlite::SetMenuChooser(nullptr);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(offered, (std::vector<std::string>{"&Restore", "Mi&nimize", "", "&Close", "", "&About qxibd..."}));
  EXPECT_EQ(driver_.Text(winlite::GetDlgItem(about, kAboutVersion)), "QXIB To Velmora 38605 Gateway Version 1.1");
  Press(about, winlite::IDOK);
  EXPECT_TRUE(driver_.WaitUntil([&] { return winlite::FindWindow("About") == nullptr; }));
}

// The program's icon is the dialog's large and small icon, shown on its window: a bus connector.
TEST_F(GatewayWindowTest, TheWindowCarriesTheProgramsIcon) {
  AddInterface(0, "qxib7", "0", 14);
  ASSERT_TRUE(Start());
  ASSERT_NE(window_, nullptr);
  const winlite::HICON icon = winlite::LoadIcon(nullptr, kProgramIcon);
  ASSERT_EQ("", driver_.IconMismatch(window_, icon));
  EXPECT_EQ(driver_.ShownIcon(window_).At(5, 13), 0xFFF0D020u);  // a connector pin
}

}  // namespace
