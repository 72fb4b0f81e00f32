// serverwatching.cpp - the snapshot a watching window is shown, and its Close Client
#include "serverstate.h"

#include <algorithm>
#include <cerrno>

ServerSnapshot FirmwareServer::State::Snapshot() {
  ServerSnapshot snapshot;
  snapshot.port = port;
  snapshot.busy = clients.BusyCount();
  const ByteTotals& totals = clients.Totals();
  snapshot.received = totals.Received();
  snapshot.sent = totals.Sent();
  snapshot.total = snapshot.received + snapshot.sent;
  for (int id : clients.Ids()) {
    const ClientConnection& client = *clients.Find(id);
    snapshot.clients.push_back({client.number, client.hostName, client.address,
                                client.answers->BytesReceived(), client.answers->BytesSent()});
  }
  std::sort(snapshot.clients.begin(), snapshot.clients.end(),
            [](const ClientRow& a, const ClientRow& b) { return a.number < b.number; });
  return snapshot;
}

void FirmwareServer::State::ShowWatcher() {
  if (watcher == nullptr) return;
  ServerSnapshot snapshot = Snapshot();
  if (snapshot == shown) return;
  shown = std::move(snapshot);
  watcher->Changed(shown);
}

void FirmwareServer::State::CloseClientNumbered(std::uint32_t number) {
  for (int id : clients.Ids()) {
    ClientConnection& client = *clients.Find(id);
    if (client.number == number) return CloseAfterSocketError(client, ECONNRESET);
  }
}
