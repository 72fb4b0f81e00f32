// clienttable.h - per-client records of the serial tester: dirty lists and status queues
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "basetypes/dstring.h"

struct ZarvMemOps;
struct ZarvShr;
struct ZarvThr;

// The serial tester's clients: for each, the program headers other clients changed (pending
// until their transaction commits, then committed until DLIst? reads them) and its status
// queue. Reports go to every client's queue through one happening reporter, rebuilt with one
// slot per client whenever a client comes or goes. Every operation holds the table's lock.
//   table.Add(client, nullptr);
//   table.MarkForOthers(other, ":SYST:BEEP:STAT");
//   table.CommitOthers(other);
//   Dstring list = table.TakeDirtyList(client);  // ":SYST:BEEP:STAT"
class LumiClientTable {
public:
  LumiClientTable();
  ~LumiClientTable();
  LumiClientTable(const LumiClientTable&) = delete;
  LumiClientTable& operator=(const LumiClientTable&) = delete;

  // Adds the client's record when it has none; stream is the host's status holder (null: the
  // record keeps the status byte itself). True when the record is new; it then has power-on.
  bool Add(int client, void* stream);
  bool Has(int client);
  std::vector<int> Clients();
  void Remove(int client);

  void Report(int code);
  // The client's status queue, null without a record.
  ZarvShr* Queue(int client);

  void MarkAllForOthers(int client);
  void MarkForOthers(int client, const Dstring& command);
  // The other clients' pending changes become committed (a transaction of client succeeded)
  // or are dropped (it failed).
  void CommitOthers(int client);
  void DiscardOthers(int client);
  // "ALL", or the committed headers in ascending order joined by ";", and forgets them.
  Dstring TakeDirtyList(int client);

private:
  struct Record;
  Record* Find(int client);
  void RebuildReporter();

  std::mutex mutex_;
  ZarvMemOps* memory_;
  ZarvThr* reporter_ = nullptr;
  std::vector<std::unique_ptr<Record>> records_;
};
