// echoserver.h - loopback TCP echo threads answering request frames, the limit of the server benchmarks
#pragma once

#include <netinet/in.h>

#include <cstddef>
#include <string>
#include <thread>
#include <vector>

// A listening loopback socket on a free port, whose address is given back.
int LoopbackListener(sockaddr_in& address, int backlog);
// A connected loopback socket that sends each write at once.
int ConnectWithoutDelay(const sockaddr_in& address);
// Answers each request frame (ending in a carriage return) that arrives on peer with reply,
// until the peer closes.
void EchoFrames(int peer, const std::string& reply);
// Sends request on fd and reads replySize bytes back; false when the connection ended.
bool RoundTrip(int fd, const std::string& request, std::size_t replySize);

// Echo threads, one per connection, for many clients at once: each answers every request frame
// with reply, so that given the firmware server's answer frame they serve its clients too.
class EchoServer {
public:
  explicit EchoServer(std::string reply);
  ~EchoServer();
  EchoServer(const EchoServer&) = delete;
  EchoServer& operator=(const EchoServer&) = delete;
  // The caller closes the connection, which ends its echo thread.
  int Connect() const { return ConnectWithoutDelay(address_); }
  // "127.0.0.1:<port>", for a riglink client to connect to.
  std::string Address() const;

private:
  void Accept();

  const std::string reply_;
  sockaddr_in address_;
  const int listener_;
  std::thread acceptor_;
  std::vector<std::thread> echoes_;  // the acceptor's until it has ended
};
