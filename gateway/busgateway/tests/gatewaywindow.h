// gatewaywindow.h - the gateway's main dialog on the headless backend, run on a GUI thread of its
// own against the real server on loopback and a simulated GPIB bus; the test thread is the user
// and the bus's controller
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "display/headless.h"
#include "gpibsim/simcontroller.h"
#include "logdirectory.h"
#include "registry/scopedregistryroot.h"
#include "testsupport/demoserver.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"

class CGatewayDlg;

class GatewayWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // An interface key "INTF<n>" of the simulated board.
  static void AddInterface(int number, const std::string& name, const char* systemController, int address);
  static void SetLastInterface(const std::string& name);
  // The port of the server the gateway connects to.
  static void UsePort(unsigned short port);

  // Runs the gateway's main dialog until it ends; false when its window neither came nor went.
  bool Start();
  // Waits until the dialog has ended (the close sequence ran); false after ten seconds.
  bool WaitForEnd();
  bool Ended() const { return ended_; }
  int ExitCode() const { return exitCode_; }
  std::vector<winlite::MessageBoxRequest> Boxes();
  void AnswerBoxes(std::initializer_list<int> answers);
  void Press(winlite::HWND dialog, int id);

  static DemoServer* server_;
  LogDirectory logDirectory_;
  registry::ScopedRegistryRoot registryRoot_;
  display::HeadlessBackend backend_;
  winlite::TestDriver driver_{backend_};
  winlite::HWND window_ = nullptr;
  CGatewayDlg* gateway_ = nullptr;

 private:
  std::thread gui_;
  std::atomic<bool> ended_{false};
  std::atomic<bool> finished_{false};
  std::atomic<int> exitCode_{-1};
  std::mutex boxLock_;
  std::deque<int> answers_;
  std::vector<winlite::MessageBoxRequest> boxes_;
};
