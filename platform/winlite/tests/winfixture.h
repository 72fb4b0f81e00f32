// winfixture.h - the window layer on a headless backend for one test
#pragma once
#include <gtest/gtest.h>

#include "display/headless.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

class WinTest : public ::testing::Test {
protected:
  void SetUp() override { winlite::Startup(backend); }
  void TearDown() override { winlite::Shutdown(); }

  display::HeadlessBackend backend;
  winlite::TestDriver driver{backend};
};
