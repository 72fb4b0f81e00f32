// clientthreads_test.cpp - several clients on their own threads: locks, blocks, deaths, shutdown
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "../../modelfixture.h"
#include "basetypes/dstring.h"
#include "parser/parserclass.h"

namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// Both numbers differ from 0, because handles created by client 0 serve every client and would not
// show who owns what.
constexpr int kClientA = 21;
constexpr int kClientB = 22;

// A command of one client on a worker thread of its own, as the firmware server runs it.
class Worker {
public:
  // The message is copied into the thread, while the instrument is only referenced and must
  // outlive the worker. ThreadIsTerminating names no thread, so it has to be called on the worker
  // itself, after its command.
  Worker(VyrInstrument& instrument, int client, std::string message)
      : result_(std::async(std::launch::async, [&instrument, client, message] {
          Dstring answer;
          const int status = instrument.Call(client, message.c_str(), answer);
          ParserClass::ThreadIsTerminating();
          return status;
        })) {}

  // True if the command has not ended within 150 ms. Must come before Status, which uses up the
  // future.
  bool Waiting() { return result_.wait_for(150ms) == std::future_status::timeout; }
  // Can be called once. A command still waiting after 20 s is reported as a failure and answered
  // with 0.
  int Status() {
    if (result_.wait_for(20s) != std::future_status::ready) {
      ADD_FAILURE() << "the command still waits";
      return 0;
    }
    return result_.get();
  }

private:
  std::future<int> result_;
};

// Client A holds handle _A and client B handle _B, both on SYS1: one application. Each
// client's commands run on a thread of their own.
class ClientThreadsTest : public ModelFixture {
protected:
  // The instrument must be connected before handles can be created. Each client creates its own
  // handle, so each one later sends through a handle that belongs to it.
  void SetUp() override {
    ASSERT_EQ(Connect(), 0);
    ASSERT_EQ(OnThread(kClientA, ":VYR:INST:HAND:CRE? A,\"KESS\",\"SYS1\""), 0);
    ASSERT_EQ(OnThread(kClientB, ":VYR:INST:HAND:CRE? B,\"KESS\",\"SYS1\""), 0);
  }

  // Runs message for client on a thread of its own and waits for it.
  int OnThread(int client, const char* message) { return Worker(instrument, client, message).Status(); }
};

// While A holds the lock, B is refused with -19 for a query and for the unlock, but may still ask
// who the holder is. The refusals leave B's error queue empty.
TEST_F(ClientThreadsTest, AnotherClientsLockRefusesAndUnlockAdmits) {
  ASSERT_EQ(OnThread(kClientA, ":_A:SYST:CLI:LOCK"), 0);
  EXPECT_EQ(OnThread(kClientB, ":_B:IDN?"), -19);
  EXPECT_EQ(OnThread(kClientB, ":_B:SYST:CLI:UNL"), -19);
  Dstring holder;
  EXPECT_EQ(instrument.Call(kClientB, ":_B:SYST:CLI:HAND?", holder), 0);
  EXPECT_EQ(holder, "\"_A\"");
  EXPECT_EQ(OnThread(kClientA, ":_A:SYST:CLI:UNL"), 0);
  EXPECT_EQ(OnThread(kClientB, ":_B:IDN?"), 0);
  EXPECT_EQ(ErrorTokens("_B", kClientB), Strings{}) << "a refusal is a status, not a condition";
}

// The thread that sent the block has ended before B's command starts, so the block belongs to
// client and handle, not to a thread. B waits, while A's second handle _AA is refused with -22,
// and A can unlock from yet another thread.
TEST_F(ClientThreadsTest, ABlockMakesTheOtherClientWaitAndItsOwnSecondHandleFail) {
  ASSERT_EQ(OnThread(kClientA, ":VYR:INST:HAND:CRE? AA,\"KESS\",\"SYS1\""), 0);
  Worker blocker(instrument, kClientA, ":_A:SYST:CLI:BLOC");
  ASSERT_EQ(blocker.Status(), 0);
  Worker waiting(instrument, kClientB, ":_B:IDN?");
  EXPECT_TRUE(waiting.Waiting());
  EXPECT_EQ(OnThread(kClientA, ":_AA:IDN?"), -22);
  EXPECT_EQ(OnThread(kClientA, ":_A:SYST:CLI:UNL"), 0);
  EXPECT_EQ(waiting.Status(), 0);
}

// The waiting command is already inside when the client dies, so its death must wake the waiter
// and not merely admit later commands. B can then take the lock itself.
TEST_F(ClientThreadsTest, ABlockingClientThatDiesFreesTheInstrument) {
  ASSERT_EQ(OnThread(kClientA, ":_A:SYST:CLI:BLOC"), 0);
  Worker waiting(instrument, kClientB, ":_B:IDN?");
  EXPECT_TRUE(waiting.Waiting());
  instrument.ClientDied(kClientA);
  EXPECT_EQ(waiting.Status(), 0);
  EXPECT_EQ(OnThread(kClientB, ":_B:SYST:CLI:LOCK"), 0) << "nothing of the dead client is left";
}

// Both handles lead to the application on SYS2. B passes through the handle that blocks but waits
// on the other one. The handles belong to client 0 and stay, so the block has to be found by the
// client that set it, here A.
TEST_F(ClientThreadsTest, ABlockThroughASharedHandleGoesWithItsDeadClient) {
  // Handles created by client 0 serve every client.
  ASSERT_EQ(OnThread(0, ":VYR:INST:HAND:CRE? SHARED,\"KESS\",\"SYS2\""), 0);
  ASSERT_EQ(OnThread(0, ":VYR:INST:HAND:CRE? OTHER,\"KESS\",\"SYS2\""), 0);
  ASSERT_EQ(OnThread(kClientA, ":_SHARED:SYST:CLI:BLOC"), 0);
  EXPECT_EQ(OnThread(kClientB, ":_SHARED:IDN?"), 0) << "the blocking handle is admitted";
  Worker waiting(instrument, kClientB, ":_OTHER:IDN?");
  EXPECT_TRUE(waiting.Waiting());
  instrument.ClientDied(kClientA);
  EXPECT_EQ(waiting.Status(), 0);
}

// B's command waits behind a block that no client will end. The shutdown has to end that wait, let
// the command finish with 0 and return; later commands get -5.
TEST_F(ClientThreadsTest, ShutdownWaitsForARunningCommandAndFreesItsWait) {
  ASSERT_EQ(OnThread(kClientA, ":_A:SYST:CLI:BLOC"), 0);
  Worker waiting(instrument, kClientB, ":_B:IDN?");
  ASSERT_TRUE(waiting.Waiting());
  EXPECT_EQ(instrument.DisconnectServer(), 0);
  EXPECT_EQ(waiting.Status(), 0) << "the command finished before its application went";
  EXPECT_EQ(Run(":VYR:IDN?"), -5);
}

// Each thread has its own client number, handle and system: i = 0 is client 100 with _TA on SYS2,
// i = 1 is client 101 with _TB on SYS1. An answer or error that strayed from another thread would
// break the exact comparison below.
TEST_F(ClientThreadsTest, ManyClientsCreateQueryAndDestroyAtOnce) {
  constexpr int kClients = 8;
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kClients; ++i) {
    threads.emplace_back([&, i] {
      const int client = 100 + i;
      const std::string handle = "_T" + std::string(1, static_cast<char>('A' + i));
      const std::string system = i % 2 ? "SYS1" : "SYS2";
      // A local answer for each thread hides the fixture's answer, which the threads would
      // otherwise all write to.
      Dstring answer;
      const std::string create = ":VYR:INST:HAND:CRE? " + handle + ",\"KESS\",\"" + system + "\"";
      if (instrument.Call(client, create.c_str(), answer) != 0 || answer != handle.c_str()) ++failures;
      for (int n = 0; n < 20; ++n) {
        const std::string query = ":" + handle + ":SYST:RES?;:" + handle + ":SYST:ERR?";
        if (instrument.Call(client, query.c_str(), answer) != 0) ++failures;
        if (answer != (system + ";0,\"No error\"").c_str()) ++failures;
        if (instrument.Call(client, ":VYR:IDN?;:VYR:SYST:ERR?", answer) != 0) ++failures;
      }
      // Each client destroys its own handle, so the usage checked after the joins must be back at
      // the two handles of the fixture.
      if (instrument.Call(client, (":VYR:INST:HAND:DEST " + handle).c_str(), answer) != 0)
        ++failures;
      instrument.ThreadIsTerminating(client);
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(Run(":VYR:INST:RES:USAG? \"SYS1\";USAG? \"SYS2\""), 0);
  EXPECT_EQ(answer, "2;0") << "only the fixture's handles _A and _B are left";
}

// Four clients send without pause while the instrument shuts down. Each command may succeed, find
// its handle gone (-1) or be refused (-5), and the last ends the loop.
TEST_F(ClientThreadsTest, CommandsDuringShutdownEndOrAreRefused) {
  ASSERT_EQ(OnThread(0, ":VYR:INST:HAND:CRE? SHARED,\"KESS\",\"SYS2\""), 0);
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int client = 200; client < 204; ++client) {
    threads.emplace_back([&, client] {
      Dstring answer;
      while (!stop) {
        const int status = instrument.Call(client, ":_SHARED:SYST:RES?", answer);
        if (status == -5) break;
        EXPECT_TRUE(status == 0 || status == -1) << status;  // -1: the handle went
      }
      ParserClass::ThreadIsTerminating();
    });
  }
  // Gives the threads time to get into their loops, so that the shutdown meets running commands.
  std::this_thread::sleep_for(50ms);
  instrument.DisconnectServer();
  // Ends a loop that has not met -5, so the joins cannot wait for it without end.
  stop = true;
  for (std::thread& thread : threads) thread.join();
}

}  // namespace
