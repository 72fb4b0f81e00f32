// blockrules.cpp - the synchronisation rules of one block, its check on the modules and its emission
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "rigmodel/sequences/detectwords.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "rigmodel/sequences/seqblockcheck.h"
#include "rigmodel/sequences/seqemission.h"
#include "rigmodel/sequences/seqeventtable.h"
#include "rigmodel/sequences/symboltable.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr unsigned long long kMaxUnitLength = 1048576;
constexpr unsigned kSyncMinimumUnits = 32;

// A set flag marks every enclosing loop from level 1 outwards; a marked loop sets the flag for
// the levels after it. Returns whether the flag ended set.
bool Propagate(bool flag, const unsigned (&counts)[kLoopLevels], int (&marks)[kLoopLevels]) {
  for (int level = 0; level < kLoopLevels; ++level) {
    if (counts[level] == 0) continue;
    if (flag) marks[level] = 1;
    if (marks[level] != 0) flag = true;
  }
  return flag;
}

// The kinds that check a block's data, and those that take part in the per-block steps at
// all; modules without sequencer data take none.
bool ChecksBlocks(int kind) { return kind == kKindR2396a || IsPlainDataKind(kind); }
bool TakesBlocks(int kind) { return IsClockKind(kind) || ChecksBlocks(kind); }

// The generators' block settings from what the rule found. The clock counts the block's
// whole length with the loops of levels 2 to 4 that begin with it (index = level); the data
// sequencers play the block's words and mark where those loops start.
void FillGeneratorSettings(SeqBlockEmission& e, const Dstring& label, unsigned number,
                           unsigned stopLatency, bool dataSync, unsigned loopLevels,
                           const std::vector<const React*>& reactions) {
  ClockBlockSettings& clock = e.clock;
  clock.name = label;
  clock.number = static_cast<int>(number);
  clock.stopLatency = stopLatency;
  clock.dataSync = dataSync ? 1 : 0;
  clock.syncMode = static_cast<int>(e.mode);
  clock.instruction = static_cast<int>(e.unit);
  clock.length = e.totalLength;
  clock.loopCount[1] = e.firstLoopCount;
  clock.trigger[1] = e.triggered ? 1 : 0;
  clock.reactions = reactions;
  for (int line = 0; line < 2; ++line) clock.ecl[1][line] = e.vxi[line];
  for (int level = 2; level <= 4; ++level) {
    clock.loopCount[level] = e.loopCounts[level - 1];
    clock.trigger[level] = e.loopTriggers[level - 1];
    for (int line = 0; line < 2; ++line) clock.ecl[level][line] = e.loopVxi[level - 1][line];
  }
  DataBlockSettings& data = e.data;
  data.syncOrPrbs = dataSync ? 1 : 0;
  data.syncType = static_cast<int>(e.mode);
  data.number = static_cast<int>(number);
  data.name = label;
  data.syncLatency = stopLatency;
  data.trigger = e.triggered ? 1 : 0;
  data.labelInstruction = static_cast<int>(e.unit);
  data.length = e.blockWords;
  data.outermostLevel = static_cast<int>(loopLevels);
  for (int level = 2; level <= kLoopLevels; ++level)
    data.loopStart[level] = e.loopCounts[level - 1] > 1 ? 1 : 0;
  data.reactions = reactions;
}

}  // namespace

ExState SequenceParser::ApplyBlockRule(const BlockRuleInput& block, ConditionList& conditions) {
  SeqBlockEmission e;
  e.mode = block.modeCode;
  e.blockWords = block.length;
  e.berThreshold = settings_.berThreshold;
  e.autoPolarity = static_cast<int>(settings_.autoPolaritySelect);
  for (int level = 0; level < kLoopLevels; ++level) {
    e.loopCounts[level] = block.loopCounts[level];
    e.loopTriggers[level] = block.loopTriggers[level];
    e.loopVxi[level][0] = block.loopVxi[level][0];
    e.loopVxi[level][1] = block.loopVxi[level][1];
  }
  e.triggered = Propagate(block.trigger, block.loopCounts, e.loopTriggers);

  const unsigned long long level1 = block.loopCounts[0];
  const bool inLevel1 = level1 != 0;
  const unsigned long long total = inLevel1 ? block.length * level1 : block.length;
  e.totalLength = static_cast<unsigned>(std::min<unsigned long long>(total, ~0u));
  if (centralClock_ != 0) {
    for (int digit = 0; digit < 2; ++digit) {
      int marks[kLoopLevels];
      for (int level = 0; level < kLoopLevels; ++level) marks[level] = e.loopVxi[level][digit];
      e.vxi[digit] = Propagate(block.vxi[digit] != 0, block.loopCounts, marks);
      for (int level = 0; level < kLoopLevels; ++level) e.loopVxi[level][digit] = marks[level];
    }
    if (block.firstBlock || !inLevel1 || level1 == 1) e.unit = ++syncUnits_;
    if (total > kMaxUnitLength)
      return ReportCondition(conditions, "SEQ_SU_CTR_OVERFLOW", blockNumber_,
                             static_cast<double>(total),
                             static_cast<unsigned long>(kMaxUnitLength));
    unsigned counted = 0;
    for (int level = 1; level <= 3; ++level)
      if (block.loopCounts[level] > 1) ++counted;
    const unsigned long long minimum = counted + 1 + (counted > 1 ? 1 : 0);
    if (total < minimum) {
      const unsigned long long length = inLevel1 ? total / level1 : total;
      const unsigned long long least = inLevel1 ? (minimum + level1 - 1) / level1 : minimum;
      return ReportCondition(conditions, "SEQ_LOOP_SU_LENGTH", blockNumber_,
                             static_cast<unsigned long>(length * muxFactor_),
                             static_cast<unsigned long>(least * muxFactor_));
    }
    if (IsBlockSyncCode(block.modeCode)) {
      const unsigned long long vectors = static_cast<unsigned long long>(block.length) * muxFactor_;
      ExState worst = 0;
      if (block.memoryPrbsPeriod != 0 && block.memory)
        Raise(worst, ReportCondition(conditions, "SEQ_SYNC_MEM_MEMPRBS_CONFLICT", blockNumber_));
      if (block.memoryPrbsPeriod == 1)
        Raise(worst, ReportCondition(conditions, "SEQ_SYNC_MEMPRBS_MEMPRBS_CONFLICT",
                                     blockNumber_));
      if (block.memoryPrbsPeriod > 1 && vectors % block.memoryPrbsPeriod != 0)
        Raise(worst, ReportCondition(conditions, "SEQ_SYNC_MEM_PRBS_BLOCKLENGTH", blockNumber_,
                                     static_cast<unsigned long>(vectors), block.memoryPrbsPeriod));
      if (block.memory && !smallSegments_ && block.length < kSyncMinimumUnits)
        return ReportCondition(conditions, "SEQ_SYNC_MIN_BLOCK_LENGTH", blockNumber_,
                               static_cast<unsigned long>(vectors), kSyncMinimumUnits * muxFactor_);
      if (worst >= 2) return worst;
    }
  }

  e.firstLoopCount = block.firstBlock && level1 != 1 ? block.loopCounts[0] : 0;
  const int infiniteLevel = block.loopCounts[4] == kInfiniteCount                         ? 5
                            : block.loopCounts[1] == kInfiniteCount && loopLevel_ == 2 ? 2
                                                                                        : 0;
  if (infiniteLevel != 0) {
    e.clockMark = true;
    e.markTrigger = e.loopTriggers[infiniteLevel - 1];
    e.markEcl[0] = e.loopVxi[infiniteLevel - 1][0];
    e.markEcl[1] = e.loopVxi[infiniteLevel - 1][1];
  }
  FillGeneratorSettings(e, block.label, blockNumber_, stopLatencyBase_,
                        block.memory || block.memoryPrbsPeriod != 0, loopLevel_, block.reactions);
  return CheckAndEmitBlock(block, e, conditions);
}

ExState SequenceParser::CheckAndEmitBlock(const BlockRuleInput& block, SeqBlockEmission& e,
                                          ConditionList& conditions) {
  // Every data module checks what its port groups play and files the block's symbols; then
  // every module's generators emit the block with what the checks found.
  SeqEventTable ownEvents;
  PrbsCache ownCache;
  SeqEventTable* events = block.events != nullptr ? block.events : &ownEvents;
  PrbsCache& cache = block.cache != nullptr ? *block.cache : ownCache;
  const unsigned b = blockNumber_;
  std::vector<SeqBlockCheck> checks;
  bool anyParticipates = false;
  for (const auto& set : moduleSets_) {
    for (unsigned m = 0; m < set->Count(); ++m) {
      R23xxInfo& info = set->At(m);
      if (!ChecksBlocks(info.GetModuleKind())) continue;
      SeqBlockCheck check;
      check.block = b;
      check.systemMux = muxFactor_;
      check.words = block.length;
      check.syncFlag = block.modeCode != 0 ? 1 : 0;
      check.mode = block.modeCode;
      check.events = events;
      check.smallestRatio = e.smallestRatio;
      check.countBits = [](unsigned bits, int hardwarePrbs, const SeqConnectorEntry& entry) {
        unsigned count = 0;
        CountSignificantBits(bits, hardwarePrbs != 0, static_cast<unsigned>(entry.trace),
                             entry.segment, entry.state, count);
        return count;
      };
      // The detect sequences of a rewiring play the user's segment only to find its traces:
      // their detect words need not be unique.
      const bool skipUniqueness = rewiringRun_;
      check.makeDetectWord = [b, &cache, skipUniqueness](unsigned blockBits, unsigned wordBits, int hardwarePrbs,
                                         const SeqConnectorEntry& entry, DataParcel& words,
                                         unsigned& counted, ConditionList& refusals) {
        DetectWordRequest request;
        request.blockNumber = b;
        request.blockBits = blockBits;
        request.wordBits = wordBits;
        request.hardwarePrbs = hardwarePrbs != 0;
        request.traceIndex = static_cast<unsigned>(entry.trace);
        request.portWidth = entry.width > 0 ? static_cast<unsigned>(entry.width) : 1;
        request.fillMode = entry.fill;
        request.segmentName = entry.name;
        request.segment = entry.segment;
        request.stateText = entry.state;
        request.skipUniqueness = skipUniqueness;
        return MakeDetectWord(request, words, counted, cache, refusals);
      };
      const ExState state = info.CheckBlock(check, conditions);
      if (state >= 2) return state;
      anyParticipates = anyParticipates || check.takesPart[0] != 0 || check.takesPart[1] != 0;
      e.smallestRatio = check.smallestRatio;
      info.FileSymbols(check.symbolKind);
      checks.push_back(std::move(check));
    }
  }
  if (block.modeCode != 0 && !anyParticipates)
    return ReportCondition(conditions, "SEQ_SYNC_NO_PARTICIPATING_ANALYZER", blockNumber_);
  auto checked = checks.begin();
  for (const auto& set : moduleSets_) {
    for (unsigned m = 0; m < set->Count(); ++m) {
      R23xxInfo& info = set->At(m);
      if (!TakesBlocks(info.GetModuleKind())) continue;
      if (ChecksBlocks(info.GetModuleKind())) {
        const SeqBlockCheck& check = *checked++;
        std::copy(std::begin(check.takesPart), std::end(check.takesPart), e.takesPart);
        std::copy(std::begin(check.hardwarePrbs), std::end(check.hardwarePrbs), e.hardwarePrbs);
        std::copy(std::begin(check.degree), std::end(check.degree), e.degree);
        std::copy(std::begin(check.width), std::end(check.width), e.width);
      }
      const ExState state = info.EmitBlock(e, conditions);
      if (state >= 2) return state;
      if (!IsClockKind(info.GetModuleKind()) && block.loopCounts[1] == kInfiniteCount)
        info.MarkInfiniteLoop2();
    }
  }
  return 0;
}

ExState SequenceParser::EndLoopPass(unsigned level, unsigned count, ConditionList&) {
  // A loop played once leaves nothing to close.
  if (count == 1) return 0;
  for (const auto& set : moduleSets_)
    for (unsigned m = 0; m < set->Count(); ++m)
      if (TakesBlocks(set->At(m).GetModuleKind())) set->At(m).EndLoop(level, count, loopLevel_);
  return 0;
}
