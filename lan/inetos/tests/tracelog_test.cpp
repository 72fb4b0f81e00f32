// tracelog_test.cpp - trace lines of the layer in the server's log directory
#include "inetos/inetos.h"

#include "basetypes/vyrenvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

class TraceLog : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = VYREnvironment::GetEnv(VYRKESSLOGDIR).c_str();
    directory_ = std::filesystem::temp_directory_path() / ("inetos_trace_" + std::to_string(getpid()));
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    VYREnvironment::SetEnv(VYRKESSLOGDIR, directory_.c_str());
  }
  void TearDown() override {
    VYREnvironment::SetEnv(VYRKESSLOGDIR, saved_.c_str());
    std::filesystem::remove_all(directory_);
  }
  std::string Contents() const {
    std::ifstream file(directory_ / "zarvinet.log", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::filesystem::path directory_;
  std::string saved_;
};

TEST_F(TraceLog, LinesAreAppendedWithProcessAndThread) {
  char process[16];
  std::snprintf(process, sizeof process, "%08x", static_cast<unsigned>(getpid()));
  char thread[16];
  std::snprintf(thread, sizeof thread, "%08x", static_cast<unsigned>(gettid()));
  const std::string prefix = std::string("Process=") + process + " Thread=" + thread + " ";

  inet_traceLog("driver opened\n");
  EXPECT_EQ(Contents(), prefix + "driver opened\n") << "written and closed at once";
  inet_traceLogf("link %d of %s\n", 3, "lan");
  inet_traceLog("100% as it stands\n");
  EXPECT_EQ(Contents(), prefix + "driver opened\n" + prefix + "link 3 of lan\n" + prefix + "100% as it stands\n");
}

TEST_F(TraceLog, LinesOfSeveralThreadsNeverMix) {
  std::thread writers[4];
  for (std::thread& writer : writers)
    writer = std::thread([] {
      for (int i = 0; i < 50; ++i) inet_traceLogf("line %d of this thread\n", i);
    });
  for (std::thread& writer : writers) writer.join();
  const std::string text = Contents();
  const std::regex line("Process=[0-9a-f]{8} Thread=[0-9a-f]{8} line [0-9]+ of this thread\n");
  std::size_t lines = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) ++lines;
  EXPECT_EQ(lines, 200u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 200);
}

}  // namespace
