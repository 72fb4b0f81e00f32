// sequencerword.cpp - builds the output words of the R2396a and R231xa sequencers
#include "sequencerword.h"

#include "sequencerlayout.h"

using namespace seqram;

void PutCounter(OutputPattern& word, int mode, int loadBit, int enableBit) {
  if (mode != SequencerWordRecipe::kLoad && mode != SequencerWordRecipe::kHold &&
      mode != SequencerWordRecipe::kCount)
    return;
  word.SetBit(loadBit, mode == SequencerWordRecipe::kLoad);
  word.SetBit(enableBit, mode != SequencerWordRecipe::kHold);
}

OutputPattern SequencerWordRecipe::Build(const SequencerLayout& layout) const {
  OutputPattern word;
  PutCounter(word, actr, kActrLoad, kActrEnable);
  PutCounter(word, lpctr1, kLoop1Load, kLoop1Enable);
  PutCounter(word, lctr, kLengthLoad, kLengthEnable);
  PutCounter(word, lpctr2, kLoop2Load, kLoop2Enable);
  if (actr == kLoad || lpctr1 == kLoad) word.SetField(kLowPreload, kPreloadWidth, lowPreload);
  if (lctr == kLoad || lpctr2 == kLoad) word.SetField(kHighPreload, kPreloadWidth, highPreload);
  word.SetBit(kPctrEnable, pctr == kCount);
  word.SetBit(kPctrSelect, pctr == kCount);
  if (layout.singleSelect) {
    word.SetBit(kSelect0, select[0]);
    word.SetBit(kSelect3, false);
  } else {
    word.SetBit(kSelect3, select[0]);
    word.SetBit(kSelect2, select[1]);
  }
  word.SetBit(layout.prbsReloadBit, prbsReload);
  word.SetField(kSeedRun, 4, seedRun ? layout.seedRunSet : layout.seedRunClear);
  if (layout.complementaryErrors) {
    word.SetField(kError, 2, error1 ? 1 : 2);
    word.SetField(kError + 2, 2, error2 ? 1 : 2);
  } else {
    word.SetField(kError, 1, error1);
    word.SetField(kError + 2, 1, error1);
    word.SetField(kError + 1, 1, error2);
    word.SetField(kError + 3, 1, error2);
  }
  word.SetBit(kValid, valid);
  word.SetBit(kTrigger, trigger);
  word.SetBit(kStartStop, startStop == 1);
  word.SetBit(kErrorInhibit, errorInhibit);
  word.SetBit(kResetErrorCounters, resetErrors);
  word.SetBit(kFifoStart, fifoStart);
  word.SetBit(kDecodeInstruction, decodeInstruction);
  word.SetBit(kAuxIn1, false);
  word.SetBit(kInstructionReset, !instructionReset);
  word.SetBit(kHostInterrupt, !hostInterrupt);
  return word;
}

OutputPattern IdleWord(const SequencerLayout& layout, int next) {
  SequencerWordRecipe idle;
  idle.errorInhibit = 1;
  OutputPattern word = idle.Build(layout);
  word.ClearField(kResetErrorCounters, 1);
  word.ClearField(kFifoStart, 1);
  word.SetField(kNextState, kNextStateWidth, static_cast<uint32_t>(next));
  return word;
}

OutputPattern InstructionFeedWord(int instruction) {
  OutputPattern word;
  word.SetField(0, kFeedWordWidth, static_cast<uint32_t>(instruction) & 0x1f);
  return word;
}
