// seqeventtable.h - hands out the four feedback lines to the events of one sequence
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;

// Four entries, one per feedback line (entry k drives line k), used from entry 0 upwards. The
// module infos add the event kinds their record modes need (AddEvent: 1, 2, 5, 6), the event
// reader adds error events (AddErrorEvent: 3 on one port, 4 on any port); the generators read
// the kinds back.
//   SeqEventTable table;  // all free
//   int line = -1;
//   table.AddErrorEvent(1, SeqEventTable::kErrorOnPort, 2, portTypes, line, conditions);
class SeqEventTable {
public:
  static constexpr int kEntries = 4;
  static constexpr int kFree = 0;
  static constexpr int kErrorOnPort = 3;
  static constexpr int kErrorOnAnyPort = 4;

  SeqEventTable() { Init(); }
  void Init();
  // 0 when the kind is 0 or present already (nothing changes) or was added; 2 with
  // SEQ_EVENTS_TOO_MANY_EVENTS when all four entries are used.
  ExState AddEvent(int kind, ConditionList& conditions);
  // Finds or allocates the entry of an error event; `line` is its index, or -1. portTypes
  // holds the type text of every port of the system ("INPUT_PORT" for an input port).
  ExState AddErrorEvent(int eventNumber, int kind, int port, const std::vector<Dstring>& portTypes,
                        int& line, ConditionList& conditions);
  int Kind(int index) const { return kinds_[index]; }
  int Value(int index) const { return values_[index]; }
  int Count() const { return count_; }
  // The first entry of the kind, or -1.
  int Find(int kind) const;

private:
  int kinds_[kEntries];
  int values_[kEntries];
  int count_ = 0;
};
