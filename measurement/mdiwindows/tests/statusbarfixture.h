// statusbarfixture.h - the program's status bar in a plain frame on the headless backend, with
// its four panes and its progress controls
#pragma once

#include <gtest/gtest.h>

#include "display/headless.h"
#include "mdiwindows/qzTavStatusBar.h"
#include "winlite/dib.h"
#include "winlite/window.h"

// Bar: the program's status bar or a class derived from it.
template <class Bar>
class StatusBarFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    // The two state icons of the program's resources.
    for (int id : {162, 163})
      winlite::AddBitmapResource(nullptr, id,
                                 winlite::BitmapFileBytes(16, 16, 24, {}, [id](int, int) { return id == 162 ? 0x00FF00u : 0xFFFF00u; }));
    winlite::RegisterClass({"StatusBarTestFrame", winlite::DefWindowProc});
    frame_ = winlite::CreateWindow("StatusBarTestFrame", "Frame", winlite::WS_CAPTION, {0, 0, 900, 500}, nullptr, 0);
    winlite::ShowWindow(frame_, winlite::SW_SHOW);
    MakeBar();
  }
  // A new bar in place of the one there is, as the main frame makes it.
  void MakeBar() {
    bar_.reset();
    bar_ = std::make_unique<Bar>();
    ASSERT_TRUE(bar_->Create(frame_, winlite::WS_VISIBLE, 0xE801));
    const UINT ids[] = {otlite::ID_SEPARATOR, 202, 200, 201};
    ASSERT_TRUE(bar_->SetPanes(ids, 4));
    bar_->SetPaneWidth(1, 480);
    bar_->SetPaneStyle(1, bar_->GetPaneStyle(1) | otlite::SBPS_NOBORDERS);
    ASSERT_TRUE(bar_->CreateProgressControls());
  }
  void TearDown() override {
    bar_.reset();
    winlite::Shutdown();
  }

  display::HeadlessBackend backend_;
  winlite::HWND frame_ = nullptr;
  std::unique_ptr<Bar> bar_;
};

using StatusBarTest = StatusBarFixture<CqzTavStatusBar>;
