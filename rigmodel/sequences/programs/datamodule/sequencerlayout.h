// sequencerlayout.h - bit positions of the R2396a and R231xa sequencer and instruction feed RAMs
#pragma once

#include <cstdint>

// Sequencer RAM: nine inputs, an 80-bit output word; instruction feed RAM: fifteen inputs,
// a 12-bit output word. The fields both modules share are constants; the few that differ are
// in the module's SequencerLayout.
namespace seqram {

constexpr uint32_t kSequencerInputs = 511;
constexpr uint32_t kFeedInputs = 0x7fff;

// Sequencer inputs.
constexpr uint32_t kInstructionInputs = 0x1f;  // bits 0-4
constexpr int kProgramInstruction = 4;         // set for the codes 16 to 31
constexpr int kDetectInput = 2;
constexpr int kHostInput = 3;                  // 1 for host instruction 126
constexpr int kFeedbackInput = 5;
constexpr int kLoop1Done = 6;
constexpr int kLengthDone = 7;
constexpr int kLoop2Done = 8;

// Sequencer output word.
constexpr int kLowPreload = 0;    // SEQPRLOAD(20:0)
constexpr int kHighPreload = 32;  // SEQPRLOAD(41:21)
constexpr int kPreloadWidth = 21;
constexpr int kNextState = 21;    // SEQSTATES(6:0)
constexpr int kNextStateWidth = 7;
constexpr int kValid = 28;
constexpr int kTrigger = 29;
constexpr int kErrorInhibit = 30;
constexpr int kStartStop = 31;
constexpr int kPctrEnable = 53;
constexpr int kActrEnable = 54;
constexpr int kLoop1Enable = 55;
constexpr int kLengthEnable = 56;
constexpr int kLoop2Enable = 57;
constexpr int kDecodeInstruction = 58;
constexpr int kAuxIn1 = 59;
constexpr int kResetErrorCounters = 60;
constexpr int kFifoStart = 61;
constexpr int kInstructionReset = 62;  // active at 0
constexpr int kHostInterrupt = 63;     // active at 0
constexpr int kSelect0 = 64;           // SEQDSMUX0
constexpr int kPctrSelect = 65;        // SEQDSMUX1
constexpr int kSelect2 = 66;           // SEQDSMUX2
constexpr int kSelect3 = 67;           // SEQDSMUX3
constexpr int kError = 68;             // SEQHERROR(3:0)
constexpr int kSeedRun = 72;           // SEQHSEEDLRUN(3:0)
constexpr int kActrLoad = 76;
constexpr int kLoop1Load = 77;
constexpr int kLengthLoad = 78;
constexpr int kLoop2Load = 79;

// Instruction feed inputs.
constexpr int kFeedError = 8;       // HERROR
constexpr int kFeedDetect = 10;     // HDETECT
constexpr int kFeedFinished = 11;   // HFINISHED
constexpr int kFeedSeqIn = 12;      // SEQIN
constexpr int kFeedInterrupt = 13;  // two lines from the host processor
// Instruction feed outputs.
constexpr int kFeedInstructionWidth = 5;
constexpr int kFeedFeedback = 5;
constexpr int kFeedLines = 6;       // feedback line k on bit 6 + k
constexpr int kFeedWordWidth = 12;

// Counter start values: loaded with kCountBase - n a counter ends after n steps.
constexpr uint32_t kCountBase = 0x100002;
constexpr uint32_t kStartWait = 0xffffa;
constexpr uint32_t kHandshakeWait = 0xffff8;

// Instruction numbers with a fixed meaning.
constexpr int kNone = 999;
constexpr int kPlayInstruction = 127;
constexpr int kSyncInstruction = 126;
constexpr int kNoState = 127;
constexpr int kStateLimit = 256;
// The next-state field holds seven bits: larger programs would alias states.
constexpr int kAddressableStates = 128;

}  // namespace seqram

// What differs between the R2396a and the R231xa sequencer words.
struct SequencerLayout {
  const char* moduleName;
  int prbsReloadBit;           // ASYNCSWPRBSRELOAD
  bool singleSelect;           // one data source select flag on SEQDSMUX0 (R231xa)
  uint32_t seedRunSet;         // SEQHSEEDLRUN when the seed/run select is set
  uint32_t seedRunClear;
  bool complementaryErrors;    // error pairs 68/69 and 70/71 (R231xa)
  uint32_t hostInstructionMask;  // instruction feed inputs of the host instruction
  // Template C lead-in before the error-counter reset: first load and second load base.
  int leadInFirst;
  int leadInSecond;
  int searchOffset;            // W1 starts at n - latency - L - searchOffset
  bool alwaysSecondLoad;       // state C9 exists whatever the word factor
  const char* const* dumpHeader;  // lines of the dump header, ended by nullptr
};

extern const SequencerLayout kR2396aLayout;
extern const SequencerLayout kR231xaLayout;
