// seqblockcheck.h - what the block check of a data module reads and writes for one block
#pragma once

#include <functional>

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class SeqEventTable;
struct SeqConnectorEntry;

// The block context of R23x8aInfo::CheckBlock. Marked out: written by the check; in/out:
// accumulated over the modules and blocks of a sequence. Per group arrays index port groups,
// per front end arrays the module's front ends.
struct SeqBlockCheck {
  unsigned block = 0;       // from 1, the first argument of every condition
  unsigned systemMux = 1;
  unsigned words = 0;       // the block's length in sequencer words
  int syncFlag = 0;
  unsigned mode = 0;        // 0 none, 1 alignment, 2 and 3 bit sync, 4 fast bit sync
  int takesPart[2] = {0, 0};               // out
  SeqEventTable* events = nullptr;
  int symbolKind[2] = {0, 0};              // out: 1 rotating, 2 streamed, 3 no data
  int hardwarePrbs[4] = {0, 0, 0, 0};      // out
  int activity[2] = {0, 0};                // in/out: 1 active, 2 passive
  int analyzerSync = 0;                    // out: set, never cleared
  double smallestRatio = 1.0;              // in/out
  unsigned width[4] = {1, 1, 1, 1};        // out
  unsigned degree[4] = {0, 0, 0, 0};       // out
  // The compile's bit counts: the significant bits of an error-counting synchronisation
  // (block bits, hardware-PRBS flag, entry), and the detect word of a bit synchronisation
  // (block bits, word bits, hardware-PRBS flag, entry, the connector's detect words, counted
  // bits out), which refuses with its own conditions.
  std::function<unsigned(unsigned, int, const SeqConnectorEntry&)> countBits;
  std::function<ExState(unsigned, unsigned, int, const SeqConnectorEntry&, DataParcel&, unsigned&,
                        ConditionList&)>
      makeDetectWord;
};
