// windowfixture.h - the server window on the headless backend, run on a GUI thread of its own
// against a firmware server on a loopback port; the test thread is the operator and the clients
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "display/headless.h"
#include "rigserver/firmwareserver.h"
#include "rigserver/serverlog.h"
#include "rigserver/serversettings.h"
#include "scriptedmodel.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"

class ServerWindowTest : public ::testing::Test {
public:
  static constexpr char kTitle[] = "Velmora 38605 - Firmware Server";

  ServerWindowTest();
  ~ServerWindowTest() override;

  // Opens the server on 127.0.0.1 and runs its window until the window ends; false when the
  // server could not be opened or the window did not come.
  bool Start(bool resolveHostNames = false);
  unsigned short Port() const { return server.Port(); }
  // True when the window's dialog ended within the time-out; its result in Result().
  bool WaitForEnd();
  std::intptr_t Result() const { return result_; }

  // The answers of the message boxes to come, in order; a box beyond them fails the test.
  void AnswerBoxes(std::initializer_list<int> answers);
  std::vector<winlite::MessageBoxRequest> Boxes();

  // The client list's rows (texts of the three columns) and column 0's heading.
  std::vector<std::vector<std::string>> Rows();
  std::string Heading();
  bool WaitForRows(std::size_t count);
  // A field of the window by control id.
  std::string Field(int id);

  ScriptedModel model;
  std::FILE* logFile;
  ServerLog log{logFile};
  FirmwareServer server{model, log};
  display::HeadlessBackend backend;
  winlite::TestDriver driver{backend};
  winlite::HWND window = nullptr;

private:
  std::thread gui_;
  std::atomic<bool> ended_{false};
  std::atomic<bool> finished_{false};
  std::intptr_t result_ = 0;
  std::mutex boxLock_;
  std::deque<int> answers_;
  std::vector<winlite::MessageBoxRequest> boxes_;
};
