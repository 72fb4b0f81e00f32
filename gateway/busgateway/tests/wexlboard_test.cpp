// wexlboard_test.cpp - the board class over the instrument I/O library, alone on a simulated bus
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "busgateway/gatewayengine.h"
#include "busgateway/wexlgpibdevice.h"
#include "gpibboard/logfile.h"
#include "gpibsim/simcontroller.h"
#include "recordingmonitor.h"
#include "registry/scopedregistryroot.h"
#include "wexl/wexlinterfaces.h"

namespace {

// A board on its own bus "qxib7", a log in a temporary directory and a recording monitor.
class WexlBoardTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A bus of its own for every run of a test: the library's boards outlive their sessions.
    static int runs = 0;
    const std::string space = ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                              std::to_string(::getpid()) + "." + std::to_string(++runs);
    ::setenv("VYRKESSGPIBSIM", space.c_str(), 1);
    const char* baseDirectory = std::getenv("VYRKESSBASEDIR");
    if (baseDirectory != nullptr) savedBaseDirectory_ = baseDirectory;
    startDirectory_ = std::filesystem::current_path();
    directory_ = std::filesystem::temp_directory_path() / ("wexlboard_" + space);
    std::filesystem::create_directories(directory_);
    ::setenv("VYRKESSBASEDIR", directory_.c_str(), 1);
    ::unsetenv("VYRKESSLOGDIR");
    log_ = std::make_unique<CLogFile>();
    gateway_.monitor = &monitor_;
    board_.SetLogFile(log_.get());
    board_.SetRunIndicator(&gateway_.run);
    gateway_.run = 1;
  }
  void TearDown() override {
    board_.CleanUp();
    gatewayTransferPhase = 2;
    log_.reset();
    std::filesystem::current_path(startDirectory_);
    std::filesystem::remove_all(directory_);
    // The server of the engine tests finds its files through the variable.
    if (savedBaseDirectory_) ::setenv("VYRKESSBASEDIR", savedBaseDirectory_->c_str(), 1);
    else ::unsetenv("VYRKESSBASEDIR");
  }
  void Open() {
    ASSERT_GE(wexl::AddInterface({"qxib7", "gpibsim", 7}), 0);
    ASSERT_EQ(board_.Init("qxib7,cmdr", "14"), 1);
    board_.SetTimeout(2000);
  }
  std::string LogText() const {
    std::ifstream file(directory_ / "qxibd.log", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Reads one message after the controller injected a read fault; returns the status.
  int FailingRead() {
    EXPECT_TRUE(controller_.InjectReadError());
    Dstring message;
    bool received = true;
    unsigned long count = 0;
    return board_.ReadFrom(message, received, count);
  }

  registry::ScopedRegistryRoot registryRoot_;
  std::filesystem::path directory_;
  std::filesystem::path startDirectory_;
  std::optional<std::string> savedBaseDirectory_;
  std::unique_ptr<CLogFile> log_;
  GatewayEngineState gateway_;
  RecordingMonitor monitor_;
  CWexlGpibDevice board_{gateway_};
  gpibsim::SimController controller_{"qxib7"};
};

TEST_F(WexlBoardTest, FailedOpenAndReopenAreLoggedAndReturnZero) {
  EXPECT_EQ(board_.Init("qxib7,cmdr", "14"), 0);
  EXPECT_NE(LogText().find("Opening interface failed"), std::string::npos);
  EXPECT_STREQ(board_.GetSessionInfo(), "");
  Open();
  EXPECT_STREQ(board_.GetSessionInfo(), "Commander on qxib7 Address: 14");
  EXPECT_EQ(board_.ClearError(), 0);
  EXPECT_EQ(LogText().find("Re-Opening interface failed"), std::string::npos);
  ASSERT_TRUE(wexl::RemoveInterface("qxib7"));
  EXPECT_EQ(board_.ClearError(), 0);
  EXPECT_NE(LogText().find("Re-Opening interface failed"), std::string::npos);
}

TEST_F(WexlBoardTest, LongMessageIsAssembledFromFullReadsWithItsNulBytes) {
  Open();
  std::string sent(3000, 'x');
  sent[1500] = '\0';
  ASSERT_TRUE(controller_.Write(sent));
  Dstring message;
  bool received = false;
  unsigned long count = 0;
  EXPECT_EQ(board_.ReadFrom(message, received, count), 0);
  EXPECT_TRUE(received);
  EXPECT_EQ(count, 952u);
  EXPECT_EQ(std::string(message.c_str(), message.length()), sent);
}

TEST_F(WexlBoardTest, DroppedRunFlagEndsTheReadAfterTheFirstChunk) {
  Open();
  ASSERT_TRUE(controller_.Write(std::string(2000, 'y')));
  gateway_.run = 0;
  Dstring message;
  bool received = false;
  unsigned long count = 0;
  EXPECT_EQ(board_.ReadFrom(message, received, count), 0);
  EXPECT_EQ(message.length(), 1024u);
}

TEST_F(WexlBoardTest, EveryNonZeroStatusNeedsARestart) {
  const std::pair<int, bool> cases[] = {{0, false}, {15, true}, {12, true}, {16, true}, {-1, true}};
  for (const auto& [status, restart] : cases) EXPECT_EQ(board_.NeedToRestart(status), restart) << status;
}

// Library errors show on the monitor according to the engine's transfer phase.
TEST_F(WexlBoardTest, ErrorHandlerReportsByPhaseOnlyToAnOpenFreeMonitor) {
  Open();
  gatewayTransferPhase = 2;
  EXPECT_EQ(FailingRead(), 12);
  EXPECT_TRUE(monitor_.lastErrors.empty());
  gatewayTransferPhase = 0;
  EXPECT_EQ(FailingRead(), 12);
  EXPECT_EQ(monitor_.lastErrors, std::vector<std::string>{"(12): Bus I/O error"});
  EXPECT_EQ(monitor_.indicators, (std::vector<std::string>{"read error on", "write error off"}));
  {
    // A monitor held elsewhere is left alone after a short wait.
    std::lock_guard<std::timed_mutex> hold(gateway_.monitorLock);
    EXPECT_EQ(FailingRead(), 12);
  }
  gateway_.monitor = nullptr;
  EXPECT_EQ(FailingRead(), 12);
  EXPECT_EQ(monitor_.lastErrors.size(), 1u);
  gateway_.monitor = &monitor_;
  gatewayTransferPhase = 1;
  ASSERT_TRUE(controller_.InjectWriteError());
  board_.SetTimeout(20);
  Dstring message;
  bool received = false;
  unsigned long count = 0;
  EXPECT_EQ(board_.ReadFrom(message, received, count), 15);  // takes the fault off the bus
  Dstring answer("1\n");
  long offset = 0;
  EXPECT_EQ(board_.WriteTo(answer, offset, count), 12);
  EXPECT_EQ(monitor_.lastErrors, (std::vector<std::string>{"(12): Bus I/O error", "Bus I/O error"}));
  EXPECT_EQ(monitor_.indicators.back(), "write error on");
}

}  // namespace
