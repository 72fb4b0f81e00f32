// boardfixture.h - a board class on a simulated bus of its own, with a log in a temporary folder
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "gpibboard/gpibdevice.h"
#include "gpibboard/logfile.h"
#include "gpibsim/simcontroller.h"

// Per test: a name space for the bus names, a log directory and the controller of "GPIB1".
class BoardFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  std::string LogText() const;
  // Opens the board on "GPIB1" at address 7 with this fixture's log and run flag.
  void Open(CGpibDevice& board);

  std::filesystem::path directory_;
  std::filesystem::path startDirectory_;  // the log file moves the process into directory_
  std::unique_ptr<CLogFile> log_;
  std::atomic<int> run_{1};
  std::unique_ptr<gpibsim::SimController> controller_;
};
