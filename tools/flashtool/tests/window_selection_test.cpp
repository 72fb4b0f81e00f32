// window_selection_test.cpp - several rows chosen in the module list, the unknown-module
// question's drop-down list, and what the progress window receives and does
#include "window_fixture.h"

#include "flashtool/module_types.h"
#include "flashtool/update_engine.h"

#include "display/keycodes.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/flashwindow.h"
#include "winlite/messages.h"
#include "winlite/messagespy.h"
#include "winlite/controls/progressbar.h"
#include "winlite/window.h"

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace flashtool_test {
namespace {

using flashtool::kApplicationName;

class SelectionWindowTest : public WindowTest {
protected:
  // Modules of the type at the addresses, each needing an update from the file's 1.30.
  void Modules(const std::vector<unsigned long>& addresses, int code = 708) {
    ConfigureInterfaces({0});
    WriteFile(BiosFolder() / "r2318b_P1.xs", VersionLine("0130") + "\n" + PackedRecord(20) + "\n");
    for (unsigned long address : addresses) sims.push_back(AddModule("VXI0", address, code, address, "1.23"));
  }
  void ClickRow(winlite::HWND main, int row, int modifiers) {
    winlite::HWND list = nullptr;
    winlite::RECT box{};
    driver.OnGui([&] {
      list = winlite::GetDlgItem(main, flashtool::kModuleList);
      winlite::SendMessage(list, winlite::LVM_GETITEMRECT, winlite::WPARAM(row), winlite::LPARAM(&box));
    });
    driver.ClickAt(list, {box.left + 10, (box.top + box.bottom) / 2}, 1, modifiers);
  }
  // True once the list was scanned again after the run.
  bool Rescanned() const {
    const std::string text = LogText();
    return text.find("Getting version info from modules:") != text.rfind("Getting version info from modules:");
  }
  static bool Erased(const modulebus::SimModule& module) {
    for (const modulebus::RegisterWrite& write : module.Writes())
      if (write == modulebus::RegisterWrite{34, 0x40001}) return true;
    return false;
  }
  std::vector<modulebus::SimModule> sims;
};

TEST_F(SelectionWindowTest, UpdateSelectedProgramsEveryRecognisedRowChosenWithCtrl) {
  Modules({10, 11, 12});
  Start({});
  winlite::HWND main = driver.WaitForWindow(kApplicationName);
  ASSERT_NE(main, nullptr);
  ClickRow(main, 0, 0);
  ClickRow(main, 2, display::modifier::kControl);
  Click(main, flashtool::kUpdateSelected);
  winlite::HWND warning = driver.WaitForWindow(flashtool::kWarningTitle);
  ASSERT_NE(warning, nullptr);
  Click(warning, winlite::IDOK);
  ASSERT_TRUE(driver.WaitUntil([&] { return Rescanned(); }));
  EXPECT_TRUE(Logged("Now programming selected modules:"));
  EXPECT_TRUE(Erased(sims[0]));
  EXPECT_FALSE(Erased(sims[1]));
  EXPECT_TRUE(Erased(sims[2]));
  EXPECT_TRUE(BoxTexts().empty());
  Click(main, flashtool::kClose);
  ASSERT_TRUE(WaitForEnd());
}

TEST_F(SelectionWindowTest, SelftestSelectedTestsTheRowsFromTheMarkToTheShiftClick) {
  Modules({10, 11, 12});
  Start({});
  winlite::HWND main = driver.WaitForWindow(kApplicationName);
  ASSERT_NE(main, nullptr);
  ClickRow(main, 1, 0);
  ClickRow(main, 2, display::modifier::kShift);
  Click(main, flashtool::kSelftestSelected);
  ASSERT_TRUE(driver.WaitUntil([&] { return !BoxTexts().empty(); }));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Selftest successful !"});
  const modulebus::RegisterWrite start{32, 0x10000};
  for (std::size_t i = 0; i < sims.size(); ++i) {
    std::vector<modulebus::RegisterWrite> writes = sims[i].Writes();
    EXPECT_EQ(std::count(writes.begin(), writes.end(), start), i == 0 ? 0 : 1) << i;
  }
  Click(main, flashtool::kClose);
  ASSERT_TRUE(WaitForEnd());
}

TEST_F(SelectionWindowTest, TheUnknownModuleIsNamedFromTheDropDownListAndOkWithoutAChoiceAsksAgain) {
  Modules({30}, flashtool::kBareModuleCode);
  Start({});
  winlite::HWND question = driver.WaitForWindow(kApplicationName);
  ASSERT_NE(question, nullptr);
  winlite::HWND names = nullptr;
  std::vector<std::string> entries;
  std::string address;
  std::string className;
  driver.OnGui([&] {
    names = winlite::GetDlgItem(question, flashtool::kNameList);
    className = winlite::GetClassName(names);
    for (int i = 0; i < winlite::SendMessage(names, winlite::CB_GETCOUNT, 0, 0); ++i) {
      std::string entry;
      winlite::SendMessage(names, winlite::CB_GETLBTEXT, winlite::WPARAM(i), winlite::LPARAM(&entry));
      entries.push_back(entry);
    }
    address = winlite::GetDlgItemText(question, 211);
  });
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(className, winlite::WC_COMBOBOX);
  EXPECT_EQ(entries, (std::vector<std::string>{"R2350A", "R2398A", "R2328A", "R2318A", "<other>"}));
  EXPECT_EQ(address, "30");
  Click(question, winlite::IDOK);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Module name undefined."});
  EXPECT_TRUE(driver.WaitUntil([&] { return winlite::IsWindowVisible(question); }));
  driver.OnGui([&] { winlite::SetFocus(names); });
  for (int i = 0; i < 4; ++i) driver.Key(names, display::key_code::kDown);
  Click(question, winlite::IDOK);
  winlite::HWND main = nullptr;
  ASSERT_TRUE(driver.WaitUntil([&] {
    main = winlite::FindWindow(kApplicationName);
    return main && winlite::GetDlgItem(main, flashtool::kModuleList);
  }));
  winlite::LVITEM name{0, 3, ""};
  driver.OnGui([&] {
    winlite::SendMessage(winlite::GetDlgItem(main, flashtool::kModuleList), winlite::LVM_GETITEMTEXT, 0,
                         winlite::LPARAM(&name));
  });
  EXPECT_EQ(name.text, "R2318A");
  Click(main, flashtool::kClose);
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(exitCode, 0);
}

// The application messages the progress window receives, as (number, first, second).
struct Received {
  unsigned number;
  long first;
  long second;
  bool operator==(const Received&) const = default;
};

TEST_F(SelectionWindowTest, TheProgressWindowReceivesThePhasesStepsWithinThemAndFlashesUntilTheEnd) {
  Modules({10});
  std::mutex lock;
  std::vector<Received> received;
  // The worker waits before the boot phase until the window has stepped and flashed.
  struct Release {
    ~Release() { Now(); }
    void Now() {
      if (!done) promise.set_value();
      done = true;
    }
    std::promise<void> promise;
    bool done = false;
  } release;
  std::shared_future<void> released = release.promise.get_future().share();
  struct SpyRemover {
    ~SpyRemover() { winlite::SetMessageSpy(nullptr); }
  } spyRemover;
  winlite::SetMessageSpy([&](const winlite::MSG& msg) {
    if (msg.message < winlite::WM_APP || msg.message > winlite::WM_APP + 2 ||
        winlite::GetWindowText(msg.hwnd) != flashtool::kProgressTitle)
      return;
    std::lock_guard<std::mutex> hold(lock);
    received.push_back({msg.message - winlite::WM_APP, static_cast<long>(msg.wParam),
                        static_cast<long>(msg.lParam)});
  });
  flashtool::Options options;
  options.autorun = true;
  Start(options, [released](flashtool::UpdateEngine& engine) {
    engine.pause = [released](unsigned milliseconds) {
      if (milliseconds == 5000) released.wait();
    };
  });
  winlite::HWND warning = driver.WaitForWindow(flashtool::kWarningTitle);
  ASSERT_NE(warning, nullptr);
  Click(warning, winlite::IDOK);
  winlite::HWND progress = driver.WaitForWindow(flashtool::kProgressTitle);
  ASSERT_NE(progress, nullptr);
  // Phase 2 starts at 120 and is 180 wide: timer 1 stops the bar one short of its end.
  EXPECT_TRUE(driver.WaitUntil([&] {
    return winlite::SendMessage(winlite::GetDlgItem(progress, flashtool::kProgressBar), winlite::PBM_GETPOS,
                                0, 0) == 299 &&
           winlite::GetFlashRecord(progress).inversions >= 3;
  }));
  release.Now();
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(exitCode, 1);
  std::lock_guard<std::mutex> hold(lock);
  EXPECT_EQ(received, (std::vector<Received>{{0, 780, 0}, {1, 120, 1}, {1, 180, 2}, {1, 480, 3}, {2, 0, 0}}));
  const winlite::FlashRecord flashes = winlite::GetFlashRecord(progress);
  EXPECT_FALSE(flashes.flashed);  // the end stops the flashing
  EXPECT_GE(flashes.restoredMs, flashes.lastMs);
  EXPECT_EQ(flashes.lastMs - flashes.firstMs, 500 * (flashes.inversions - 1));
}

}  // namespace
}  // namespace flashtool_test
