// serverclients.cpp - reading the clients' requests, writing what waits of answers, closing
#include "serverstate.h"

#include "rigserver/bytecount.h"
#include "rigserver/instrumentmodel.h"
#include "rigserver/serverlog.h"
#include "rigwire/framecodec.h"
#include "rigwire/wireconstants.h"

#include <sys/epoll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace {

// At most this many pieces of a request are read per readiness, so that one client sending a
// large block cannot keep the socket thread from the others.
constexpr int kPiecesPerTurn = 16;
// The status the client library gives a call that failed on its way to the server and back.
constexpr int kCallFailedStatus = -18;

}  // namespace

void FirmwareServer::State::ServeClient(ClientConnection& client, std::uint32_t events) {
  // The watched events follow the phase; an event from before a change of phase is passed over.
  switch (client.answers->CurrentPhase()) {
    case AnswerPath::Phase::Writing:
      // A broken connection shows when writing.
      return WriteWaiting(client);
    case AnswerPath::Phase::Busy:
      if (events & (EPOLLIN | EPOLLHUP | EPOLLERR)) CheckWhileBusy(client);
      return;
    case AnswerPath::Phase::Idle:
      if (events & (EPOLLIN | EPOLLHUP | EPOLLERR)) ReadRequest(client);
      return;
    case AnswerPath::Phase::Listening:
      // The worker reads; a broken connection is closed here, before the worker tells of it.
      if (events & (EPOLLHUP | EPOLLERR)) CloseAfterHangUp(client);
      return;
  }
}

void FirmwareServer::State::ReadRequest(ClientConnection& client) {
  int error = 0;
  switch (client.reader.Read(*client.answers, MSG_DONTWAIT, kPiecesPerTurn, error)) {
    case RequestReader::Result::Partial:
      return;
    case RequestReader::Result::Closed:
      return CloseClient(client.id);
    case RequestReader::Result::Failed:
      return CloseAfterSocketError(client, error);
    case RequestReader::Result::TooLong:
      return RefuseTooLong(client);
    case RequestReader::Result::OverBudget:
      return RefuseOverBudget(client);
    case RequestReader::Result::Complete:
      break;
  }
  // Busy before the worker has the request: its answer ends the busy state.
  client.answers->MarkBusy();
  if (!workers.HandOver(client.id, client.answers, client.reader.Take())) {
    log.Report("RIGDAEMON_NO_WORKER", {DecimalText(client.number), client.hostName.c_str()});
    CloseClient(client.id);
  }
}

void FirmwareServer::State::RefuseTooLong(ClientConnection& client) {
  log.Report("RIGDAEMON_REQUEST_TOO_LONG",
             {DecimalText(client.number), client.hostName.c_str(), DecimalText(rigwire::kMaxFrameText)});
  CloseClient(client.id);
}

// The client hears of it as of any failed call: an answer with the status of a call that went
// wrong on its way, before the connection closes.
void FirmwareServer::State::RefuseOverBudget(ClientConnection& client) {
  log.Report("RIGDAEMON_REQUESTS_OVER_BUDGET",
             {DecimalText(client.number), client.hostName.c_str(), DecimalText(requests.Held())});
  std::string frame;
  rigwire::AppendStatusField(kCallFailedStatus, frame);
  frame += rigwire::kCR;
  int error = 0;
  client.answers->Deliver(frame, 0, error);
  CloseClient(client.id);
}

void FirmwareServer::State::CheckWhileBusy(ClientConnection& client) {
  int error = 0;
  switch (client.answers->ArrivalWhileBusy(error)) {
    case AnswerPath::Arrival::Nothing:
    case AnswerPath::Arrival::Held:
      return;
    case AnswerPath::Arrival::Broken:
      return CloseAfterSocketError(client, error);
    case AnswerPath::Arrival::Second:
      break;
  }
  log.Report("RIGDAEMON_PROTOCOL_ERROR", {DecimalText(client.number), client.hostName.c_str()});
  if (watcher != nullptr) watcher->ProtocolError();
  CloseClient(client.id);
}

void FirmwareServer::State::CloseAfterHangUp(ClientConnection& client) {
  int error = 0;
  socklen_t length = sizeof error;
  if (getsockopt(client.fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error != 0)
    return CloseAfterSocketError(client, error);
  CloseClient(client.id);
}

void FirmwareServer::State::WriteWaiting(ClientConnection& client) {
  int error = 0;
  const AnswerPath::Outcome outcome = client.answers->WriteWaiting(error);
  if (outcome == AnswerPath::Outcome::Failed) return CloseAfterSocketError(client, error);
  // A request that came with the last one is the socket thread's to read now: no event tells of it.
  if (outcome == AnswerPath::Outcome::Whole && client.answers->CurrentPhase() == AnswerPath::Phase::Idle &&
      client.answers->HasUnread())
    ReadRequest(client);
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
             {DecimalText(client->number), client->hostName.c_str(), FormatByteCount(client->answers->BytesReceived()),
              FormatByteCount(client->answers->BytesSent())});
  loop.Unwatch(client->fd);
  // A running command that waits for something that may never come returns; the busy worker
  // runs its command to the end and drops its answer, then ends. Closing first makes sure that a
  // worker reading the next request does not start it.
  if (client->answers->Close()) model.ConnectionGone(id);
  workers.Stop(id);
  clients.Remove(id);
  // A descriptor has become free.
  ResumeAccepting();
  if (clients.Count() == 0 && !ending) AskAllClientsGone();
}

void FirmwareServer::State::WatchLongCommands() {
  const auto now = std::chrono::steady_clock::now();
  if (now - longCommandsWatched < kLongCommand) return;
  longCommandsWatched = now;
  for (int id : clients.Ids()) clients.Find(id)->answers->WatchLongCommand(now - kLongCommand);
}

void FirmwareServer::State::AskAllClientsGone() {
  if (watcher != nullptr) {
    ShowWatcher();
    return watcher->AllClientsGone();
  }
  if (!settings.exitWhenIdle) {
    log.Report("RIGDAEMON_ALL_CLIENTS_GONE_STAY");
    return;
  }
  log.Report("RIGDAEMON_ALL_CLIENTS_GONE_END");
  BeginEnding();
}
