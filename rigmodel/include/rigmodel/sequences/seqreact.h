// seqreact.h - the events of a sequence and the reactions of its blocks
#pragma once

#include <array>

#include "basetypes/dstring.h"

// One entry of the sequence's event table (entries 0 to 10). Event n drives feedback code
// n + 2; events 1 to 5 are deferred, 6 to 10 immediate.
struct SeqEventEntry {
  int number = 0;
  Dstring name;
  int active = 0;

  int FeedbackCode() const { return number + 2; }
  bool Immediate() const { return number >= 6; }
};

using SeqEventEntries = std::array<SeqEventEntry, 11>;

// What a block does when an event arrives: jump to the block named `label`, or go on (empty
// label); either way pulse the trigger output and the ECL lines whose flags are set.
struct React {
  const SeqEventEntry* event = nullptr;  // an entry of the parser's event table
  Dstring label;
  int trigger = 0;
  int ecl0 = 0;
  int ecl1 = 0;
};
