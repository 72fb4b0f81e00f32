// connectionload_test.cpp - bursts of connections, idle and waiting ones, large requests, slow readers
#include "rawclient.h"
#include "resourceprobes.h"
#include "runningserver.h"
#include "scriptedmodel.h"

#include "rigserver/firmwareserver.h"
#include "rigserver/serverlog.h"
#include "rigserver/serversettings.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A loopback socket whose connect has been started but not waited for; -1 when none could be made.
int StartConnect(unsigned short port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(port);
  server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
      errno != EINPROGRESS) {
    close(fd);
    return -1;
  }
  return fd;
}

// How many of the sockets have finished their connect within the time.
int ConnectedWithin(const std::vector<int>& fds, milliseconds time) {
  const auto deadline = Clock::now() + time;
  std::vector<bool> connected(fds.size(), false);
  int count = 0;
  while (count < static_cast<int>(fds.size()) && Clock::now() < deadline) {
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (connected[i]) continue;
      pollfd entry{fds[i], POLLOUT, 0};
      int error = 0;
      socklen_t length = sizeof error;
      if (poll(&entry, 1, 0) == 1 && getsockopt(fds[i], SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
          error == 0) {
        connected[i] = true;
        ++count;
      }
    }
    std::this_thread::sleep_for(milliseconds(5));
  }
  return count;
}

// One short request and its answer frame on a socket of StartConnect; what arrived when no
// frame came within five seconds.
std::string AskOnSocket(int fd, const std::string& request) {
  send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  std::string frame;
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while ((frame.empty() || frame.back() != '\r') && Clock::now() < deadline) {
    pollfd entry{fd, POLLIN, 0};
    if (poll(&entry, 1, 50) != 1) continue;
    char buffer[256];
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    frame.append(buffer, static_cast<std::size_t>(got));
  }
  return frame;
}

std::string Answer(const std::string& text) { return "  0\t" + text + "\r"; }

TEST(ConnectionLoadTest, BurstOfConnectionsWaitsInTheBacklogUntilTheServerTakesIt) {
  // The server is open but does not serve yet, as when its socket thread is busy: a burst of
  // connections must wait in the listening socket's backlog instead of being turned away.
  std::FILE* logFile = std::tmpfile();
  ServerLog log(logFile);
  ScriptedModel model;
  FirmwareServer server(model, log);
  ASSERT_TRUE(server.Open(RunningServer::LoopbackSettings()));
  constexpr int kBurst = 64;
  std::vector<int> fds;
  for (int i = 0; i < kBurst; ++i) fds.push_back(StartConnect(server.Port()));
  EXPECT_EQ(ConnectedWithin(fds, milliseconds(500)), kBurst);

  std::thread serving([&] { server.Run(); });
  for (int i = 0; i < kBurst; ++i) {
    const std::string text = "BURST " + std::to_string(i);
    EXPECT_EQ(AskOnSocket(fds[i], text + "\r"), Answer(text));
  }
  for (int fd : fds) close(fd);
  server.RequestShutdown();
  serving.join();
  std::fclose(logFile);
}

TEST(ConnectionLoadTest, IdleConnectionsLeaveTheSocketThreadAsleep) {
  ScriptedModel model;
  RunningServer server(model);
  ASSERT_TRUE(server.Opened());
  std::vector<std::unique_ptr<RawClient>> idle;
  for (int i = 0; i < 100; ++i) {
    idle.push_back(std::make_unique<RawClient>(server.Port()));
    const std::string text = "IDLE " + std::to_string(i);
    idle.back()->Send(text + "\r");
    ASSERT_EQ(idle.back()->ReadFrame(), Answer(text));
  }
  const auto before = server.SocketThreadCpuTime();
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_LT(server.SocketThreadCpuTime() - before, milliseconds(50));
  RawClient active(server.Port());
  active.Send("ACTIVE\r");
  EXPECT_EQ(active.ReadFrame(), Answer("ACTIVE"));
}

TEST(ConnectionLoadTest, ConnectionsBeyondTheOpenFileLimitWaitWithoutBusyingTheSocketThread) {
  ScriptedModel model;
  RunningServer server(model);
  ASSERT_TRUE(server.Opened());
  // The client sockets exist before the limit is lowered, so that only the server runs out of
  // descriptors: it can take four connections, the others wait in its backlog.
  constexpr int kClients = 16;
  std::vector<int> fds;
  for (int i = 0; i < kClients; ++i) fds.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit lowered = saved;
  lowered.rlim_cur = LimitLeavingRoomFor(4);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(server.Port());
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (int fd : fds) connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  std::this_thread::sleep_for(milliseconds(100));
  const auto before = server.SocketThreadCpuTime();
  std::this_thread::sleep_for(milliseconds(500));
  const auto used = server.SocketThreadCpuTime() - before;
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_LT(used, milliseconds(100));

  // With descriptors free again every waiting client is served.
  for (int i = 0; i < kClients; ++i) {
    const std::string text = "HELD " + std::to_string(i);
    EXPECT_EQ(AskOnSocket(fds[i], text + "\r"), Answer(text));
  }
  for (int fd : fds) close(fd);
}

TEST(ConnectionLoadTest, UnterminatedRequestsOfAllClientsStayWithinTheRequestBudget) {
  // Eight clients each send 12 MiB without the CR that would end the request, at once; the
  // server may hold 2 MiB of them together. Unbounded it would hold all 96 MiB.
  constexpr int kUploaders = 8;
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  ScriptedModel model;
  ServerSettings settings = RunningServer::LoopbackSettings();
  settings.requestBytesTotal = 2 * kMiB;
  RunningServer server(model, settings);
  ASSERT_TRUE(server.Opened());
  std::vector<std::unique_ptr<RawClient>> uploaders;
  for (int i = 0; i < kUploaders; ++i) uploaders.push_back(std::make_unique<RawClient>(server.Port()));
  const std::string upload = "STATUS 0 " + std::string(12 * kMiB, 'x');
  const long before = ResidentBytes();
  std::vector<std::thread> senders;
  for (const auto& uploader : uploaders) senders.emplace_back([&upload, &uploader] { uploader->Send(upload); });
  // While the budget is held, a short request is still served.
  const bool refused = server.WaitForLog("all the server allows");
  EXPECT_TRUE(refused);
  RawClient small(server.Port());
  small.Send("SMALL\r");
  EXPECT_EQ(small.ReadFrame(), Answer("SMALL"));
  // Every uploader is refused and disconnected once its request no longer fits.
  for (std::thread& sender : senders) sender.join();
  for (const auto& uploader : uploaders) EXPECT_TRUE(refused && uploader->WaitForClose());
  EXPECT_LT(ResidentBytes() - before, static_cast<long>(48 * kMiB));
  EXPECT_TRUE(model.Calls().size() == 1 && model.Calls()[0].message == "SMALL") << "no upload reached the model";
}

TEST(ConnectionLoadTest, LargeRequestDoesNotHoldUpOtherClients) {
  ScriptedModel model;
  RunningServer server(model);
  ASSERT_TRUE(server.Opened());
  RawClient other(server.Port());
  RawClient uploader(server.Port());
  // One request of 60 MiB, sent a MiB at a time: a send returns once the socket buffers hold the
  // piece, so the server has read most of the request so far. After each piece, before the next,
  // the other client asks and must be answered while the large request is still arriving.
  const std::string head = "STATUS 0 ";
  const std::string piece(1u << 20, 'x');
  constexpr int kPieces = 60;
  uploader.Send(head);
  for (int i = 0; i < kPieces; ++i) {
    uploader.Send(piece);
    other.Send("OTHER\r");
    ASSERT_EQ(other.ReadFrame(), Answer("OTHER")) << "after piece " << i;
  }
  uploader.Send("\r");
  // The whole request is taken apart before its answer: a slow (sanitizer) build may need longer
  // than a read's usual time-out for it.
  ASSERT_TRUE(uploader.Readable(120000));
  EXPECT_EQ(uploader.ReadFrame(), Answer(""));
  const auto calls = model.Calls();
  ASSERT_EQ(calls.size(), static_cast<std::size_t>(kPieces) + 1);
  EXPECT_EQ(calls.back().message.size(), head.size() + kPieces * piece.size());
}

TEST(ConnectionLoadTest, AnswersToASlowReaderArriveWholeAndInOrder) {
  ScriptedModel model;
  RunningServer server(model);
  ASSERT_TRUE(server.Opened());
  // A small receive buffer keeps most of a large answer in the server while the client does
  // not read; the client asks for the next answer as soon as the first one has begun to arrive.
  RawClient client(server.Port(), 4096);
  for (int round = 0; round < 3; ++round) {
    const std::size_t size = 6000000 + 1000 * static_cast<std::size_t>(round);
    client.Send("BIG " + std::to_string(size) + "\r");
    ASSERT_TRUE(client.Readable(5000));
    const std::string next = "NEXT " + std::to_string(round);
    client.Send(next + "\r");
    std::this_thread::sleep_for(milliseconds(50));
    const std::string first = client.ReadFrame();
    EXPECT_EQ(first.size(), 4 + size + 1);
    EXPECT_TRUE(first == Answer(std::string(size, 'b'))) << "round " << round;
    EXPECT_EQ(client.ReadFrame(), Answer(next));
  }
}

}  // namespace
