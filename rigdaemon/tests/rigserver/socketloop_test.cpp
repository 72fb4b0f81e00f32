// socketloop_test.cpp - sockets resting on the socket loop
#include "rigserver/socketloop.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace {

using std::chrono::milliseconds;

// A descriptor that stays readable, watched on a loop that counts its calls.
class RestingSocket : public ::testing::Test {
protected:
  void SetUp() override {
    fd = eventfd(1, EFD_NONBLOCK | EFD_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(loop.Watch(fd, EPOLLIN, [this](std::uint32_t) { ++calls; }));
  }
  void TearDown() override {
    loop.Unwatch(fd);
    close(fd);
  }

  SocketLoop loop;
  int fd = -1;
  int calls = 0;
};

TEST_F(RestingSocket, ARestingSocketIsQuietUntilItsRestEnds) {
  loop.Turn(0);
  EXPECT_EQ(calls, 1);
  loop.Rest(fd, EPOLLIN, milliseconds(60000));
  for (int turn = 0; turn < 5; ++turn) loop.Turn(0);
  EXPECT_EQ(calls, 1) << "still ready, but resting";
  loop.EndRest(fd);
  loop.Turn(0);
  EXPECT_EQ(calls, 2);
}

TEST_F(RestingSocket, AWaitWithoutLimitEndsWithTheRest) {
  loop.Rest(fd, EPOLLIN, milliseconds(20));
  loop.Turn(-1);  // returns once the rest is over, without a wake-up
  while (calls == 0) loop.Turn(-1);
  EXPECT_EQ(calls, 1);
}

TEST_F(RestingSocket, AnUnwatchedSocketEndsItsRestUnwatched) {
  loop.Rest(fd, EPOLLIN, milliseconds(0));
  loop.Unwatch(fd);
  loop.Turn(0);
  loop.EndRest(fd);
  loop.Turn(0);
  EXPECT_EQ(calls, 0);
}

}  // namespace
