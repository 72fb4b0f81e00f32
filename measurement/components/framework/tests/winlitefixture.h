// winlitefixture.h - the window layer on a headless backend with one top-level test window whose
// procedure records the messages it gets
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "display/headless.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

namespace NqzTools::wintest {

inline std::vector<winlite::MSG>& OwnMessages() {
  static std::vector<winlite::MSG> messages;
  return messages;
}

inline winlite::LRESULT RecordingProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                                      winlite::LPARAM lParam) {
  OwnMessages().push_back({hwnd, message, wParam, lParam});
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    winlite::Startup(backend_);
    winlite::RegisterClass({"FrameworkTestWindow", RecordingProc, winlite::GetSysColor(winlite::COLOR_WINDOW)});
    window_ = winlite::CreateWindow("FrameworkTestWindow", "", winlite::WS_POPUP, {100, 50, 500, 450}, nullptr, 0);
    OwnMessages().clear();
  }
  void TearDown() override { winlite::Shutdown(); }

  display::HeadlessBackend backend_;
  winlite::HWND window_ = nullptr;
};

}  // namespace NqzTools::wintest
