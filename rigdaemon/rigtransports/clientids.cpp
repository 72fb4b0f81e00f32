// clientids.cpp - client ids of the transport clients and the table of ids and their connections
#include "rigtransports/clientids.h"

#include <algorithm>

int TransportIdTable::NextIdLocked(int type) {
  if (type < 1 || type > 5) return 0;
  const int first = type << kClientIdTypeShift;
  const int end = (type + 1) << kClientIdTypeShift;
  int& counter = counters_[type];
  for (int tried = 0; tried < end - first; ++tried) {
    int id = counter + 1;
    if (id >= end) id = first + 1;
    counter = id;
    const bool used = std::any_of(pairs_.begin(), pairs_.end(), [id](const Pair& p) { return p.clientId == id; });
    if (!used) return id;
  }
  return 0;
}

int TransportIdTable::NextId(int type) {
  std::lock_guard<std::mutex> hold(lock_);
  return NextIdLocked(type);
}

int TransportIdTable::AddNext(int type, DriverHandle* connection) {
  std::lock_guard<std::mutex> hold(lock_);
  const int id = NextIdLocked(type);
  if (id != 0) pairs_.push_back({id, connection});
  return id;
}

void TransportIdTable::Add(int clientId, DriverHandle* connection) {
  std::lock_guard<std::mutex> hold(lock_);
  pairs_.push_back({clientId, connection});
}

DriverHandle* TransportIdTable::Find(int clientId) const {
  std::lock_guard<std::mutex> hold(lock_);
  for (const Pair& p : pairs_)
    if (p.clientId == clientId) return p.connection;
  return nullptr;
}

void TransportIdTable::Remove(int clientId, DriverHandle* connection) {
  std::lock_guard<std::mutex> hold(lock_);
  const auto found = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) {
    return p.clientId == clientId && p.connection == connection;
  });
  if (found != pairs_.end()) pairs_.erase(found);
}

void TransportIdTable::Clear() {
  std::lock_guard<std::mutex> hold(lock_);
  pairs_.clear();
}
