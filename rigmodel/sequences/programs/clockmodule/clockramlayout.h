// clockramlayout.h - bit positions of the clock modules' sequencer and feedback RAMs
#pragma once

#include <cstdint>

// The sequencer RAM: eight inputs (terminal counts of counters 0-3, feedback code) and an
// 80-bit output word; the feedback RAM: sixteen inputs and a four-bit feedback code.
namespace clockram {

constexpr uint32_t kSequencerInputs = 255;
constexpr uint32_t kFeedbackInputs = 0xffff;

// Sequencer RAM inputs.
constexpr int kFeedbackShift = 4;
constexpr uint32_t kFeedbackMask = 0xf0;

// Sequencer RAM output word.
constexpr int kLoadValue02 = 0;      // 21 bits, shared by counters 0 and 2
constexpr int kLoadValue13 = 32;     // 21 bits, shared by counters 1 and 3
constexpr int kLoadValueWidth = 21;
constexpr int kCounterControl[4] = {21, 53, 23, 55};  // load bit; the count bit follows it
constexpr int kInterrupt = 25;       // 0 when raised
constexpr int kInterrupt2 = 26;      // 0 when raised
constexpr int kEclLine0 = 27;        // 0 when pulsed
constexpr int kEclLine1 = 28;        // 0 when pulsed
constexpr int kTriggerOutput = 29;   // 1 when pulsed
constexpr int kUnusedLow = 30;       // 2 bits
constexpr int kInstruction = 57;     // 7 bits
constexpr int kInstructionWidth = 7;
constexpr int kNextState = 64;       // 8 bits
constexpr int kNextStateWidth = 8;
constexpr int kFeedbackHold = 72;    // 2 bits
constexpr int kUnusedHigh = 74;      // 3 bits
constexpr int kStatus = 77;          // 3 bits; status code c sets bit 80 - c
constexpr int kNoState = 127;        // next state of the neutral output

// Feedback RAM inputs.
constexpr int kEclInputFirst = 5;    // first character of an event's trigger-line string
constexpr int kPodInputFirst = 13;   // first character of an event's pod string, downwards
constexpr int kCommandInput = 14;
constexpr int kInterrupt2Input = 15;

// Counter start values: a counter loaded with kCountBase - n ends after n steps.
constexpr uint32_t kBlockCountBase = 0x100001;
constexpr uint32_t kLoopCountBase = 0x100000;
constexpr uint32_t kStartDelay = 0xffffc;
constexpr uint32_t kEndDelayBase = 0xfff61;
constexpr uint32_t kCounterRange = 0x100000;
// Words the data modules need between the sync handshake and the play of a block.
constexpr uint32_t kSyncLeadIn = 10 + 25 + 13 + 19 + 48;
constexpr uint32_t kMinimumSplit = 100;

// Instruction numbers the sequencer drives itself, and the size of the code tables.
constexpr int kSyncInstruction = 126;
constexpr int kPlayInstruction = 127;
constexpr int kCodeTableBlocks = 63;
constexpr int kLargestCode = 15;
// What a code table holds for an instruction that got no code.
constexpr unsigned kUnallocatedCode = 0x55;

}  // namespace clockram
