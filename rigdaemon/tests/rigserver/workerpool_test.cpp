// workerpool_test.cpp - waking the workers handed a request in one turn of the socket thread
#include "scriptedmodel.h"

#include "answerpath.h"
#include "completionqueue.h"
#include "requestblocks.h"
#include "workerpool.h"

#include "rigserver/socketloop.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kClients = 9;

RequestBlocks Request(const std::string& text) {
  RequestBlocks request;
  request.Append(text.data(), text.size());
  return request;
}

// Workers of kClients clients, made and asleep; they answer over socket pairs whose far ends
// nobody reads (the answers are short).
class WorkerPoolTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (int client = 1; client <= kClients; ++client) {
      int ends[2];
      ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
      farEnds_.push_back(ends[1]);
      answers_.push_back(std::make_shared<AnswerPath>(ends[0], totals_));
      ASSERT_TRUE(pool_.HandOver(client, answers_.back(), Request("FIRST " + std::to_string(client))));
    }
    pool_.WakeHandedOver();
    ASSERT_TRUE(model_.WaitUntil([&] { return model_.Calls().size() == kClients; }));
    // Long past the moment a worker looks for its next request before it sleeps.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  void TearDown() override {
    while (model_.Waiting() > 0) model_.Release();
  }
  ~WorkerPoolTest() override {
    for (int fd : farEnds_) close(fd);
  }

  ScriptedModel model_;
  SocketLoop loop_;
  CompletionQueue done_{loop_};
  ByteTotals totals_;
  RequestBudget requests_{std::size_t{1} << 20};
  std::vector<std::shared_ptr<AnswerPath>> answers_;
  std::vector<int> farEnds_;
  WorkerPool pool_{model_, done_, requests_};  // last: its workers end before what they use goes
};

TEST_F(WorkerPoolTest, AllRunWhenTheFirstOneWokenBlocksInItsCommand) {
  // The first sleeper is woken by the socket thread and wakes the others: before its own
  // command, which here waits until the test lets it go.
  ASSERT_TRUE(pool_.HandOver(1, answers_[0], Request("WAIT")));
  for (int client = 2; client <= kClients; ++client)
    ASSERT_TRUE(pool_.HandOver(client, answers_[client - 1], Request("NEXT " + std::to_string(client))));
  pool_.WakeHandedOver();
  EXPECT_TRUE(model_.WaitUntil([&] { return model_.Calls().size() == 2 * kClients; }));
  EXPECT_EQ(model_.Waiting(), 1);
  std::vector<int> ran(kClients + 1, 0);
  for (const ScriptedModel::Record& call : model_.Calls()) ++ran[static_cast<std::size_t>(call.client)];
  for (int client = 1; client <= kClients; ++client) EXPECT_EQ(ran[static_cast<std::size_t>(client)], 2) << client;
}

TEST_F(WorkerPoolTest, StoppedSleeperIsPassedOverAndTheRestStillRun) {
  // A stopped worker runs the request it had and ends; the wake-up round must not rely on it.
  for (int client = 1; client <= kClients; ++client)
    ASSERT_TRUE(pool_.HandOver(client, answers_[client - 1], Request("NEXT " + std::to_string(client))));
  pool_.Stop(1);
  pool_.WakeHandedOver();
  EXPECT_TRUE(model_.WaitUntil([&] { return model_.Calls().size() == 2 * kClients; }));
  EXPECT_TRUE(model_.WaitUntil([&] { return model_.Died().size() == 1; }));
}

}  // namespace
