// blockrules.cpp - the synchronisation rules of one block and its hand-over to the modules
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "propertyvalues.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "sequencerules.h"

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

}  // namespace

ExState SequenceParser::ApplyBlockRule(const BlockRuleInput& block, ConditionList& conditions) {
  SeqBlockFacts facts;
  facts.label = block.label;
  facts.blockNumber = blockNumber_;
  facts.muxFactor = muxFactor_;
  facts.length = block.length;
  facts.modeCode = block.modeCode;
  facts.stopLatencyBase = stopLatencyBase_;
  facts.memoryOrPrbs = block.memory || block.memoryPrbsPeriod != 0;
  facts.measurementStart = block.measurementStart;
  facts.rewiringRun = rewiringRun_;
  for (int level = 0; level < kLoopLevels; ++level) {
    facts.loopCounts[level] = block.loopCounts[level];
    facts.loopTriggers[level] = block.loopTriggers[level];
    facts.loopVxi[level][0] = block.loopVxi[level][0];
    facts.loopVxi[level][1] = block.loopVxi[level][1];
  }
  facts.triggered = Propagate(block.trigger, block.loopCounts, facts.loopTriggers);

  const unsigned long long level1 = block.loopCounts[0];
  const bool inLevel1 = level1 != 0;
  const unsigned long long total = inLevel1 ? block.length * level1 : block.length;
  facts.totalLength = static_cast<unsigned>(std::min<unsigned long long>(total, ~0u));
  if (centralClock_ != 0) {
    for (int digit = 0; digit < 2; ++digit) {
      int marks[kLoopLevels];
      for (int level = 0; level < kLoopLevels; ++level) marks[level] = facts.loopVxi[level][digit];
      facts.vxi[digit] = Propagate(block.vxi[digit] != 0, block.loopCounts, marks);
      for (int level = 0; level < kLoopLevels; ++level) facts.loopVxi[level][digit] = marks[level];
    }
    if (block.firstBlock || !inLevel1 || level1 == 1) facts.unitNumber = ++syncUnits_;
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

  facts.firstLoopCount = block.firstBlock && level1 != 1 ? block.loopCounts[0] : 0;
  const int infiniteLevel = block.loopCounts[4] == kInfiniteCount                         ? 5
                            : block.loopCounts[1] == kInfiniteCount && loopLevel_ == 2 ? 2
                                                                                        : 0;
  bool anyParticipates = false;
  for (const auto& set : moduleSets_) {
    for (unsigned m = 0; m < set->Count(); ++m) {
      R23xxInfo& info = set->At(m);
      if (IsClockKind(info.GetModuleKind())) {
        const ExState state = info.RecordClockBlock(facts, infiniteLevel, conditions);
        if (state != 0) return state;
        continue;
      }
      if (info.GetModuleKind() != kKindR2396a && !IsPlainDataKind(info.GetModuleKind())) continue;
      bool participates = false;
      ExState state = info.CheckBlock(facts, participates, conditions);
      if (state != 0) return state;
      anyParticipates = anyParticipates || participates;
      state = info.WriteBlock(facts, conditions);
      if (state == 0 && block.loopCounts[1] == kInfiniteCount)
        state = info.CloseInfiniteLoop(conditions);
      if (state != 0) return state;
    }
  }
  if (block.modeCode != 0 && !anyParticipates)
    return ReportCondition(conditions, "SEQ_SYNC_NO_PARTICIPATING_ANALYZER", blockNumber_);
  return 0;
}

ExState SequenceParser::EndLoopPass(unsigned level, unsigned count, ConditionList& conditions) {
  ExState worst = 0;
  for (const auto& set : moduleSets_) {
    for (unsigned m = 0; m < set->Count() && worst < 2; ++m) {
      R23xxInfo& info = set->At(m);
      if (IsClockKind(info.GetModuleKind())) {
        if (count != 1) Raise(worst, info.CloseClockLoop(level, loopLevel_, conditions));
      } else if (info.GetModuleKind() == kKindR2396a || IsPlainDataKind(info.GetModuleKind())) {
        if (level == 1 && count != 1) Raise(worst, info.CloseLevel1Loop(conditions));
        else if (level == 2 && count == kInfiniteCount) Raise(worst, info.CloseInfiniteLoop(conditions));
        else if (level >= 2 && count != 1)
          Raise(worst, info.CloseCountedLoop(level, loopLevel_, conditions));
      }
    }
  }
  return worst;
}
