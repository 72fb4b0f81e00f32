// winlitefixture.h - the window layer on a headless backend with one top-level test window whose
// procedure records the messages it gets
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "display/headless.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

namespace NqzTools::wintest {

// A top-level window of its own class standing for a control's dialog, width x height at the
// screen's origin, with one visible child item of a control class over all of it; the dialog.
inline winlite::HWND CreateDialogWithItem(const char* dialogClass, const char* itemClass, const char* itemText,
                                          int itemId, int width, int height) {
  winlite::RegisterClass({dialogClass, winlite::DefWindowProc, winlite::GetSysColor(winlite::COLOR_WINDOW)});
  const winlite::HWND dialog =
      winlite::CreateWindow(dialogClass, "Control", winlite::WS_POPUP, {0, 0, width, height}, nullptr, 0);
  winlite::CreateWindow(itemClass, itemText, winlite::WS_CHILD | winlite::WS_VISIBLE, {0, 0, width, height}, dialog,
                        itemId);
  return dialog;
}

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
