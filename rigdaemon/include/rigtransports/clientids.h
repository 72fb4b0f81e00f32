// clientids.h - client ids of the transport clients and the table of ids and their connections
#pragma once

#include <mutex>
#include <vector>

struct DriverHandle;

// Transport types, the bits 20 and up of a client id. Type 0 are the TCP clients of port 2203.
enum TransportType : int { kLanServerClient = 1, kSocketClient = 2, kGpibClient = 3, kUsbClient = 4, kTelnetClient = 5 };

inline constexpr int kClientIdTypeShift = 20;
inline int TransportTypeOfClient(int clientId) { return clientId >> kClientIdTypeShift; }

// (client id, connection) pairs of the raw socket and telnet clients in connection order, and
// the per-type id counters. Ids count up from (type << 20) + 1 and start again at the bottom
// of their range; an id whose pair is still in the table is skipped, so that what the model
// holds for a client never passes to a newer one. Thread-safe.
class TransportIdTable {
public:
  // The next free id of the type; 0 when every id of the range is taken.
  int NextId(int type);
  // Takes the next free id of the type and adds its pair at once; 0 when there is none.
  int AddNext(int type, DriverHandle* connection);
  void Add(int clientId, DriverHandle* connection);
  // The connection of the id, or none.
  DriverHandle* Find(int clientId) const;
  // Removes the pair when it is still there; a pair of another client is never touched.
  void Remove(int clientId, DriverHandle* connection);
  void Clear();

private:
  int NextIdLocked(int type);

  struct Pair {
    int clientId;
    DriverHandle* connection;
  };
  mutable std::mutex lock_;
  std::vector<Pair> pairs_;
  int counters_[6] = {0, 1 << 20, 2 << 20, 3 << 20, 4 << 20, 5 << 20};
};
