// answerpath_test.cpp - a request the worker read itself: unwatched while it runs, ended by what came meanwhile
#include "answerpath.h"

#include "rigserver/socketloop.h"

#include <gtest/gtest.h>

#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// A path over a socket pair, watched by a loop, whose first answer has gone out whole: the
// worker reads the next request itself (Listening) and has just taken one (Busy).
class WorkerReadRequestTest : public ::testing::Test {
protected:
  void SetUp() override {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    path_ = std::make_unique<AnswerPath>(ends[0], totals_);
    peer_ = ends[1];
    ASSERT_TRUE(loop_.Watch(ends[0], EPOLLIN, [this](std::uint32_t events) { events_ |= events; }));
    path_->Watch(loop_.Interest(ends[0]));
    ASSERT_TRUE(path_->MarkBusy());
    ASSERT_EQ(Deliver(), AnswerPath::Outcome::Whole);
    ASSERT_EQ(ReadPeer(), "first\r");
    ASSERT_EQ(path_->CurrentPhase(), AnswerPath::Phase::Listening);
    ASSERT_TRUE(path_->MarkBusy());
  }
  ~WorkerReadRequestTest() override { close(peer_); }

  AnswerPath::Outcome Deliver(bool* listening = nullptr) {
    std::string frame = "first\r";
    int error = 0;
    return path_->Deliver(frame, 5, error, listening);
  }
  std::string ReadPeer() {
    char buffer[64];
    const ssize_t got = recv(peer_, buffer, sizeof buffer, MSG_DONTWAIT);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
  }
  // The events the loop reports now.
  std::uint32_t Ready() {
    events_ = 0;
    loop_.Turn(0);
    return events_;
  }

  ByteTotals totals_;
  SocketLoop loop_;
  std::unique_ptr<AnswerPath> path_;
  int peer_ = -1;
  std::uint32_t events_ = 0;
};

TEST_F(WorkerReadRequestTest, IsAnsweredWhenNothingCameWhileItRan) {
  EXPECT_EQ(Ready(), 0u);
  bool listening = false;
  EXPECT_EQ(Deliver(&listening), AnswerPath::Outcome::Whole);
  EXPECT_EQ(ReadPeer(), "first\r");
  EXPECT_TRUE(listening) << "the worker reads the next request itself";
  EXPECT_EQ(path_->CurrentPhase(), AnswerPath::Phase::Listening);
}

struct Arrival {
  const char* name;
  std::function<void(int peer)> act;
};

class ArrivalWhileItRanTest : public WorkerReadRequestTest, public ::testing::WithParamInterface<Arrival> {};

TEST_P(ArrivalWhileItRanTest, DropsTheAnswerAndLeavesTheSocketThreadToEndTheConnection) {
  GetParam().act(peer_);
  bool listening = true;
  EXPECT_EQ(Deliver(&listening), AnswerPath::Outcome::Interrupted);
  EXPECT_FALSE(listening);
  EXPECT_EQ(ReadPeer(), "");
  EXPECT_EQ(path_->CurrentPhase(), AnswerPath::Phase::Busy);
  EXPECT_NE(Ready() & EPOLLIN, 0u);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, ArrivalWhileItRanTest,
                         ::testing::Values(Arrival{"SecondRequest", [](int peer) { send(peer, "X\r", 2, 0); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A client that has shut down its sending side still gets the answer to the request it sent
// before; it is not taken for a hang-up.
TEST_F(WorkerReadRequestTest, IsAnsweredWhenTheClientEndedItsSendingWhileItRan) {
  shutdown(peer_, SHUT_WR);
  EXPECT_EQ(Deliver(), AnswerPath::Outcome::Whole);
  EXPECT_EQ(ReadPeer(), "first\r");
  EXPECT_EQ(path_->CurrentPhase(), AnswerPath::Phase::Listening);
}

TEST_F(WorkerReadRequestTest, IsWatchedOnceItHasRunSinceTheMomentGiven) {
  send(peer_, "X\r", 2, 0);
  path_->WatchLongCommand(Clock::now() - std::chrono::hours(1));
  EXPECT_EQ(Ready(), 0u);
  path_->WatchLongCommand(Clock::now());
  EXPECT_NE(Ready() & EPOLLIN, 0u);
}

}  // namespace
