// logger_test.cpp - the trace logger through the real trace server, each case in a child process
// because tracing once off stays off for the whole process
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "com/activation.h"
#include "com/errorinfo.h"
#include "com/memory.h"
#include "com/server.h"
#include "qzcommon/qzLogger.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "vyrbuildtree.h"

namespace {

// The trace sink server library of this build tree.
std::string TraceSinkLibrary() { return VyrBuildTreePath("lib/libplatform_tracesink.so"); }

constexpr const char* kLogging = "Software\\Corvanth\\Logging";
constexpr const char* kProgramKey = "Software\\Corvanth\\Logging\\qzcommon_tests";

bool SinkLoaded() { return com::LoadedModule(TraceSinkLibrary()) != nullptr; }

class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "fast");
    file_ = root_.Directory() + "/trace.txt";
    setenv("VYRKESSTRACEFILE", file_.c_str(), 1);
  }
  void TearDown() override { unsetenv("VYRKESSTRACEFILE"); }

  static void SetSwitch(const char* path, const char* name, int value) {
    registry::Key key;
    if (value < 0) return;
    ASSERT_EQ(registry::Key::Create(registry::Hive::CurrentUser, path, key), registry::Status::Ok);
    ASSERT_EQ(key.WriteNumber(name, static_cast<std::uint32_t>(value)), registry::Status::Ok);
  }
  static void TurnOn() { SetSwitch(kLogging, "Master Switch", 1); }
  static void RegisterSink() { ASSERT_EQ(com::RegisterServerLibrary(TraceSinkLibrary(), false), S_OK); }

  std::vector<std::string> Lines() const {
    std::ifstream in(file_);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
  }

  registry::ScopedRegistryRoot root_;
  std::string file_;
};

// Runs the body in a child process with an apartment; the child exits 0 when it answers true.
#define EXPECT_IN_CHILD(body)                                   \
  EXPECT_EXIT(                                                  \
      {                                                         \
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);      \
        _exit((body) ? 0 : 1);                                  \
      },                                                        \
      ::testing::ExitedWithCode(0), "")

bool LogOneLine() {
  CqzLogger logger("Global Logger");
  logger.Log(0, "Restoring");
  return true;
}

TEST_F(LoggerTest, WithoutKeysTheServerIsNeverCreated) {
  RegisterSink();
  EXPECT_IN_CHILD(([] {
    CqzLogger logger("Global Logger");
    logger.Log(0, "Restoring");
    return !logger.IsLoggingEnabled() && !SinkLoaded();
  }()));
  EXPECT_TRUE(Lines().empty());
}

TEST_F(LoggerTest, ProgramSwitchOverridesTheMasterSwitch) {
  struct Case {
    int master;   // -1: value absent
    int program;  // -1: value absent
    bool on;
  } cases[] = {{1, 0, false}, {0, 1, true}, {-1, 1, true}, {1, -1, true}, {0, -1, false},
               {-1, 0, false}};
  RegisterSink();
  for (const Case& c : cases) {
    registry::Key::Delete(registry::Hive::CurrentUser, kLogging);
    SetSwitch(kLogging, "Master Switch", c.master);
    SetSwitch(kProgramKey, "Project Master Switch", c.program);
    std::remove(file_.c_str());
    EXPECT_IN_CHILD(LogOneLine());
    std::vector<std::string> expected;
    if (c.on) expected.push_back("0\tGlobal Logger\tRestoring");
    EXPECT_EQ(Lines(), expected) << "master " << c.master << " program " << c.program;
  }
}

TEST_F(LoggerTest, UnregisteredServerTurnsTracingOffAndLaterLoggersDoNotTry) {
  TurnOn();
  EXPECT_IN_CHILD(([] {
    CqzLogger first("first");
    bool firstOff = !first.IsLoggingEnabled();
    bool registered = com::RegisterServerLibrary(TraceSinkLibrary(), false) == S_OK;
    CqzLogger later("later");
    later.Log(0, "dropped");
    return firstOff && registered && !later.IsLoggingEnabled() && !SinkLoaded();
  }()));
  EXPECT_TRUE(Lines().empty());
}

TEST_F(LoggerTest, LinesAreCutIndentedAndSentUnchangedAtWidthZero) {
  TurnOn();
  RegisterSink();
  EXPECT_IN_CHILD(([] {
    CqzLogger logger("qzWorkspaceModel");
    std::string long2000(2000, 'x');
    logger.LogFormat(9, "%s", long2000.c_str());
    logger.Log(0, long2000.c_str());
    logger.SetIndent(4);
    logger.Log(8, "entry");
    logger.SetIndent(45);
    logger.LogFormat(8, "%s", long2000.c_str());
    logger.Log(8, u"wide");
    logger.ReleaseLogObject();
    logger.Log(0, "after release");
    return logger.GetIndent() == 30;
  }()));
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "9\tqzWorkspaceModel\t" + std::string(1023, 'x'));
  EXPECT_EQ(lines[1], "0\tqzWorkspaceModel\t" + std::string(2000, 'x'));
  EXPECT_EQ(lines[2], "8\tqzWorkspaceModel\t    entry");
  EXPECT_EQ(lines[3], "8\tqzWorkspaceModel\t" + std::string(30, ' ') + std::string(993, 'x'));
  EXPECT_EQ(lines[4], "8\tqzWorkspaceModel\t" + std::string(30, ' ') + "wide");
}

// The wide form formats UTF-16 text and arguments into the same bounded line.
TEST_F(LoggerTest, WideFormatIsConvertedAndCut) {
  TurnOn();
  RegisterSink();
  EXPECT_IN_CHILD(([] {
    CqzLogger logger(u"qzWorkspaceModel");
    std::u16string long2000(2000, u'y');
    logger.LogFormat(5, u"Grüße %s: %d of %hs", u"Zähler", 3, "über");
    logger.LogFormat(6, u"%s", long2000.c_str());
    logger.SetIndent(2);
    logger.LogFormat(7, u"%s", long2000.c_str());
    return true;
  }()));
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "5\tqzWorkspaceModel\tGrüße Zähler: 3 of über");
  EXPECT_EQ(lines[1], "6\tqzWorkspaceModel\t" + std::string(1023, 'y'));
  EXPECT_EQ(lines[2], "7\tqzWorkspaceModel\t  " + std::string(1021, 'y'));
}

// The first call of a process and a logger's binding run once, whichever thread comes first:
// no line of the threads racing for them is lost.
TEST_F(LoggerTest, ThreadsRacingForTheFirstCallLoseNoLine) {
  TurnOn();
  RegisterSink();
  EXPECT_IN_CHILD(([] {
    CqzLogger logger("race");
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
      threads.emplace_back([&logger, t] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        for (int i = 0; i < 20; ++i) logger.LogFormat(t, "line %d", i);
      });
    for (std::thread& thread : threads) thread.join();
    return true;
  }()));
  EXPECT_EQ(Lines().size(), 160u);
}

TEST(LoggerConstructionTest, AllocationFailureRaisesOutOfMemory) {
  com::testing::FailAllocationsAfter(0);
  HRESULT raised = S_OK;
  try {
    CqzLogger logger("no memory");
  } catch (const CComError& error) {
    raised = error.Error();
  }
  com::testing::FailAllocationsAfter(-1);
  EXPECT_EQ(raised, E_OUTOFMEMORY);
}

TEST_F(LoggerTest, UnwritableTraceFileDropsLinesSilently) {
  TurnOn();
  RegisterSink();
  setenv("VYRKESSTRACEFILE", (root_.Directory() + "/missing/trace.txt").c_str(), 1);
  EXPECT_IN_CHILD(([] {
    CqzLogger logger("quiet");
    logger.Log(0, "dropped");
    return logger.IsLoggingEnabled();
  }()));
}

}  // namespace
