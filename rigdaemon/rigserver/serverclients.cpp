// serverclients.cpp - reading the clients' requests, writing what waits of answers, closing
#include "serverstate.h"

#include "rigserver/bytecount.h"
#include "rigserver/instrumentmodel.h"
#include "rigserver/serverlog.h"
#include "rigwire/wireconstants.h"

#include <sys/epoll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace {

// A request is read in pieces of this size ...
constexpr std::size_t kReadPiece = 8192;
// ... at most this many per readiness, so that one client sending a large block cannot keep the
// socket thread from the others.
constexpr int kPiecesPerTurn = 16;

}  // namespace

void FirmwareServer::State::ServeClient(ClientConnection& client, std::uint32_t events) {
  const int id = client.id;
  if (events & EPOLLOUT) {
    WriteWaiting(client);
    if (clients.Find(id) == nullptr) return;
  }
  if (!(events & (EPOLLIN | EPOLLHUP | EPOLLERR))) return;
  switch (client.answers->CurrentPhase()) {
    case AnswerPath::Phase::Busy:
      return CheckWhileBusy(client);
    case AnswerPath::Phase::Writing:
      // The next request is read once the answer before it has been written whole; a broken
      // connection shows when writing.
      if (events & (EPOLLHUP | EPOLLERR)) return WriteWaiting(client);
      loop.Change(client.fd, EPOLLOUT);
      return;
    case AnswerPath::Phase::Idle:
      return ReadRequest(client);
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
    if (client.request.Size() + decoded > rigwire::kMaxFrameText) {
      log.Report("RIGDAEMON_REQUEST_TOO_LONG", {DecimalText(client.number), client.hostName.c_str(),
                                                DecimalText(rigwire::kMaxFrameText)});
      return CloseClient(client.id);
    }
    client.request.Append(piece, decoded);
    if (client.decoder.Complete()) {
      client.decoder.Reset();
      // Busy before the worker has the request: its answer ends the busy state.
      client.answers->MarkBusy();
      const bool handedOver = workers.HandOver(client.id, client.answers, std::move(client.request));
      client.request = RequestBlocks();
      if (!handedOver) {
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

void FirmwareServer::State::WriteWaiting(ClientConnection& client) {
  int error = 0;
  switch (client.answers->WriteWaiting(error)) {
    case AnswerPath::Outcome::Whole:
      // Reading goes on with the next request.
      loop.Change(client.fd, EPOLLIN);
      break;
    case AnswerPath::Outcome::Waiting:
    case AnswerPath::Outcome::Closed:
      break;
    case AnswerPath::Outcome::Failed:
      CloseAfterSocketError(client, error);
      break;
  }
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
              FormatByteCount(client->answers->BytesSent())});
  loop.Unwatch(client->fd);
  // A running command that waits for something that may never come returns; the busy worker
  // runs its command to the end and drops its answer, then ends.
  if (client->answers->CurrentPhase() == AnswerPath::Phase::Busy) model.ConnectionGone(id);
  workers.Stop(id);
  clients.Remove(id);
  // A descriptor has become free.
  ResumeAccepting();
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
