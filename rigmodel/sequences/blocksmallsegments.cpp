// blocksmallsegments.cpp - the small-segment steps of one block in the compile
#include "basetypes/conditionlist.h"
#include "compilerun.h"
#include "rigmodel/sequences/datamoduleinfo.h"
#include "sessions/instrument/propertyvalues.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr unsigned long long kSyncMinimumFactors = 32;
constexpr double kCounterLimit = 4294967295.0;

}  // namespace

void SequenceParser::NoteSmallSegment(const PortInfo& port, STSegment& segment, unsigned modeCode,
                                      SmallSegmentBlock& small) {
  if (!smallSegments_ || syncUsed_ == 0 || !IsBlockSyncCode(modeCode) ||
      !(port.GetTypeText() == kAnalyzerPortType))
    return;
  const unsigned factor = muxFactor_ == 0 ? 1 : muxFactor_;
  for (unsigned t = 0; t < port.ConnectedCount(); ++t) {
    unsigned index = 0;
    const R23x8aInfo* data = DataModuleOfTerminal(port, t, index);
    if (data == nullptr) continue;
    int type = 0;
    unsigned period = 0;
    data->CheckPrbsPeriod(index, segment, type, period);
    if (type == kMemorySegment && small.length < kSyncMinimumFactors * factor) {
      small.expand = true;
      small.doubling = true;
    }
    if (period != 0) {
      small.expand = true;
      small.periods.insert(period);
    }
  }
}

ExState SequenceParser::CheckSmallSegmentBlock(const WalkState& walk, unsigned modeCode,
                                               SmallSegmentBlock& small,
                                               ConditionList& conditions) {
  ExState worst = CheckExpansionCondition(walk.loopKind, conditions);
  if (worst < 2) Raise(worst, PublishHints(conditions));
  if (worst < 2) Raise(worst, ExpandBlockLength(modeCode, small, conditions));
  if (worst < 2) Raise(worst, CheckSequencerCounter(small.expanded, conditions));
  return worst;
}

ExState SequenceParser::ExpandBlockLength(unsigned modeCode, SmallSegmentBlock& small,
                                          ConditionList& conditions) const {
  const unsigned factor = muxFactor_ == 0 ? 1 : muxFactor_;
  unsigned long long exact = 0;
  bool fits = LeastCommonMultiple(small.length, factor, exact);
  double real = static_cast<double>(small.length) * factor;
  if (fits) real = static_cast<double>(exact);
  if (syncUsed_ != 0 && IsBlockSyncCode(modeCode)) {
    for (unsigned period : small.periods) {
      fits = fits && exact <= ~0ull / period;
      exact *= period;
      real *= period;
    }
    if (small.doubling)
      while (fits && exact < kSyncMinimumFactors * factor) {
        exact *= 2;
        real *= 2;
      }
  }
  if (!fits || real > kCounterLimit) {
    ReportCondition(conditions, "SMALL_SEGMENTS__SEQUENCER_COUNTER_EXPIRED");
    return ReportCondition(conditions, "SMALL_SEGMENTS__ERROR_RESOLVING_HINT");
  }
  small.expanded = exact;
  return 0;
}

ExState SequenceParser::CheckEntriesAfterExpansion(const std::vector<PortEntry>& ports,
                                                   WalkState& walk, unsigned modeCode,
                                                   const SmallSegmentBlock& small, unsigned b,
                                                   ConditionList& conditions) {
  for (unsigned p = 0; p < ports.size(); ++p) {
    const PortEntry& entry = ports[p];
    SegmentTriple triple;
    triple.portIndex = p;
    triple.name = entry.segment != nullptr ? entry.name : entry.keyword;
    triple.loopKind = walk.loopKind;
    triple.blockLength = static_cast<unsigned>(small.length);
    triple.outputPort = entry.port->GetTypeText() == kAnalyzerPortType;
    triple.modeCode = modeCode;
    triple.needsExpansion = small.expand;
    triple.lastTriple = p + 1 == ports.size();
    ExState worst = CheckAfterSyncBlock(triple, walk.afterSync, conditions);
    if (worst >= 2) return worst;
    STSegment* segment = entry.segment;
    if (segment != nullptr && segment->GetSemantic() == 1 && SegGetRotating(segment) != 0 &&
        entry.fill == 0 &&
        CheckRotatingLength(*entry.port, *segment, entry.name, b,
                            static_cast<unsigned long>(small.length), small.expand,
                            conditions) >= 2)
      return 2;
  }
  return 0;
}
