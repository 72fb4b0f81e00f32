// clienttable.h - the connected TCP clients by client id, and the byte totals
#pragma once

#include "clientconnection.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

// Client ids come from a counter, 1 up to 1048575 and round again, skipping ids still in use,
// so that state left by a gone client can never be taken for a new client's.
class ClientTable {
public:
  static constexpr int kMaxClientId = (1 << 20) - 1;

  // The clients' requests take their memory from budget.
  explicit ClientTable(RequestBudget& budget) : budget_(budget) {}

  // A new connection with the next free client id (none when every id is taken); idInUse says
  // which ids other state still holds.
  ClientConnection* Add(int fd, std::string address, const std::function<bool(int)>& idInUse);
  ClientConnection* Find(int id);
  // Closes the connection (its descriptor goes with the last holder of its answer path) and
  // forgets it.
  void Remove(int id);
  std::vector<int> Ids() const;
  std::size_t Count() const { return clients_.size(); }
  std::size_t BusyCount() const;
  ByteTotals& Totals() { return totals_; }

private:
  RequestBudget& budget_;
  std::map<int, std::unique_ptr<ClientConnection>> clients_;
  int nextId_ = 1;
  std::uint32_t nextNumber_ = 0;
  ByteTotals totals_;
};
