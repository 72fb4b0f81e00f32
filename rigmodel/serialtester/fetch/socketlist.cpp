// socketlist.cpp - the result stream's connections, each fed one result record per fetch round
#include "serialtester/fetch/socketlist.h"

#include <algorithm>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/mutexhold.h"
#include "basetypes/osthread.h"
#include "serialtester/fetch/lansocket.h"
#include "serialtester/modules/resulttable.h"

struct LumiSocketList::Connection {
  Dstring host;
  unsigned long port = 0;
  cLanSocket socket;
};

LumiSocketList::LumiSocketList() = default;

LumiSocketList::~LumiSocketList() = default;

std::unique_ptr<LumiSocketList::Connection> LumiSocketList::Take(const Dstring& host,
                                                                 unsigned long port) {
  MutexHold hold(mutex_);
  const auto found = std::find_if(connections_.begin(), connections_.end(), [&](const auto& c) {
    return c->host == host && c->port == port;
  });
  if (found == connections_.end()) return nullptr;
  std::unique_ptr<Connection> connection = std::move(*found);
  connections_.erase(found);
  return connection;
}

void LumiSocketList::CloseWithMarker(Connection& connection) {
  connection.socket.Send(&kCloseMarker, sizeof(kCloseMarker));
  PortableSleepMS(kClosePauseMs);
  connection.socket.Close();
}

ExState LumiSocketList::Connect(const Dstring& host, unsigned long port, ConditionList& conditions) {
  if (std::unique_ptr<Connection> old = Take(host, port)) CloseWithMarker(*old);
  {
    MutexHold hold(mutex_);
    if (connections_.size() >= kMaxConnections)
      return ReportCondition(conditions, "LUMI_SOCKET_TOO_MANY_CONNECTIONS",
                             static_cast<unsigned long>(kMaxConnections));
  }
  auto connection = std::make_unique<Connection>();
  connection->host = host;
  connection->port = port;
  if (connection->socket.Connect(host.c_str(), static_cast<unsigned>(port), kConnectTimeoutMs) != 0)
    return ReportCondition(conditions, "LUMI_SOCKET_CONNECTION_FAILED", host, port);
  MutexHold hold(mutex_);
  // Another client may have filled the list while this one connected.
  if (connections_.size() >= kMaxConnections)
    return ReportCondition(conditions, "LUMI_SOCKET_TOO_MANY_CONNECTIONS",
                           static_cast<unsigned long>(kMaxConnections));
  connections_.push_back(std::move(connection));
  return 0;
}

ExState LumiSocketList::Disconnect(const Dstring& host, unsigned long port) {
  if (std::unique_ptr<Connection> connection = Take(host, port)) CloseWithMarker(*connection);
  return 0;
}

ExState LumiSocketList::ListConnections(Dstring& text) {
  MutexHold hold(mutex_);
  std::string joined;
  for (const auto& connection : connections_) {
    if (!joined.empty()) joined += ";";
    joined += std::string(connection->host.c_str()) + "," + std::to_string(connection->port);
  }
  text = Dstring(joined.c_str());
  return 0;
}

void LumiSocketList::Broadcast(LumiResultTable& table) {
  unsigned char record[LumiResultTable::kRecordSize];
  std::size_t size = 0;
  table.CopyOut(record, size);
  MutexHold hold(mutex_);
  for (const auto& connection : connections_) connection->socket.Send(record, size);
}

std::size_t LumiSocketList::OpenConnections() {
  MutexHold hold(mutex_);
  return static_cast<std::size_t>(std::count_if(connections_.begin(), connections_.end(),
                                                [](const auto& c) { return c->socket.Connected(); }));
}
