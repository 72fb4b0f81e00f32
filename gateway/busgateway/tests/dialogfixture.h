// dialogfixture.h - the gateway's dialogs alone on the headless backend, with a stand-in main
// window that records what the dialogs send and post it, and message boxes answered
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "busgateway/gatewaysettings.h"
#include "display/headless.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"

class GatewayDialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static std::intptr_t RecordMain(winlite::HWND, winlite::UINT message, winlite::WPARAM, winlite::LPARAM lParam);
  // What the main window got: message numbers in order, and the last blocks.
  static std::vector<unsigned> received_;
  static GatewayTransferBlock transfer_;
  static GatewayMonitorBlock monitor_;
  std::vector<winlite::MessageBoxRequest> boxes_;

  display::HeadlessBackend backend_;
  winlite::TestDriver driver_{backend_};
  winlite::HWND main_ = nullptr;
};
