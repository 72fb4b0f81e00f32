// serverending.cpp - ending the server once running commands have been answered; the client table
#include "serverstate.h"

#include "rigserver/bytecount.h"
#include "rigserver/serverlog.h"

#include <algorithm>

namespace {

// An answer that a client does not take for this long does not hold the ending up.
constexpr std::chrono::seconds kAnswerDrainTime{5};
// While ending, the loop looks at the remaining clients this often even without events.
constexpr std::chrono::milliseconds kEndingTick{200};
constexpr std::chrono::milliseconds kWatchTick{100};

}  // namespace

void FirmwareServer::State::BeginEnding() {
  if (ending) return;
  ending = true;
  log.Report("RIGDAEMON_SHUTDOWN_REQUESTED");
  // The question the operator would be asked, with its default answer.
  if (clients.Count() > 0) log.Report("RIGDAEMON_CONFIRM_CLOSE");
  CloseListening();
}

void FirmwareServer::State::EndingStep() {
  const auto now = std::chrono::steady_clock::now();
  for (int id : clients.Ids()) {
    AnswerPath& answers = *clients.Find(id)->answers;
    const AnswerPath::Phase phase = answers.CurrentPhase();
    if (phase == AnswerPath::Phase::Busy) continue;
    if (phase == AnswerPath::Phase::Writing && now - answers.LastWrite() < kAnswerDrainTime) continue;
    CloseClient(id);
  }
  const std::size_t running = clients.BusyCount();
  if (running != 0 && running != reportedWaiting)
    log.Report("RIGDAEMON_SHUTDOWN_WAITING", {DecimalText(running)});
  reportedWaiting = running;
}

bool FirmwareServer::State::Finished() const { return clients.Count() == 0 && workers.Empty(); }

int FirmwareServer::State::TurnTimeoutMs() const {
  int timeout = ending ? static_cast<int>(kEndingTick.count()) : -1;
  // A watcher sees the byte counters the workers move at least this often.
  if (watcher != nullptr) timeout = timeout < 0 ? static_cast<int>(kWatchTick.count()) : std::min(timeout, static_cast<int>(kWatchTick.count()));
  // A worker's request may run long unwatched.
  const int longCommand = static_cast<int>(kLongCommand.count());
  if (clients.Count() > 0) timeout = timeout < 0 ? longCommand : std::min(timeout, longCommand);
  return timeout;
}

void FirmwareServer::State::ReportClientTable() {
  const ByteTotals& totals = clients.Totals();
  log.Report("RIGDAEMON_CLIENT_TABLE",
             {DecimalText(clients.Count()), DecimalText(clients.BusyCount()), DecimalText(port),
              FormatByteCount(totals.Received()), FormatByteCount(totals.Sent()),
              FormatByteCount(totals.Total())});
  for (int id : clients.Ids()) {
    const ClientConnection& client = *clients.Find(id);
    log.Report("RIGDAEMON_CLIENT_ROW",
               {DecimalText(client.number), client.hostName.c_str(), client.address.c_str(),
                FormatByteCount(client.answers->BytesReceived()), FormatByteCount(client.answers->BytesSent())});
  }
  if (clientTableExtra) clientTableExtra();
}
