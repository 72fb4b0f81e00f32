// sequencerules.h - the sequence parser's walk state, block inputs and condition helpers
#pragma once

#include <functional>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dstringlist.h"
#include "parser/lisplist.h"
#include "rigmodel/sequenceparser.h"

struct PrbsCache;
struct React;
class SeqEventTable;

inline constexpr int kSequenceOp = 10;
inline constexpr int kSyncOp = 11;
inline constexpr int kMeasurementOp = 12;
// Sub codes of op 10.
enum SequenceSub : int {
  kSeqText = 0,
  kLoopLevel = 1,
  kForce = 2,
  kSegmentList = 3,
  kEvents = 4,
  kPortControl = 5,
  kDiagnosticProgram = 6,
  kRewireSub = 7,
  kRewiringModeSub = 8,
  kRewiringCheckSub = 9,
  kStagesSub = 10,
  kStageOutputsSub = 11,
  kSmallSegments = 13
};
// The demultiplexer word that a rewiring sub code (7 to 9) sets.
inline int DemuxWordOf(int subCode) {
  return subCode == kRewireSub       ? SequenceParser::kRewiringUsage
         : subCode == kRewiringModeSub ? SequenceParser::kRewiringMode
                                       : SequenceParser::kRewiringCheck;
}

// The type text of an analyzer port.
inline constexpr const char* kAnalyzerPortType = "OUTPUT_PORT";

// The clock group's signal that carries the event output.
inline constexpr unsigned kEventSignal = 3;

// The pin name of a connector: clock group, module and connector, all 1-based.
inline Dstring SeqPinName(unsigned group, unsigned module, unsigned connector) {
  Dstring pin;
  pin.sprintf("%02u%02u%03u", group, module, connector);
  return pin;
}

// Loop levels run from 5 (outermost) to 1; tables are indexed by level - 1.
inline constexpr int kLoopLevels = 5;
inline constexpr unsigned kInfiniteCount = 268435455;
inline constexpr unsigned kMaxLoopCount = 1048576;
// Kinds of the loop that directly holds an item.
enum SeqLoopKind : int { kNoLoop = 0, kInfiniteLoop = 1, kCountedLoop = 2 };

// What travels from item to item while a sequence text is walked.
struct SequenceParser::WalkState {
  Dstring label;
  bool firstBlock = false;
  bool insideInfinite = false;
  unsigned enclosingLevel = 0;
  unsigned lastLevel = 0;
  unsigned loopCounts[kLoopLevels] = {};
  int loopTriggers[kLoopLevels] = {};
  int loopVxi[kLoopLevels][2] = {};
  DstringList defined;
  DstringList referenced;
  int loopKind = kNoLoop;
  bool afterSync = false;
  // The compile's handling of a BLOCK item; without one a block only counts.
  std::function<ExState(const LispList&, WalkState&, ConditionList&)> block;
};

// One block as the compile hands it to the block rule.
struct SequenceParser::BlockRuleInput {
  Dstring label;
  unsigned modeCode = 0;  // 0 for a block that is not synchronised
  bool firstBlock = false;
  bool memory = false;
  unsigned memoryPrbsPeriod = 0;  // 0 none, 1 two different periods, else 2^n - 1
  unsigned length = 0;            // in multiplexer units
  bool trigger = false;
  bool measurementStart = false;
  int vxi[2] = {0, 0};
  unsigned loopCounts[kLoopLevels] = {};
  int loopTriggers[kLoopLevels] = {};
  int loopVxi[kLoopLevels][2] = {};
  std::vector<const React*> reactions;
  // The compile's event table and PRBS cache; a block checked on its own uses its own.
  SeqEventTable* events = nullptr;
  PrbsCache* cache = nullptr;
};

// One segment triple of a block, for the rules after a synchronised block.
struct SequenceParser::SegmentTriple {
  unsigned portIndex = 0;  // 0-based
  Dstring name;
  int loopKind = kNoLoop;
  unsigned blockLength = 0;
  bool outputPort = true;
  unsigned modeCode = 0;
  bool needsExpansion = false;
  bool lastTriple = false;
};

struct SeqFirmware;
// The firmware and session of the current command context, for the module infos.
SeqFirmware ContextFirmware();

// The first number of each terminal's pair in an error-count answer, up to the first entry
// that is no number.
std::vector<double> FirstCountPerTerminal(const Dstring& counts);

// Element access of parsed sequence lists.
bool SeqIsWord(const LispListElement& element, const char* word);
// The text of an atom (any tag); false for a list or a number.
bool SeqText(const LispListElement& element, Dstring& text);
// The number of an atom as a double; false for a list or a text.
bool SeqNumber(const LispListElement& element, double& number);
// The keyword of an item list: its first element's text, or empty.
Dstring SeqKeyword(const LispList& list);
// Whether the list is a block-synchronisation mode code.
inline bool IsBlockSyncCode(unsigned code) { return code == 2 || code == 3; }
