// eventlog_test.cpp - event lines in the log directory and debugger output on standard error
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "eventlog/eventlog.h"

namespace eventlog {
namespace {

class EventLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vyrkess-eventlog-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::vector<std::string> LogLines(const std::string& logDirectory) const {
    std::ifstream in(std::filesystem::path(logDirectory) / kLogFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  static std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
  }

  std::string directory_;
};

TEST_F(EventLogTest, EventsAreAppendedAsLines) {
  std::string logDirectory = directory_ + "/log";  // made on first use
  struct Case {
    EventType type;
    unsigned category;
    std::uint32_t id;
    const char* typeName;
  } cases[] = {
      {EventType::Information, 1, 3, "Information"},
      {EventType::Warning, 2, 2147483652u, "Warning"},
      {EventType::Error, 1, 3221225477u, "Error"},
  };
  for (const Case& c : cases)
    ASSERT_TRUE(ReportEvent(logDirectory, "Velmora S275x Series", c.type, c.category, c.id));

  std::vector<std::string> lines = LogLines(logDirectory);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> fields = Fields(lines[i]);
    ASSERT_EQ(fields.size(), 6u) << lines[i];
    EXPECT_EQ(fields[1], "Velmora S275x Series");
    EXPECT_EQ(fields[2], cases[i].typeName);
    EXPECT_EQ(fields[3], std::to_string(cases[i].category));
    EXPECT_EQ(fields[4], std::to_string(cases[i].id));
    EXPECT_EQ(fields[5], std::to_string(getpid()));
  }
}

TEST_F(EventLogTest, UnopenableLogWritesNothing) {
  std::string blocker = directory_ + "/file";
  std::ofstream(blocker) << "x";
  EXPECT_FALSE(ReportEvent(blocker + "/log", "source", EventType::Error, 1, 3));
  EXPECT_FALSE(std::filesystem::exists(blocker + "/log"));
}

TEST(DebuggerOutputTest, GoesToStandardErrorOnlyWhenSwitchedOn) {
  struct Case {
    const char* setting;  // null: variable unset
    bool written;
  } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
  for (const Case& c : cases) {
    if (c.setting)
      setenv("VYRKESSDEBUGGEROUTPUT", c.setting, 1);
    else
      unsetenv("VYRKESSDEBUGGEROUTPUT");
    ::testing::internal::CaptureStderr();
    WriteDebuggerOutput("trace line\n");
    std::string captured = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(captured, c.written ? "trace line\n" : "") << (c.setting ? c.setting : "unset");
  }
  unsetenv("VYRKESSDEBUGGEROUTPUT");
}

}  // namespace
}  // namespace eventlog
