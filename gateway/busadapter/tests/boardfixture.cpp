// boardfixture.cpp - a board class on a simulated bus of its own
#include "boardfixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

void BoardFixture::SetUp() {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::string space = test + std::to_string(::getpid());
  ::setenv("VYRKESSGPIBSIM", space.c_str(), 1);
  startDirectory_ = std::filesystem::current_path();
  // A folder of its own from mkdtemp: a folder named after a parameterised test would be two,
  // as its name holds a slash, and only the inner one would be removed.
  std::string folder = (std::filesystem::temp_directory_path() / "busadapter-XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  directory_ = folder;
  ::setenv("VYRKESSBASEDIR", directory_.c_str(), 1);
  ::unsetenv("VYRKESSLOGDIR");
  log_ = std::make_unique<CLogFile>();
  ASSERT_TRUE(log_->IsOpen());
  controller_ = std::make_unique<gpibsim::SimController>("GPIB1");
}

void BoardFixture::TearDown() {
  controller_.reset();
  log_.reset();
  std::filesystem::current_path(startDirectory_);
  std::filesystem::remove_all(directory_);
}

std::string BoardFixture::LogText() const {
  std::ifstream file(directory_ / "qxibd.log", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void BoardFixture::Open(CGpibDevice& board) {
  board.SetLogFile(log_.get());
  board.SetRunIndicator(&run_);
  ASSERT_EQ(board.Init("GPIB1,cmdr", "7"), 1) << LogText();
  board.SetTimeout(2000);
}
