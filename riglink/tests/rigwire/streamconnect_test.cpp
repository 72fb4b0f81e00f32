// streamconnect_test.cpp - a connect within a time: accepted, refused, or given up
#include "rigwire/streamconnect.h"

#include "testsupport/fullbacklog.h"
#include "testsupport/loopbacklistener.h"
#include "testsupport/scriptedpeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int ConnectToLoopbackPort(unsigned short port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port);
  peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const int error = rigwire::ConnectStreamWithin(fd, peer, 300);
  close(fd);
  return error;
}

TEST(StreamConnectTest, ResultTellsConnectedRefusedOrTimedOut) {
  unsigned short listening = 0;
  const int listener = ListenOnLoopback(listening, 4);
  ASSERT_GE(listener, 0);
  FullBacklog silent;
  if (!silent.Full()) GTEST_SKIP() << "the loopback listener's queue could not be filled";
  EXPECT_EQ(ConnectToLoopbackPort(listening), 0);
  EXPECT_EQ(ConnectToLoopbackPort(UnusedPort()), ECONNREFUSED);
  EXPECT_EQ(ConnectToLoopbackPort(silent.Port()), ETIMEDOUT);
  close(listener);
}

}  // namespace
