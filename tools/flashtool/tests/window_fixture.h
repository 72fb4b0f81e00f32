// window_fixture.h - the update program's windows on a headless GUI thread of their own
#pragma once

#include "flashtool_test_support.h"

#include "flashtool/update_windows.h"

#include "display/headless.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace flashtool_test {

class WindowTest : public FlashtoolTest {
protected:
  WindowTest();
  ~WindowTest() override;

  // Runs the program's windows with the options; the boxes are answered in order (OK when
  // no answer is left).
  void Start(const flashtool::Options& options,
             const std::function<void(flashtool::UpdateEngine&)>& prepare = {});
  // True when the program ended within the time-out; its exit code in exitCode.
  bool WaitForEnd();
  void AnswerBoxes(std::initializer_list<int> answers);
  std::vector<std::string> BoxTexts();
  // Clicks a button of a window and waits until its click was handled.
  void Click(winlite::HWND window, int id);
  int Rows(winlite::HWND main);

  display::HeadlessBackend backend;
  winlite::TestDriver driver{backend};
  std::atomic<int> exitCode{-99};

private:
  std::thread gui_;
  std::atomic<bool> ended_{false};
  std::atomic<bool> finished_{false};
  std::mutex boxLock_;
  std::deque<int> answers_;
  std::vector<std::string> boxes_;
};

}  // namespace flashtool_test
