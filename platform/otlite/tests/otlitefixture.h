// otlitefixture.h - the window layer on a headless backend with one plain frame window
#pragma once

#include <gtest/gtest.h>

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
