// gatewayengine_test.cpp - the engine between a simulated bus and the real firmware server
#include "busgateway/gatewayengine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "busadapter/gpibni488.h"
#include "busadapter/gpibvisa.h"
#include "busgateway/wexlgpibdevice.h"
#include "gpibsim/simcontroller.h"
#include "recordingmonitor.h"
#include "registry/scopedregistryroot.h"
#include "testsupport/demoserver.h"
#include "wexl/wexlinterfaces.h"

namespace {

// This is an upper limit for waiting, not an expected duration: a wait ends as soon as the answer
// is there.
constexpr int kAnswerTimeoutMs = 10000;

// One row of the parameter table. The controller opens interfaceName, while the board's Init gets
// interfaceText and addressText; both must name the same bus. make receives the engine's state
// because CWexlGpibDevice needs it when built; the other two ignore it.
struct BoardClass {
  const char* name;
  const char* interfaceName;  // of the simulated bus
  const char* interfaceText;
  const char* addressText;
  std::function<std::unique_ptr<CGpibDevice>(GatewayEngineState&)> make;
};

// The order matters: WexlEngineTest picks its board by index 2, so a new row belongs at the end.
const BoardClass kBoardClasses[] = {
    {"Ni488", "GPIB1", "GPIB1,cmdr", "7", [](GatewayEngineState&) { return std::make_unique<CGPIB_ni488>(); }},
    {"Visa", "GPIB1", "GPIB1,cmdr", "7", [](GatewayEngineState&) { return std::make_unique<CGPIB_Visa>(); }},
    {"Wexl", "qxib7", "qxib7,cmdr", "14",
     [](GatewayEngineState& state) { return std::make_unique<CWexlGpibDevice>(state); }},
};

// Runs the engine on its own thread with a simulated controller on one side and a server process
// on the other. A message goes from controller_ over the simulated bus to board_, through
// GatewayThreadProc to the server, and its answer comes back the same way. direct_ is a second
// connection that bypasses bus and engine; the tests take their expected answers from it instead
// of writing them down. monitor_ records what the engine reports and is guarded by
// state_.monitorLock while the thread runs.
class EngineTest : public ::testing::TestWithParam<BoardClass> {
protected:
  // The server is started once for all tests of a suite, so a test must not stop it or leave it
  // changed for the next one.
  static void SetUpTestSuite() { server_ = new DemoServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(server_->Listening()) << server_->Output();
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A bus of its own for every run of a test: the library's boards outlive their sessions.
    static int runs = 0;
    ::setenv("VYRKESSGPIBSIM", (std::to_string(::getpid()) + test + std::to_string(++runs)).c_str(), 1);
    // The name qxib7 has to be known before Init, where the Wexl row opens it.
    ASSERT_GE(wexl::AddInterface({"qxib7", "gpibsim", 7}), 0);
    board_ = GetParam().make(state_);
    state_.board = board_.get();
    state_.monitor = &monitor_;
    state_.statusPicture = &monitor_;
    state_.beeper = &monitor_;
    // The board watches the same run flag as the engine, so that it can give up waiting when the
    // flag drops.
    board_->SetRunIndicator(&state_.run);
    ASSERT_EQ(board_->Init(GetParam().interfaceText, GetParam().addressText), 1);
    ASSERT_TRUE(board_->InstallIRQHandler());
    state_.terminatorOn = 1;
    board_->SetTermChar('\n');
    // The short read time-out lets the thread look at the run flag often and keeps the end of each
    // test quick.
    state_.readTimeoutMs = 100;
    state_.writeTimeoutMs = 2000;
    ASSERT_EQ(state_.server.ConnectToServer(server_->Address().c_str()), 0);
    ASSERT_EQ(direct_.ConnectToServer(server_->Address().c_str()), 0);
  }

  void Start() {
    // The flag goes up before the thread starts; otherwise the thread could find it at 0 and end
    // at once.
    state_.run = 1;
    engine_ = std::thread([this] { GatewayThreadProc(&state_); });
  }

  void TearDown() override {
    // The thread uses the board, so it is stopped and joined before CleanUp. Both conditions are
    // needed: some tests join the thread themselves or never start it, and a SetUp that failed
    // early leaves no board.
    state_.run = 0;
    if (engine_.joinable()) engine_.join();
    if (board_) board_->CleanUp();
  }

  // The controller writes the message and reads one answer ("" when none came).
  std::string Query(const std::string& message) {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A failed step
    // still returns what was read so far.
    EXPECT_TRUE(controller_.Write(message));
    std::string answer;
    EXPECT_TRUE(controller_.ReadAnswer(answer, kAnswerTimeoutMs)) << message;
    return answer;
  }
  // Waits until the monitor was shown the indicator change; false after the answer time-out.
  bool WaitForNote(const std::string& note) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
      {
        // The engine writes to the monitor under this lock. It is released before the sleep, or
        // the engine could hardly get in to add the awaited note.
        std::lock_guard<std::timed_mutex> hold(state_.monitorLock);
        if (std::find(monitor_.indicators.begin(), monitor_.indicators.end(), note) != monitor_.indicators.end())
          return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  std::string DirectAnswer(const char* request, int* status = nullptr) {
    Dstring answer;
    const int result = direct_.Call(request, answer);
    if (status != nullptr) *status = result;
    // The length is passed along so that a NUL inside an answer does not cut it short.
    return std::string(answer.c_str(), answer.length());
  }

  static DemoServer* server_;
  registry::ScopedRegistryRoot registryRoot_;
  std::unique_ptr<CGpibDevice> board_;
  GatewayEngineState state_;
  RecordingMonitor monitor_;
  riglink::VyrInstrument direct_;
  gpibsim::SimController controller_{GetParam().interfaceName};
  std::thread engine_;
};

DemoServer* EngineTest::server_ = nullptr;

TEST_P(EngineTest, QueryReachesTheServerWithoutTerminatorAndTheAnswerComesBackWithIt) {
  const std::string expected = DirectAnswer(":VYR:IDN?");
  ASSERT_FALSE(expected.empty());
  Start();
  EXPECT_EQ(Query(":VYR:IDN?\n"), expected + "\n");
  // The server may refuse "*IDN?": the bus then gets the terminator alone.
  int status = 0;
  const std::string identity = DirectAnswer("*IDN?", &status);
  EXPECT_EQ(Query("*IDN?\n"), (identity.empty() && status != 0 ? "" : identity) + "\n");
  EXPECT_EQ(Query(":VYR:IDN?\n"), expected + "\n");
  // The picture changes after the answer went out: the thread ends first.
  state_.run = 0;
  engine_.join();
  // With the thread joined the monitor needs no lock. The messages were recorded without their
  // terminator.
  EXPECT_EQ(monitor_.reads, (std::vector<std::string>{":VYR:IDN?", "*IDN?", ":VYR:IDN?"}));
  ASSERT_GE(monitor_.writes.size(), 2u);
  // Each answer is shown twice: first as the server gave it, then as it went out on the bus, with
  // the terminator.
  EXPECT_EQ(monitor_.writes[0], "FW Response:>" + expected + "<");
  EXPECT_EQ(monitor_.writes[1], "GPIB SENT:>" + expected + "\n<");
  EXPECT_EQ(monitor_.toggles, 2);  // on the first and third message
}

TEST_P(EngineTest, FailingQueryGetsTheBareTerminatorAndNothingWithoutIt) {
  int status = 0;
  ASSERT_EQ(DirectAnswer(":VYR:NOSUCH?", &status), "");
  ASSERT_NE(status, 0);
  Start();
  EXPECT_EQ(Query(":VYR:NOSUCH?\n"), "\n");
  // The terminator has to be switched off in both places: the engine's flag decides what is added
  // to answers, the board's character where a message ends.
  state_.terminatorOn = 0;
  board_->SetTermChar(-1);
  const std::string identity = DirectAnswer(":VYR:IDN?");
  // This goes out by Write and not by Query because no answer is due. Had the engine sent one, the
  // next Query would read it instead of the identity.
  ASSERT_TRUE(controller_.Write(":VYR:NOSUCH?"));
  EXPECT_EQ(Query(":VYR:IDN?"), identity);
}

TEST_P(EngineTest, FailingCommandsAndQuotedQuestionMarksGetNothing) {
  int status = 0;
  DirectAnswer(":VYR:NOSUCH 1", &status);
  ASSERT_NE(status, 0);
  // The question mark stands inside quotes, so the message does not count as a query and its
  // failure must not put a bare terminator on the bus.
  DirectAnswer(":VYR:NOSUCH \"a?\"", &status);
  ASSERT_NE(status, 0);
  Start();
  ASSERT_TRUE(controller_.Write(":VYR:NOSUCH 1\n"));
  ASSERT_TRUE(controller_.Write(":VYR:NOSUCH \"a?\"\n"));
  // This query proves the silence: a stray "\n" from either failed command would be read here
  // first.
  EXPECT_EQ(Query(":VYR:IDN?\n"), DirectAnswer(":VYR:IDN?") + "\n");
}

TEST_P(EngineTest, LoneTerminatorReachesTheServerAsAnEmptyMessage) {
  Start();
  ASSERT_TRUE(controller_.Write("\n"));
  EXPECT_EQ(Query(":VYR:IDN?\n"), DirectAnswer(":VYR:IDN?") + "\n");
  std::lock_guard<std::timed_mutex> hold(state_.monitorLock);
  // The empty message is recorded like any other. The lock is needed because the thread is still
  // running.
  EXPECT_EQ(monitor_.reads, (std::vector<std::string>{"", ":VYR:IDN?"}));
}

TEST_P(EngineTest, DeviceClearDuringAReadDropsTheMessage) {
  Start();
  // With false the message is left without its end, so the engine is in the middle of a read when
  // the clear comes. If "*IDN" were kept, the next message would read "*IDN:VYR:IDN?".
  ASSERT_TRUE(controller_.Write("*IDN", false));
  ASSERT_TRUE(controller_.DeviceClear());
  EXPECT_EQ(Query(":VYR:IDN?\n"), DirectAnswer(":VYR:IDN?") + "\n");
  std::lock_guard<std::timed_mutex> hold(state_.monitorLock);
  EXPECT_EQ(monitor_.reads, (std::vector<std::string>{":VYR:IDN?"}));
}

TEST_P(EngineTest, FailedReadIsRepairedAndTheNextMessageServed) {
  Start();
  ASSERT_TRUE(controller_.InjectReadError());
  // Reopening a board drops what it had not read: the message goes out once the repair is done.
  ASSERT_TRUE(WaitForNote("read error off"));
  EXPECT_EQ(Query(":VYR:IDN?\n"), DirectAnswer(":VYR:IDN?") + "\n");
  std::lock_guard<std::timed_mutex> hold(state_.monitorLock);
  const auto& shown = monitor_.indicators;
  // Each search starts where the last one ended: an "on" first, an "off" after it, then no further
  // "on". One injected error must lead to one repair.
  const auto on = std::find(shown.begin(), shown.end(), "read error on");
  ASSERT_NE(on, shown.end());
  const auto off = std::find(on, shown.end(), "read error off");
  ASSERT_NE(off, shown.end());
  EXPECT_EQ(std::find(off, shown.end(), "read error on"), shown.end());
}

TEST_P(EngineTest, DroppingTheRunFlagEndsTheThreadWithinAReadTimeOut) {
  Start();
  EXPECT_EQ(Query(":VYR:IDN?\n"), DirectAnswer(":VYR:IDN?") + "\n");
  state_.run = 0;
  // With the values from SetUp this is 100 + 2000 + 3000 = 5100 ms.
  const int limitMs = state_.readTimeoutMs + state_.writeTimeoutMs + 3000;
  // The engine holds threadAlive while it runs, so getting the lock shows that it has ended. The
  // timed attempt comes before join, which has no limit and would hang the test.
  ASSERT_TRUE(state_.threadAlive.try_lock_for(std::chrono::milliseconds(limitMs)));
  state_.threadAlive.unlock();
  engine_.join();
}

INSTANTIATE_TEST_SUITE_P(BoardClasses, EngineTest, ::testing::ValuesIn(kBoardClasses),
                         [](const ::testing::TestParamInfo<BoardClass>& info) { return info.param.name; });

// The instrument I/O library's board alone: its session text, handlers and monitor reports.
class WexlEngineTest : public EngineTest {
protected:
  // The latest change of an indicator, "" when it never changed.
  std::string LastNote(const std::string& indicator) const {
    // The prefix with " o" fits both "read error on" and "read error off"; later notes overwrite
    // earlier ones. No lock is taken, so the engine has to be joined first.
    std::string last;
    for (const std::string& note : monitor_.indicators)
      if (note.rfind(indicator + " o", 0) == 0) last = note;
    return last;
  }
};

TEST_P(WexlEngineTest, SessionInfoNamesTheCommanderSessionAndItsAddress) {
  EXPECT_STREQ(board_->GetSessionInfo(), "Commander on qxib7 Address: 14");
}

TEST_P(WexlEngineTest, DeviceClearBeepsAndSwitchesTheErrorIndicatorsOff) {
  const std::string expected = DirectAnswer(":VYR:IDN?") + "\n";
  Start();
  ASSERT_TRUE(controller_.Write("*IDN", false));
  ASSERT_TRUE(controller_.DeviceClear());
  EXPECT_EQ(Query(":VYR:IDN?\n"), expected);
  // The clear is handed over at the latest when the read after that answer starts.
  EXPECT_EQ(Query(":VYR:IDN?\n"), expected);
  // The thread ends before the records are read, so neither they nor LastNote need the lock.
  state_.run = 0;
  engine_.join();
  // One clear gives exactly one beep, although two queries followed it.
  EXPECT_EQ(monitor_.beeps, (std::vector<std::string>{"5000 Hz 80 ms"}));
  EXPECT_EQ(monitor_.reads, (std::vector<std::string>{":VYR:IDN?", ":VYR:IDN?"}));
  EXPECT_EQ(LastNote("read error"), "read error off");
  EXPECT_EQ(LastNote("write error"), "write error off");
}

TEST_P(WexlEngineTest, BusErrorsReachTheMonitorAndTimeOutsNever) {
  const std::string expected = DirectAnswer(":VYR:IDN?") + "\n";
  Start();
  ASSERT_TRUE(controller_.InjectReadError());
  // The answer shows that the read error has been overcome before the write error is injected,
  // which keeps the two reports in a known order.
  EXPECT_EQ(Query(":VYR:IDN?\n"), expected);
  ASSERT_TRUE(controller_.InjectWriteError());
  // The query after the injected write error still has to get its complete answer.
  EXPECT_EQ(Query(":VYR:IDN?\n"), expected);
  // The read in progress ends by its time-out once the run flag is down.
  state_.run = 0;
  engine_.join();
  // The two texts differ: the read error carries a number in front, the write error does not.
  // Reads that ran into the 100 ms time-out must leave no entry.
  EXPECT_EQ(monitor_.lastErrors, (std::vector<std::string>{"(12): Bus I/O error", "Bus I/O error"}));
  EXPECT_EQ(LastNote("read error"), "read error off");
  EXPECT_EQ(LastNote("write error"), "write error off");
}

// Index 2 is the "Wexl" row, whose interface and address the session text test expects literally.
INSTANTIATE_TEST_SUITE_P(BoardClasses, WexlEngineTest, ::testing::Values(kBoardClasses[2]),
                         [](const ::testing::TestParamInfo<BoardClass>& info) { return info.param.name; });

// With the server gone every message is still read, and queries get the empty answer.
TEST(EngineWithoutServerTest, QueriesGetTheEmptyAnswerOnceTheServerIsKilled) {
  // This test has a server of its own, because killing the shared one would break every test after
  // it.
  DemoServer server;
  ASSERT_TRUE(server.Listening()) << server.Output();
  ::setenv("VYRKESSGPIBSIM", (std::to_string(::getpid()) + "killed").c_str(), 1);
  CGPIB_ni488 board;
  GatewayEngineState state;
  RecordingMonitor monitor;
  state.board = &board;
  state.monitor = &monitor;
  state.terminatorOn = 1;
  state.readTimeoutMs = 100;
  board.SetRunIndicator(&state.run);
  ASSERT_EQ(board.Init("GPIB1,cmdr", "7"), 1);
  ASSERT_EQ(state.server.ConnectToServer(server.Address().c_str()), 0);
  // The connection is made first and the server killed afterwards, so the engine starts on a
  // connection that has gone dead.
  server.Kill();
  state.run = 1;
  std::thread engine([&] { GatewayThreadProc(&state); });
  gpibsim::SimController controller("GPIB1");
  // "*RST" is no query and gets no answer, so the single "\n" read below belongs to ":VYR:IDN?".
  ASSERT_TRUE(controller.Write("*RST\n"));
  ASSERT_TRUE(controller.Write(":VYR:IDN?\n"));
  std::string answer;
  EXPECT_TRUE(controller.ReadAnswer(answer, kAnswerTimeoutMs));
  EXPECT_EQ(answer, "\n");
  state.run = 0;
  // The thread works on this function's local objects and has to end before they do, and before
  // the monitor is read without a lock.
  engine.join();
  EXPECT_EQ(monitor.reads, (std::vector<std::string>{"*RST", ":VYR:IDN?"}));
}

}  // namespace
