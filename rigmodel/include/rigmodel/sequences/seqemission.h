// seqemission.h - what the parser hands the module infos when a block is emitted or a sequence ends
#pragma once

#include "rigmodel/sequences/datasequencergeneration.h"
#include "rigmodel/sequences/r2350bsequencegeneration.h"

// One block for the generators. The clock modules play clock; the data modules start each
// port group's block from data and fill in what is the group's own (its symbol index, its
// part in the synchronisation, its bit-sync clocks); the rest describes the block's
// synchronisation as the block checks found it.
struct SeqBlockEmission {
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
