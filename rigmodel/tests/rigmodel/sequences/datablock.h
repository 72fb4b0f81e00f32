// datablock.h - test helper: plain blocks for the R2396a and R231xa generators
#pragma once

#include "rigmodel/sequences/datasequencergeneration.h"

// A plain block whose data start at 100 times its number.
inline DataBlockSettings Block(const char* name, int number, uint32_t length, int label = 0) {
  DataBlockSettings b;
  b.name = name;
  b.number = number;
  b.length = length;
  b.labelInstruction = label;
  b.startAddress = 100 * static_cast<uint32_t>(number);
  return b;
}

// The block added and linked behind the program so far.
inline void AddLinked(DataSequencerGeneration& gen, const DataBlockSettings& block,
                      int noCondition = 0) {
  int reported = 0;
  gen.BeginBlock();
  gen.AddBlock(block, reported);
  gen.LinkBlock(block.name, noCondition);
}
