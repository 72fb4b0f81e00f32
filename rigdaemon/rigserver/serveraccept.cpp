// serveraccept.cpp - taking every waiting connection in, and resting when the system has no room
#include "serverstate.h"

#include "rigserver/acceptfailure.h"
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

void FirmwareServer::State::AcceptClients() {
  for (;;) {
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    // Blocking, so that a worker can wait in recv for its client's next request; the socket
    // thread reads and writes it without waiting.
    const int fd = accept4(listenFd, reinterpret_cast<sockaddr*>(&peer), &peerLength, SOCK_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      const AcceptFailure failure = AfterAcceptFailure(loop, listenFd, error);
      if (failure == AcceptFailure::Retry) continue;
      if (failure == AcceptFailure::NoRoom) ReportAcceptPause(error);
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
      RestListener(loop, listenFd);
      ReportAcceptPause(error);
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

void FirmwareServer::State::ReportAcceptPause(int error) {
  if (!acceptPauseReported)
    log.Report("RIGDAEMON_ACCEPT_PAUSED", {std::strerror(error)});
  acceptPauseReported = true;
}

void FirmwareServer::State::ResumeAccepting() {
  if (listenFd >= 0) loop.EndRest(listenFd);
}
