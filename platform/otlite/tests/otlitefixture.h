// otlitefixture.h - the window layer on a headless backend with one plain frame window, and one
// that records the commands it receives
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "display/headless.h"
#include "winlite/window.h"

class OtliteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    winlite::RegisterClass({"OtliteTestFrame", winlite::DefWindowProc});
    frame_ = winlite::CreateWindow("OtliteTestFrame", "Frame", winlite::WS_CAPTION, {0, 0, 800, 600}, nullptr, 0);
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override { winlite::Shutdown(); }

  display::HeadlessBackend backend_;
  winlite::HWND frame_ = nullptr;
};

// The frame keeps the id of every WM_COMMAND in Commands(), emptied for each test.
class CommandFrameTest : public OtliteTest {
 protected:
  static std::vector<winlite::UINT>& Commands() {
    static std::vector<winlite::UINT> commands;
    return commands;
  }
  void SetUp() override {
    OtliteTest::SetUp();
    Commands().clear();
    winlite::RegisterClass({"CommandFrameTest", &CommandFrameTest::Recorder});
    frame_ = winlite::CreateWindow("CommandFrameTest", "Frame", winlite::WS_CAPTION, {0, 0, 600, 400}, nullptr, 0);
    ASSERT_NE(frame_, nullptr);
  }

 private:
  static winlite::LRESULT Recorder(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                                   winlite::LPARAM lParam) {
    if (message == winlite::WM_COMMAND) Commands().push_back(static_cast<winlite::UINT>(winlite::LOWORD(wParam)));
    return winlite::DefWindowProc(hwnd, message, wParam, lParam);
  }
};
