// socketlist.h - the result stream's connections, each fed one result record per fetch round
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "basetypes/mutex.h"

class ConditionList;
class cLanSocket;
class LumiResultTable;

// The TCP peers that clients named with FETCh:SOCKet:CONNect. Connecting, the close marker and
// its pause run on the command thread without the list's mutex, so that a slow or unknown peer
// never holds up the fetch round; the mutex guards only the list and the sends.
//   LumiSocketList sockets;
//   sockets.Connect("127.0.0.1", 5000, conditions);
//   sockets.Broadcast(table);  // once per fetch round
//   sockets.Disconnect("127.0.0.1", 5000);
class LumiSocketList {
public:
  // At most this many connections, connected or not, stand in the list.
  static constexpr std::size_t kMaxConnections = 64;
  static constexpr int kConnectTimeoutMs = 3000;
  static constexpr std::uint32_t kCloseMarker = 123456789;
  static constexpr float kClosePauseMs = 100;

  LumiSocketList();
  // Closes every connection without the close marker.
  ~LumiSocketList();
  LumiSocketList(const LumiSocketList&) = delete;
  LumiSocketList& operator=(const LumiSocketList&) = delete;

  // A connection to the same host text and port is closed first, as Disconnect does.
  ExState Connect(const Dstring& host, unsigned long port, ConditionList& conditions);
  // Sends the close marker, pauses and closes; an unknown host and port does nothing.
  ExState Disconnect(const Dstring& host, unsigned long port);
  // "host,port" of every connection joined by ";".
  ExState ListConnections(Dstring& text);
  void Broadcast(LumiResultTable& table);
  // Connections in the list that a send error or a lagging peer has not closed.
  std::size_t OpenConnections();

private:
  struct Connection;
  // Takes the connection of host and port out of the list; null when there is none.
  std::unique_ptr<Connection> Take(const Dstring& host, unsigned long port);
  static void CloseWithMarker(Connection& connection);

  std::vector<std::unique_ptr<Connection>> connections_;
  Mutex mutex_;
};
