// symboltable.h - symbols of a data module's sequencer memory and their connector entries
#pragma once

#include <vector>

#include "basetypes/dstring.h"

class STSegment;

// Fill modes of a connector entry: the sequence text's segment modes 0 to 2, the fixed
// levels low 1, high 2 and don't care 4, and 5 for a small segment to be expanded.
inline constexpr int kFillLow = 1;
inline constexpr int kFillHigh = 2;
inline constexpr int kFillDontCare = 4;
inline constexpr int kFillSmallSegment = 5;
inline constexpr const char* kNullSegmentName = "__NULL__";
inline constexpr const char* kClearSegmentName = "__PCLR__";

// What one connector plays in one symbol. The segment belongs to the settings database.
struct SeqConnectorEntry {
  int port = 0;
  int trace = 0;
  int width = 0;
  int fill = 0;
  int attach = 0;
  Dstring name = Dstring(kNullSegmentName);
  STSegment* segment = nullptr;
  Dstring state;
};

// One symbol of a port group: for every connector of the group what it plays while the
// symbol is active. Streamed symbols (PRBS, algorithmic and non-rotating patterns, the clear
// pattern, the hardware PRBS) hold no memory of their own.
struct SymbolTableEntry {
  std::vector<SeqConnectorEntry> entries;  // indexed by connector, [first, end) used
  unsigned first = 0;
  unsigned end = 0;
  unsigned length = 0;
  bool smallSegment = false;
  unsigned long vectorsUsed = 0;
  unsigned long repetitions = 0;
  int streamed = 0;
  int hardwarePrbs = 0;
};

// "_Prbs" for index 0 and streamed symbols, "_PrbsN" for index 1, else "Sym_%04d".
Dstring SymbolName(const SymbolTableEntry& symbol, unsigned index);
