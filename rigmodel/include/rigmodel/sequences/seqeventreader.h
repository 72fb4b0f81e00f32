// seqeventreader.h - reads the event definitions and block reactions of a sequence
#pragma once

#include <memory>
#include <vector>

#include "basetypes/exstate.h"
#include "rigmodel/sequences/seqreact.h"

class ConditionList;
class LispListElement;
class R2350bSequenceGeneration;
class SeqEventTable;

// What the compile hands the readers: its event table and counters, the feedback-line table,
// the ports' type texts and the clock modules that get the events' feedback entries.
struct SeqEventReading {
  SeqEventEntries* entries = nullptr;
  int activeCount = 0;
  int blockCounter = 0;
  // False when the synchronising analyzer's receive mode is empty or capture: error signals
  // cannot be used then.
  bool errorSignalUsable = true;
  SeqEventTable* lines = nullptr;
  std::vector<Dstring> portTypes;
  std::vector<R2350bSequenceGeneration*> clockModules;
  bool lineInUse = false;
};

// Event definition i (1 to 10): (name, active flag, (conditions...)); every condition is
// (command bit, pod, trigger lines, error word). 0, or 2 with the first refusal.
ExState ReadEventDefinition(int i, const LispListElement& item, SeqEventReading& reading,
                            ConditionList& conditions);

// The reaction list of the block reading.blockCounter: each reaction is (event name, label,
// trigger flag, ECL pattern). Reactions to active events are appended to the block's list and
// owned by all; reactions to inactive events are dropped.
ExState ReadReactions(const LispListElement& list, const SeqEventReading& reading,
                      std::vector<const React*>& block, std::vector<std::unique_ptr<React>>& all,
                      ConditionList& conditions);

// Value and mask of the four three-state digits that a byte codes (two bits each, lowest
// first, looked up in the four-character coding: "1" one, "0" zero, others undefined).
struct ThreeStateNibble {
  unsigned char value;
  unsigned char mask;
};
// The table of all 256 bytes for the coding, built on its first use and kept.
const ThreeStateNibble* ThreeStateDecodeTable(const char* coding);
