// windows_test.cpp - the main dialog, the warning, progress and stand-by windows, headless
#include "window_fixture.h"

#include "flashtool/update_engine.h"

#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"

#include <algorithm>
#include <future>
#include <memory>

namespace flashtool_test {
namespace {

using flashtool::kApplicationName;

constexpr const char* kDecline =
    "You have decided not to update the necessary module(s) at this stage.\n\n"
    "However, before the User Software can start an update will need to be performed.";

class MainWindowTest : public WindowTest {
protected:
  // One module of the type, with the file's version 1.30 against its own.
  void OneModule(int code, const std::string& special) {
    ConfigureInterfaces({0});
    WriteFile(BiosFolder() / "r2318b_P1.xs", VersionLine("0130") + "\n" + PackedRecord(20) + "\n");
    sim = AddModule("VXI0", 10, code, 4, special);
  }
  flashtool::Options Autorun() {
    flashtool::Options options;
    options.autorun = true;
    return options;
  }
  void SelectRow(winlite::HWND main, int row) {
    driver.OnGui([&] {
      winlite::SendMessage(winlite::GetDlgItem(main, flashtool::kModuleList),
                           winlite::LVM_SETSELECTIONMARK, 0, row);
    });
  }
  modulebus::SimModule sim{bus, "VXI0", 10};
};

TEST_F(MainWindowTest, SilentWithoutInterfacesEndsWithZeroAndNoBox) {
  flashtool::Options options;
  options.silent = true;
  Start(options);
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(MainWindowTest, WithoutInterfacesTheConfigurationBoxComes) {
  Start({});
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"There are no VISA Interfaces configured for use "
                                                 "with Velmora Software. Please Run the Config Tool!"});
}

TEST_F(MainWindowTest, AutorunWithNothingToUpdateClosesWithZero) {
  OneModule(708, "1.30");
  Start(Autorun());
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(Logged("Now programming essential modules:"));
}

TEST_F(MainWindowTest, AutorunDeclinedShowsTheDeclineTextAndEndsWithZero) {
  OneModule(708, "1.23");
  Start(Autorun());
  winlite::HWND warning = driver.WaitForWindow(flashtool::kWarningTitle);
  ASSERT_NE(warning, nullptr);
  Click(warning, winlite::IDCANCEL);
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kDecline});
  EXPECT_FALSE(Logged("Now programming essential modules:"));
}

TEST_F(MainWindowTest, AutorunAcceptedUpdatesAndEndsWithTheCount) {
  OneModule(708, "1.23");
  Start(Autorun());
  winlite::HWND warning = driver.WaitForWindow(flashtool::kWarningTitle);
  ASSERT_NE(warning, nullptr);
  Click(warning, winlite::IDOK);
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(exitCode, 1);
  EXPECT_TRUE(Logged("Now programming essential modules:"));
  EXPECT_TRUE(Logged("\t...Successful"));
  std::size_t blocks = 0;
  for (const modulebus::Call& call : sim.Calls()) blocks += call.op == modulebus::Op::WriteComplex;
  EXPECT_EQ(blocks, 1u);
}

TEST_F(MainWindowTest, UpdateSelectedWithOnlyUnrecognisedRowsRefuses) {
  OneModule(20, "1.00");  // R2351A: listed, not recognised
  Start({});
  winlite::HWND main = driver.WaitForWindow(kApplicationName);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Rows(main), 1);
  SelectRow(main, 0);
  Click(main, flashtool::kUpdateSelected);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"No recognised module(s) selected."});
  EXPECT_EQ(driver.Text(main), kApplicationName);
  Click(main, flashtool::kClose);
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(exitCode, 0);
}

TEST_F(MainWindowTest, UpdateAllWithNothingRecognisedStillClosesTheProgressWindow) {
  OneModule(20, "1.00");
  Start({});
  winlite::HWND main = driver.WaitForWindow(kApplicationName);
  ASSERT_NE(main, nullptr);
  Click(main, flashtool::kUpdateAll);
  winlite::HWND warning = driver.WaitForWindow(flashtool::kWarningTitle);
  ASSERT_NE(warning, nullptr);
  Click(warning, winlite::IDOK);
  // The list is scanned again once the progress window has closed.
  ASSERT_TRUE(driver.WaitUntil([&] {
    return LogText().find("Getting version info from modules:") !=
           LogText().rfind("Getting version info from modules:");
  }));
  EXPECT_FALSE(Logged("Now programming all modules:"));
  EXPECT_EQ(winlite::FindWindow(flashtool::kProgressTitle), nullptr);
  EXPECT_EQ(Rows(main), 1);
  Click(main, flashtool::kClose);
  ASSERT_TRUE(WaitForEnd());
}

TEST_F(MainWindowTest, SelftestSelectedOfAnUnrecognisedRowWaitsAndSucceeds) {
  OneModule(20, "1.00");
  Start({});
  winlite::HWND main = driver.WaitForWindow(kApplicationName);
  ASSERT_NE(main, nullptr);
  Click(main, flashtool::kSelftestSelected);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"No module(s) selected."});
  SelectRow(main, 0);
  Click(main, flashtool::kSelftestSelected);
  ASSERT_TRUE(driver.WaitUntil([&] { return BoxTexts().size() == 2; }));
  EXPECT_EQ(BoxTexts().back(), "Selftest successful !");
  EXPECT_TRUE(sim.Writes().empty());
  Click(main, flashtool::kClose);
  ASSERT_TRUE(WaitForEnd());
}

TEST_F(MainWindowTest, CancelInTheStandbyWindowSkipsTheRest) {
  OneModule(708, "1.30");
  // The worker waits in its first pause, after the starts, until Cancel was clicked.
  std::promise<void> cancelled;
  std::shared_future<void> clicked = cancelled.get_future().share();
  auto waiting = std::make_shared<std::promise<void>>();
  std::future<void> reached = waiting->get_future();
  Start({}, [clicked, waiting](flashtool::UpdateEngine& engine) {
    engine.pause = [clicked, waiting, first = true](unsigned) mutable {
      if (first) waiting->set_value();
      first = false;
      clicked.wait();
    };
  });
  winlite::HWND main = driver.WaitForWindow(kApplicationName);
  ASSERT_NE(main, nullptr);
  Click(main, flashtool::kSelftestAll);
  winlite::HWND standby = driver.WaitForWindow(flashtool::kStandbyTitle);
  ASSERT_NE(standby, nullptr);
  reached.wait();
  Click(standby, winlite::IDCANCEL);
  cancelled.set_value();
  ASSERT_TRUE(driver.WaitUntil([&] { return !winlite::IsWindow(standby); }));
  // The worker closes the standby window before it logs the cancellation.
  EXPECT_TRUE(driver.WaitUntil([&] { return Logged("\t<Selftest canceled>"); }));
  std::vector<modulebus::RegisterWrite> writes = sim.Writes();
  ASSERT_GE(writes.size(), 2u);
  EXPECT_EQ(writes.back(), (modulebus::RegisterWrite{32, 0x10000}));
  EXPECT_EQ(std::count(writes.begin(), writes.end(), modulebus::RegisterWrite{32, 9}), 0);
  EXPECT_TRUE(BoxTexts().empty());
  Click(main, flashtool::kClose);
  ASSERT_TRUE(WaitForEnd());
}

TEST_F(MainWindowTest, TheListGrowsWithTheDialogAndTheButtonsKeepTheirSize) {
  OneModule(708, "1.30");
  Start({});
  winlite::HWND main = driver.WaitForWindow(kApplicationName);
  ASSERT_NE(main, nullptr);
  winlite::RECT list{}, button{}, grownList{}, grownButton{}, smaller{};
  driver.OnGui([&] {
    list = winlite::GetWindowRect(winlite::GetDlgItem(main, flashtool::kModuleList));
    button = winlite::GetWindowRect(winlite::GetDlgItem(main, flashtool::kUpdateAll));
    winlite::RECT box = winlite::GetWindowRect(main);
    winlite::MoveWindow(main, {box.left, box.top, box.left + box.Width() * 2, box.top + box.Height() * 2});
    grownList = winlite::GetWindowRect(winlite::GetDlgItem(main, flashtool::kModuleList));
    grownButton = winlite::GetWindowRect(winlite::GetDlgItem(main, flashtool::kUpdateAll));
    winlite::MoveWindow(main, {box.left, box.top, box.left + box.Width() / 2, box.top + box.Height() / 2});
    smaller = winlite::GetClientRect(main);
  });
  EXPECT_GE(grownList.Width(), list.Width() * 2 - 2);
  EXPECT_GE(grownList.Height(), list.Height() * 2 - 2);
  EXPECT_EQ(grownButton.Width(), button.Width());
  EXPECT_EQ(grownButton.Height(), button.Height());
  EXPECT_GE(grownButton.left, button.left * 2 - 2);
  EXPECT_GE(smaller.Width(), list.Width());  // never below the first size
  Click(main, flashtool::kClose);
  ASSERT_TRUE(WaitForEnd());
}

}  // namespace
}  // namespace flashtool_test
