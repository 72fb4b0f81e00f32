// seqemission.h - what the parser hands the module infos when a block is emitted or a sequence ends
#pragma once

#include "rigmodel/sequences/datasequencergeneration.h"
#include "rigmodel/sequences/r2350bsequencegeneration.h"

// One block for the generators. The clock modules play clock; the data modules start each
// port group's block from data and fill in what is the group's own (its symbol index, its
// part in the synchronisation, its bit-sync clocks); the rest describes the block's
// synchronisation as the block checks found it.
struct SeqBlockEmission {
  // What the block rule found: the block's synchronisation unit (0 when it plays in the unit
  // of its LOOP1's first block), the LOOP1 count of that first block, the length the clock
  // module counts (the whole LOOP1 inside one), whether a trigger reaches the block, and the
  // loop state of levels 1 to 5 with the marks the block's flags set on the loops around it.
  unsigned unit = 0;
  unsigned firstLoopCount = 0;
  unsigned totalLength = 0;
  bool triggered = false;
  int vxi[2] = {0, 0};
  unsigned loopCounts[5] = {0, 0, 0, 0, 0};
  int loopTriggers[5] = {0, 0, 0, 0, 0};
  int loopVxi[5][2] = {};
  ClockBlockSettings clock;
  // The clock module's mark of an endless loop that ends with this block.
  bool clockMark = false;
  int markTrigger = 0;
  int markEcl[2] = {0, 0};
  DataBlockSettings data;
  unsigned mode = 0;           // 0 none, 1 alignment, 2 and 3 bit sync, 4 fast bit sync
  unsigned blockWords = 0;     // the block's length in sequencer words
  int takesPart[2] = {0, 0};   // per port group
  int hardwarePrbs[4] = {0, 0, 0, 0};  // per front end
  unsigned degree[4] = {0, 0, 0, 0};
  unsigned width[4] = {1, 1, 1, 1};
  double smallestRatio = 1.0;
  float berThreshold = 1e-6f;
  int autoPolarity = 0;
};

// The end of a sequence for the generators.
struct SeqSequenceEnd {
  ClockFinishSettings clock;
  DataFinishSettings data;
  Dstring receiveMode;
  unsigned waveConnector = 999;  // of this module's connectors; 999 for none
};
