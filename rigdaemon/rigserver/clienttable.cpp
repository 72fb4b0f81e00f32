// clienttable.cpp - the connected TCP clients by client id, and the byte totals
#include "clienttable.h"

ClientConnection* ClientTable::Add(int fd, std::string address,
                                   const std::function<bool(int)>& idInUse) {
  int id = nextId_;
  for (int tried = 0; clients_.count(id) != 0 || idInUse(id); ++tried) {
    if (tried == kMaxClientId) return nullptr;
    id = id == kMaxClientId ? 1 : id + 1;
  }
  nextId_ = id == kMaxClientId ? 1 : id + 1;
  auto connection = std::make_unique<ClientConnection>(budget_);
  connection->id = id;
  connection->number = nextNumber_++;
  connection->fd = fd;
  connection->answers = std::make_shared<AnswerPath>(fd, totals_);
  connection->address = std::move(address);
  connection->hostName = connection->address == "127.0.0.1" ? "LOCALHOST" : connection->address;
  ClientConnection* added = connection.get();
  clients_[id] = std::move(connection);
  return added;
}

ClientConnection* ClientTable::Find(int id) {
  const auto found = clients_.find(id);
  return found == clients_.end() ? nullptr : found->second.get();
}

void ClientTable::Remove(int id) {
  const auto found = clients_.find(id);
  if (found == clients_.end()) return;
  found->second->answers->Close();
  clients_.erase(found);
}

std::vector<int> ClientTable::Ids() const {
  std::vector<int> ids;
  ids.reserve(clients_.size());
  for (const auto& [id, connection] : clients_) ids.push_back(id);
  return ids;
}

std::size_t ClientTable::BusyCount() const {
  std::size_t busy = 0;
  for (const auto& [id, connection] : clients_) busy += connection->answers->CurrentPhase() == AnswerPath::Phase::Busy ? 1 : 0;
  return busy;
}
