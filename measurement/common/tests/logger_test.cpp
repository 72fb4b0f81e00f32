// logger_test.cpp - the trace logger through the real trace server, each case in a child process
// because tracing once off stays off for the whole process
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "com/activation.h"
#include "com/errorinfo.h"
#include "com/memory.h"
#include "com/server.h"
#include "qzcommon/qzLogger.h"
#include "tracefixture.h"

namespace {

// Runs CqzLogger end to end. The parent process prepares the registry switches, the sink
// registration and the trace file path, then a forked child logs and turns its own checks into an
// exit code. Loggers and the loaded sink live in the child, so the parent learns what was logged
// by reading the trace file back with Lines(). Switches, registration and environment have to be
// in place before the child starts, except where a case changes them on purpose. The allocation
// case needs neither the fixture nor a child.
bool LogOneLine() {
  CqzLogger logger("Global Logger");
  logger.Log(0, "Restoring");
  return true;
}

// The sink is registered here but no switch is set, so a silent logger shows that the missing
// keys, and not a missing server, keep tracing off. SinkLoaded() has to be asked inside the child,
// because a library loaded there is invisible to the parent.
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
  // A program value decides whenever it is present: {1, 0} stays silent and {0, 1} logs. The
  // master counts only when the program value is absent, as in {1, -1} and {0, -1}.
  struct Case {
    int master;   // -1: value absent
    int program;  // -1: value absent
    bool on;
  } cases[] = {{1, 0, false}, {0, 1, true}, {-1, 1, true}, {1, -1, true}, {0, -1, false},
               {-1, 0, false}};
  RegisterSink();
  for (const Case& c : cases) {
    // SetSwitch returns without touching the registry for -1, so the previous rows' values have to
    // go first. Otherwise {0, -1} would still find the program value 1 of {-1, 1} and log.
    registry::Key::Delete(registry::Hive::CurrentUser, kLogging);
    SetSwitch(kLogging, "Master Switch", c.master);
    SetSwitch(kProgramKey, "Project Master Switch", c.program);
    // A silent row writes nothing, so a line left by the row before it would be read as its own.
    // Lines() returns an empty list when the file does not exist.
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
    // The library becomes available only after the first logger has failed to get its server. The
    // later logger could therefore succeed if it tried, and its staying off shows that the first
    // failure is remembered.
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
    // An indent above 30 is held at 30, which the child's return value checks.
    logger.SetIndent(45);
    logger.LogFormat(8, "%s", long2000.c_str());
    logger.Log(8, u"wide");
    logger.ReleaseLogObject();
    logger.Log(0, "after release");
    return logger.GetIndent() == 30;
  }()));
  std::vector<std::string> lines = Lines();
  // Six calls log, but the one after ReleaseLogObject() leaves no line.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "9\tqzWorkspaceModel\t" + std::string(1023, 'x'));
  EXPECT_EQ(lines[1], "0\tqzWorkspaceModel\t" + std::string(2000, 'x'));
  EXPECT_EQ(lines[2], "8\tqzWorkspaceModel\t    entry");
  // The indent counts towards the 1023 characters of a formatted line: 30 spaces leave room for
  // 993 of the 2000. Log() without formatting passed all 2000 at indent zero.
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
    // In the wide form %s takes UTF-16 text and %hs narrow text; both arrive in the file as UTF-8.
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
        // Apartments belong to threads, and EXPECT_IN_CHILD enters one only for the child's main
        // thread.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        for (int i = 0; i < 20; ++i) logger.LogFormat(t, "line %d", i);
      });
    // All threads must finish before the body returns, since they use the logger by reference and
    // _exit would end them in the middle of their lines.
    for (std::thread& thread : threads) thread.join();
    return true;
  }()));
  // 8 threads with 20 lines each give 160. The order is left open because the threads interleave
  // freely.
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
  // Reset before the expectation, because this case changes the test process itself and not a
  // child.
  com::testing::FailAllocationsAfter(-1);
  EXPECT_EQ(raised, E_OUTOFMEMORY);
}

TEST_F(LoggerTest, UnwritableTraceFileDropsLinesSilently) {
  TurnOn();
  RegisterSink();
  // Replaces the path from SetUp with one in a directory that is not created. The child inherits
  // the environment, so this has to come before it starts.
  setenv("VYRKESSTRACEFILE", (root_.Directory() + "/missing/trace.txt").c_str(), 1);
  EXPECT_IN_CHILD(([] {
    CqzLogger logger("quiet");
    logger.Log(0, "dropped");
    return logger.IsLoggingEnabled();
  }()));
}

TEST_F(LoggerTest, ACopySharesTheNameAndTheServersLogger) {
  TurnOn();
  RegisterSink();
  EXPECT_IN_CHILD(([] {
    auto source = std::make_unique<CqzLogger>("CqzEYEDataTerminal");
    source->SetIndent(2);
    source->Log(3, "source");
    CqzLogger copy(*source);
    const bool shared = copy.Name() == source->Name() && copy.GetIndent() == 2;
    // The copy's references keep the name and the server's logger after the source is gone.
    source.reset();
    copy.Log(4, "copy");
    CqzLogger untried("untried");
    // Copied before its source has logged anything, so there is no server logger to share yet and
    // the copy has to bind on its own first line.
    CqzLogger untriedCopy(untried);
    untriedCopy.Log(5, "bound by itself");
    return shared;
  }()));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"3\tCqzEYEDataTerminal\t  source", "4\tCqzEYEDataTerminal\t  copy",
                                               "5\tuntried\tbound by itself"}));
}

}  // namespace
