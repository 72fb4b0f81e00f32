// sequencerword.h - the word recipe of the R2396a and R231xa sequencers and their fixed words
#pragma once

#include <cstdint>

#include "rigmodel/sequences/outputpattern.h"

struct SequencerLayout;

// The 21 settings from which every sequencer output word is built. Only the fields a setting
// names enter the word's mask: a counter in mode kAbsent and the preloads of counters that do
// not load stay out.
//   SequencerWordRecipe w;
//   w.actr = SequencerWordRecipe::kLoad;
//   w.lowPreload = start;
//   OutputPattern word = w.Build(kR2396aLayout);
struct SequencerWordRecipe {
  enum CounterMode { kLoad = 0, kHold = 1, kCount = 2, kAbsent = 3 };

  int actr = kHold;
  int lpctr1 = kHold;
  uint32_t lowPreload = 0;
  int lctr = kHold;
  int lpctr2 = kHold;
  uint32_t highPreload = 0;
  int pctr = 0;  // 2 counts the PRBS counter
  int select[2] = {0, 0};
  int prbsReload = 0;
  int seedRun = 0;
  int error1 = 0;
  int error2 = 0;
  int valid = 0;
  int trigger = 0;
  int startStop = 0;  // 1 sets HSTARTLSTOP
  int errorInhibit = 0;
  int resetErrors = 0;
  int fifoStart = 0;
  int decodeInstruction = 0;
  int instructionReset = 0;
  int hostInterrupt = 0;

  OutputPattern Build(const SequencerLayout& layout) const;
};

// A counter's load and enable bits for the modes kLoad, kHold and kCount; any other mode
// leaves both undefined. The serial tester's sequencer words share it.
void PutCounter(OutputPattern& word, int mode, int loadBit, int enableBit);
// The default output of a new state: every field but the preloads, RESET ERRCTRS and FIFO
// START, inactive, with the next state n.
OutputPattern IdleWord(const SequencerLayout& layout, int next);
// The instruction feed word for instruction n: all twelve bits defined.
OutputPattern InstructionFeedWord(int instruction);
