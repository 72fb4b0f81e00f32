// serveraccept.cpp - taking every waiting connection in, and resting when the system has no room
#include "serverstate.h"

#include "rigserver/bytecount.h"
#include "rigserver/instrumentmodel.h"
#include "rigserver/serverlog.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// While the system has no descriptor or memory for another connection, the listening socket is
// tried again this often (and whenever a client goes).
constexpr std::chrono::milliseconds kAcceptRetry{100};

}  // namespace

void FirmwareServer::State::AcceptClients() {
  for (;;) {
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    // Blocking, so that a worker can wait in recv for its client's next request; the socket
    // thread reads and writes it without waiting.
    const int fd = accept4(listenFd, reinterpret_cast<sockaddr*>(&peer), &peerLength, SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) PauseAccepting(errno);
      return;
    }
    acceptPauseReported = false;
    char address[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address);
    ClientConnection* client =
        clients.Add(fd, address, [this](int id) { return workers.Has(id); });
    if (client == nullptr) {
      close(fd);
      continue;
    }
    if (!loop.Watch(fd, EPOLLIN, [this, client](std::uint32_t events) { ServeClient(*client, events); })) {
      const int error = errno;
      clients.Remove(client->id);
      PauseAccepting(error);
      return;
    }
    client->answers->Watch(loop.Interest(fd));
    model.ClientConnected(client->id, peer.sin_addr.s_addr);
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (settings.resolveHostNames && client->hostName != "LOCALHOST")
      resolver.Request(client->id, peer.sin_addr);
    log.Report("RIGDAEMON_CLIENT_CONNECTED",
               {DecimalText(client->number), client->address.c_str(), DecimalText(clients.Count())});
  }
}

void FirmwareServer::State::PauseAccepting(int error) {
  if (!acceptPauseReported)
    log.Report("RIGDAEMON_ACCEPT_PAUSED", {std::strerror(error)});
  acceptPauseReported = true;
  acceptPaused = true;
  acceptRetryAt = std::chrono::steady_clock::now() + kAcceptRetry;
  loop.Change(listenFd, 0);
}

void FirmwareServer::State::ResumeAccepting() {
  if (!acceptPaused || listenFd < 0) return;
  acceptPaused = false;
  loop.Change(listenFd, EPOLLIN);
}

void FirmwareServer::State::ResumeAcceptingWhenDue() {
  if (acceptPaused && std::chrono::steady_clock::now() >= acceptRetryAt) ResumeAccepting();
}
