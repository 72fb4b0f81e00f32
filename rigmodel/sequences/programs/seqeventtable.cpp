// seqeventtable.cpp - allocation of the feedback lines to events and error events
#include "rigmodel/sequences/seqeventtable.h"

#include "basetypes/conditionlistloader.h"

namespace {

// Hands out feedback lines, where the index of an entry in the table is its line number. Entries 0
// to count_ - 1 are taken in order of arrival and are given back only by Init, which has to run
// before the first use. AddEvent stores a kind once, while AddErrorEvent can store one entry for
// each port and shares it between events.
constexpr int kFreeValue = 999;
// Error events leave one line for the other event kinds.
constexpr int kErrorEventLimit = 3;

}  // namespace

void SeqEventTable::Init() {
  for (int i = 0; i < kEntries; ++i) {
    kinds_[i] = kFree;
    values_[i] = kFreeValue;
  }
  count_ = 0;
}

int SeqEventTable::Find(int kind) const {
  for (int i = 0; i < count_; ++i)
    if (kinds_[i] == kind) return i;
  return -1;
}

ExState SeqEventTable::AddEvent(int kind, ConditionList& conditions) {
  // A kind already present needs no second entry and succeeds even when the table is full.
  if (kind == kFree || Find(kind) >= 0) return 0;
  if (count_ >= kEntries) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("SEQ_EVENTS_TOO_MANY_EVENTS");
    loader.ConditionDone();
    return 2;
  }
  kinds_[count_] = kind;
  values_[count_] = kFreeValue;
  ++count_;
  return 0;
}

ExState SeqEventTable::AddErrorEvent(int eventNumber, int kind, int port,
                                     const std::vector<Dstring>& portTypes, int& line,
                                     ConditionList& conditions) {
  // Callers get -1 on refusal and for kinds that are not error events.
  line = -1;
  ConditionListLoader loader(conditions);
  int reused = -1;
  if (kind == kErrorOnPort) {
    const int ports = static_cast<int>(portTypes.size());
    if (port <= 0 || port > ports) {
      loader.ConditionToken("SEQ_EVENTS_PORT_INDEX");
      loader.ConditionArgument(eventNumber);
      loader.ConditionArgument(port);
      loader.ConditionArgument(ports);
      loader.ConditionDone();
      return 2;
    }
    if (portTypes[port - 1] == "INPUT_PORT") {
      loader.ConditionToken("SEQ_EVENTS_PORT_NOT_OUTPUT");
      loader.ConditionArgument(eventNumber);
      loader.ConditionArgument(port);
      loader.ConditionDone();
      return 2;
    }
    for (int i = 0; i < count_; ++i)
      if (kinds_[i] == kErrorOnPort && values_[i] == port - 1) reused = i;
  } else if (kind == kErrorOnAnyPort) {
    for (int i = 0; i < count_; ++i)
      if (kinds_[i] == kErrorOnAnyPort) reused = i;
  } else {
    return 0;
  }
  // Tested before the limit, so a port that already has a line is accepted however full the table
  // is.
  if (reused >= 0) {
    line = reused;
    return 0;
  }
  // Refused whenever no entry is left for it, also when other kinds filled the table.
  if (count_ >= kErrorEventLimit) {
    loader.ConditionToken("SEQ_EVENTS_TOO_MANY_ERROR_EVENTS");
    loader.ConditionArgument(eventNumber);
    loader.ConditionArgument(kErrorEventLimit);
    loader.ConditionDone();
    return 2;
  }
  line = count_;
  kinds_[count_] = kind;
  values_[count_] = port - 1;
  ++count_;
  return 0;
}
