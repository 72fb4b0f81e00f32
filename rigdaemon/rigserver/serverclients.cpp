// serverclients.cpp - accepting TCP clients, reading their requests, writing answers, closing
#include "serverstate.h"

#include "rigserver/bytecount.h"
#include "rigserver/instrumentmodel.h"
#include "rigserver/serverlog.h"
#include "rigwire/wireconstants.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// A request is read in pieces of this size ...
constexpr std::size_t kReadPiece = 8192;
// ... at most this many per readiness, so that one client sending a large block cannot keep the
// socket thread from the others.
constexpr int kPiecesPerTurn = 16;

}  // namespace

void FirmwareServer::State::AcceptClients() {
  for (;;) {
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    const int fd = accept4(listenFd, reinterpret_cast<sockaddr*>(&peer), &peerLength,
                           SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    char address[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address);
    ClientConnection* client =
        clients.Add(fd, address, [this](int id) { return workers.Has(id); });
    if (client == nullptr) {
      close(fd);
      continue;
    }
    model.ClientConnected(client->id, peer.sin_addr.s_addr);
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (settings.resolveHostNames && client->hostName != "LOCALHOST")
      resolver.Request(client->id, peer.sin_addr);
    log.Report("RIGDAEMON_CLIENT_CONNECTED",
               {DecimalText(client->number), client->address.c_str(), DecimalText(clients.Count())});
  }
}

void FirmwareServer::State::ServeClient(int id, short revents) {
  ClientConnection* client = clients.Find(id);
  if (client == nullptr) return;
  if (revents & POLLOUT) {
    WriteOutput(*client);
    client = clients.Find(id);
    if (client == nullptr) return;
  }
  if (revents & (POLLIN | POLLHUP | POLLERR)) {
    if (client->busy)
      CheckWhileBusy(*client);
    else
      ReadRequest(*client);
  }
}

void FirmwareServer::State::ReadRequest(ClientConnection& client) {
  char piece[kReadPiece];
  for (int turn = 0; turn < kPiecesPerTurn; ++turn) {
    const ssize_t got = recv(client.fd, piece, sizeof piece, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (got < 0) return CloseAfterSocketError(client, errno);
    if (got == 0) return CloseClient(client.id);

    const std::uint32_t count = static_cast<std::uint32_t>(got);
    client.bytesReceived += count;
    clients.Totals().received += count;
    // Decoding in place: decoded bytes never overtake the bytes still to be decoded. Bytes
    // after the CR of the request are dropped.
    std::size_t decoded = 0;
    client.decoder.Decode(piece, static_cast<std::size_t>(got), piece, decoded);
    if (client.request.size() + decoded > rigwire::kMaxFrameText) {
      log.Report("RIGDAEMON_REQUEST_TOO_LONG", {DecimalText(client.number), client.hostName.c_str(),
                                                DecimalText(rigwire::kMaxFrameText)});
      return CloseClient(client.id);
    }
    client.request.append(piece, decoded);
    if (client.decoder.Complete()) {
      client.decoder.Reset();
      client.busy = workers.HandOver(client.id, std::move(client.request));
      client.request.clear();
      if (!client.busy) {
        log.Report("RIGDAEMON_NO_WORKER", {DecimalText(client.number), client.hostName.c_str()});
        CloseClient(client.id);
      }
      return;
    }
  }
}

void FirmwareServer::State::CheckWhileBusy(ClientConnection& client) {
  char next;
  const ssize_t got = recv(client.fd, &next, 1, MSG_PEEK);
  if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
  if (got < 0) return CloseAfterSocketError(client, errno);
  if (got > 0)
    log.Report("RIGDAEMON_PROTOCOL_ERROR", {DecimalText(client.number), client.hostName.c_str()});
  CloseClient(client.id);
}

void FirmwareServer::State::WriteOutput(ClientConnection& client) {
  while (client.outputWritten < client.output.size()) {
    const ssize_t sent = send(client.fd, client.output.data() + client.outputWritten,
                              client.output.size() - client.outputWritten, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (sent < 0) return CloseAfterSocketError(client, errno);
    client.outputWritten += static_cast<std::size_t>(sent);
    client.lastWrite = std::chrono::steady_clock::now();
  }
  client.output.clear();
  client.output.shrink_to_fit();
  client.outputWritten = 0;
  client.bytesSent += client.outputAnswerLength;
  clients.Totals().sent += client.outputAnswerLength;
  client.outputAnswerLength = 0;
}

void FirmwareServer::State::CloseAfterSocketError(ClientConnection& client, int error) {
  log.Report("RIGDAEMON_CLIENT_SOCKET_ERROR",
             {DecimalText(client.number), client.hostName.c_str(), std::strerror(error)});
  CloseClient(client.id);
}

void FirmwareServer::State::CloseClient(int id) {
  ClientConnection* client = clients.Find(id);
  if (client == nullptr) return;
  log.Report("RIGDAEMON_CLIENT_CLOSED",
             {DecimalText(client->number), client->hostName.c_str(), FormatByteCount(client->bytesReceived),
              FormatByteCount(client->bytesSent)});
  // A busy worker runs its command to the end; its answer then stops it.
  if (client->busy)
    model.ConnectionGone(id);
  else
    workers.Stop(id);
  clients.Remove(id);
  if (clients.Count() == 0 && !ending) AskAllClientsGone();
}

void FirmwareServer::State::AskAllClientsGone() {
  if (!settings.exitWhenIdle) {
    log.Report("RIGDAEMON_ALL_CLIENTS_GONE_STAY");
    return;
  }
  log.Report("RIGDAEMON_ALL_CLIENTS_GONE_END");
  BeginEnding();
}
