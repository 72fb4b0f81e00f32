// echoserver.cpp - loopback TCP echo threads answering request frames, the limit of the server benchmarks
#include "echoserver.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

int LoopbackListener(sockaddr_in& address, int backlog) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  address = sockaddr_in{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  listen(listener, backlog);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  return listener;
}

int ConnectWithoutDelay(const sockaddr_in& address) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  return fd;
}

void EchoFrames(int peer, const std::string& reply) {
  const int on = 1;
  setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  char buffer[8192];
  ssize_t got;
  while ((got = recv(peer, buffer, sizeof buffer, 0)) > 0)
    if (buffer[got - 1] == '\r') send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
  close(peer);
}

bool RoundTrip(int fd, const std::string& request, std::size_t replySize) {
  if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
    return false;
  char buffer[8192];
  for (std::size_t received = 0; received < replySize;) {
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    received += static_cast<std::size_t>(got);
  }
  return true;
}

EchoServer::EchoServer(std::string reply)
    : reply_(std::move(reply)), listener_(LoopbackListener(address_, 128)), acceptor_([this] { Accept(); }) {}

EchoServer::~EchoServer() {
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  for (std::thread& echo : echoes_) echo.join();
  close(listener_);
}

std::string EchoServer::Address() const { return "127.0.0.1:" + std::to_string(ntohs(address_.sin_port)); }

void EchoServer::Accept() {
  for (int peer; (peer = accept(listener_, nullptr, nullptr)) >= 0;)
    echoes_.emplace_back([this, peer] { EchoFrames(peer, reply_); });
}
