// smallsegments.cpp - the rules that decide whether a block of small segments may be expanded
#include <cmath>
#include <limits>

#include "basetypes/conditionlist.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "rigmodel/sequences/symboltable.h"
#include "sequencerules.h"

namespace {

constexpr unsigned long long kMaxSequencerCount = 1048576;
constexpr unsigned long long kSyncMinimumVectors = 25;
// Stands in for a segment name at a port that is no output port; CheckAfterSyncBlock then accepts
// whatever segment follows there.
const char* const kDoNotVerify = "DO_NOT_VERIFY";

// Every refusal of the expansion carries the resolving hint after its own condition.
template <class... Args>
ExState RefuseExpansion(ConditionList& conditions, const char* token, const Args&... args) {
  // Both conditions are added to the list, but the caller gets the state of the hint.
  ReportCondition(conditions, token, args...);
  return ReportCondition(conditions, "SMALL_SEGMENTS__ERROR_RESOLVING_HINT");
}

unsigned long long GreatestCommonDivisor(unsigned long long a, unsigned long long b) {
  // Euclid's method: 48 and 32 become 32 and 16, then 16 and 0, which gives 16. A zero b returns a
  // unchanged.
  while (b != 0) {
    const unsigned long long rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

}  // namespace

// Returns false for a zero input or a product that does not fit, and then leaves result untouched.
// Example: 48 and 32 share 16, so 48 is reduced to 3 and the result is 96.
bool SequenceParser::LeastCommonMultiple(unsigned long long a, unsigned long long b,
                                         unsigned long long& result) {
  if (a == 0 || b == 0) return false;
  // Divided before multiplying, and the product checked: lengths come from client texts.
  const unsigned long long reduced = a / GreatestCommonDivisor(a, b);
  if (reduced > std::numeric_limits<unsigned long long>::max() / b) return false;
  result = reduced * b;
  return true;
}

double SequenceParser::LeastCommonMultipleReal(double a, double b) {
  a = std::fabs(a);
  b = std::fabs(b);
  if (a == 0.0 || b == 0.0) return 0.0;
  // Each remainder is smaller than the divisor before it, so the loop ends, at the latest
  // when the remainder runs out of precision.
  double divisor = a;
  for (double rest = b; rest != 0.0;) {
    const double next = std::fmod(divisor, rest);
    divisor = rest;
    rest = next;
  }
  return a / divisor * b;
}

// Moves the collected hints to the caller's list and returns 2 if there were any, so a pending
// hint counts as an error. With small segments off the hints stay where they are and 0 is
// returned.
ExState SequenceParser::PublishHints(ConditionList& conditions) {
  if (!smallSegments_ || hints_->length() == 0) return 0;
  for (unsigned long i = 0; i < hints_->length(); ++i) {
    Condition condition = (*hints_)[i];
    const Dstring& text = condition.message;
    Dstring published;
    bool replaced = false;
    for (unsigned long at = 0; at < text.length(); ++at) {
      // In each message the first "<@>" becomes the current block number, such as "<5>"; later
      // ones are copied as they stand.
      if (!replaced && text[at] == '<' && text[at + 1] == '@' && text[at + 2] == '>') {
        Dstring number;
        number.sprintf("<%u>", blockNumber_);
        published += number;
        // Passes two of the marker's three characters; the loop's own step passes the third.
        at += 2;
        replaced = true;
      } else {
        published += text[at];
      }
    }
    condition.message = published;
    conditions.append(condition);
  }
  // Emptied so that the next call does not publish the same hints again.
  hints_->length(0);
  return 2;
}

// A block may be expanded if an infinite loop directly holds it or if synchronisation is in use;
// otherwise it is refused.
ExState SequenceParser::CheckExpansionCondition(int loopKind, ConditionList& conditions) {
  if (loopKind == kInfiniteLoop || syncUsed_ != 0) return 0;
  return RefuseExpansion(conditions, "SMALL_SEGMENTS__EXPANSION_CONDITION_NOT_MET", blockNumber_);
}

// The expanded length must come out in whole multiplexer units: length 48 with factor 32 meets at
// 96, which is 3 units, and that count is held against the limit. A zero length or an overflow
// gets the same refusal.
ExState SequenceParser::CheckSequencerCounter(unsigned long long expandedLength,
                                              ConditionList& conditions) {
  unsigned long long multiple = 0;
  if (!LeastCommonMultiple(expandedLength, muxFactor_, multiple) ||
      multiple / muxFactor_ > kMaxSequencerCount)
    return RefuseExpansion(conditions, "SMALL_SEGMENTS__SEQUENCER_COUNTER_EXPIRED");
  return 0;
}

// Works across calls: a synchronised block leaves its segment names and length in members and sets
// afterSync, and the following block is compared with them. The caller must therefore pass the
// triples in sequence order, keep the flag between calls and mark the last triple of each block.
ExState SequenceParser::CheckAfterSyncBlock(const SegmentTriple& triple, bool& afterSync,
                                            ConditionList& conditions) {
  if (!smallSegments_ || syncUsed_ == 0) return 0;
  if (afterSyncNames_.length() <= triple.portIndex) afterSyncNames_.length(triple.portIndex + 1);
  if (afterSync) {
    const Dstring& remembered = afterSyncNames_[triple.portIndex];
    if (triple.name != remembered && remembered != kDoNotVerify)
      return RefuseExpansion(conditions,
                             "SMALL_SEGMENTS__AFTER_SYNC_BLOCK_IDENTICAL_SEGMENTS_REQUIRED",
                             blockNumber_, triple.portIndex + 1, remembered);
    if (triple.loopKind == kCountedLoop)
      return RefuseExpansion(conditions,
                             "SMALL_SEGMENTS__AFTER_SYNC_BLOCK_NO_COUNTED_LOOP_PERMITTED",
                             blockNumber_);
    if (triple.loopKind == kNoLoop)
      return RefuseExpansion(conditions, "SMALL_SEGMENTS__AFTER_SYNC_BLOCK_INFINITE_LOOP_REQUIRED",
                             blockNumber_);
    if (triple.blockLength != afterSyncLength_)
      return RefuseExpansion(conditions,
                             "SMALL_SEGMENTS__AFTER_SYNC_BLOCK_IDENTICAL_BLOCK_LENGTH_REQUIRED",
                             blockNumber_, afterSyncLength_);
    // The comparison ends with the last triple, so it covers one block after the synchronised one.
    if (triple.lastTriple) {
      afterSync = false;
      afterSyncNames_.length(0);
    }
  }
  // The same block may itself be synchronised and start a new comparison. The names may just have
  // been emptied above, so the list is grown again before it is written.
  if (IsBlockSyncCode(triple.modeCode) && triple.needsExpansion) {
    if (afterSyncNames_.length() <= triple.portIndex) afterSyncNames_.length(triple.portIndex + 1);
    afterSyncNames_[triple.portIndex] = triple.outputPort ? triple.name : Dstring(kDoNotVerify);
    afterSyncLength_ = triple.blockLength;
    if (triple.lastTriple) afterSync = true;
  }
  return 0;
}

ExState SequenceParser::ComputeUsedVectors(const R23xxInfo& module, unsigned connector,
                                           unsigned long long expanded,
                                           unsigned long long block, UsedVectors& used,
                                           ConditionList& conditions) const {
  const unsigned connectorFactor = module.GetConnectorMux(connector);
  // A ratio of 0 or an empty block would make the searches below endless.
  if (connectorFactor == 0 || muxFactor_ == 0 || block == 0)
    return RefuseExpansion(conditions, "SMALL_SEGMENTS__MULTIPLEXING_RATIO_ZERO", blockNumber_);
  // Tested by division before the product is formed, because the product itself could wrap around.
  if (block > std::numeric_limits<unsigned long long>::max() / connectorFactor)
    return RefuseExpansion(conditions, "SMALL_SEGMENTS__SEQUENCER_COUNTER_EXPIRED");
  // The vector count is kept as a fraction so that the later test for a whole number is exact.
  // Block 64, connector factor 16 and system factor 32 give 1024 / 32, or 32 vectors; an expanded
  // length of 256 gives 4 repeats.
  used.numerator = block * connectorFactor;
  used.denominator = muxFactor_;
  used.repeats = expanded / block;
  used.connectorFactor = connectorFactor;
  return 0;
}

ExState SequenceParser::CheckUsedVectors(unsigned port, unsigned modeCode, bool memorySegment,
                                         const UsedVectors& used, R23xxInfo& module,
                                         unsigned connector, ConditionList& conditions) const {
  // Segments outside memory have no vectors to check, and a zero factor or denominator would break
  // the divisions below.
  const unsigned long long factor = used.connectorFactor;
  if (!memorySegment || factor == 0 || used.denominator == 0) return 0;
  const double vectors = static_cast<double>(used.numerator) / used.denominator;
  if (used.numerator % used.denominator != 0) {
    // V ÷ ratio = V × system ÷ connector is whole for the multiples of this step.
    const unsigned long long step = factor / GreatestCommonDivisor(factor, used.denominator);
    const unsigned long long rounded = (used.numerator + used.denominator - 1) / used.denominator;
    const unsigned long long whole = (rounded + step - 1) / step * step;
    const double original = static_cast<double>(whole) * used.denominator / factor;
    return RefuseExpansion(conditions, "SMALL_SEGMENTS__USED_VECTORS_NOT_INTEGER", blockNumber_,
                           port, vectors, original);
  }
  if (syncUsed_ != 0 && IsBlockSyncCode(modeCode) && vectors < kSyncMinimumVectors) {
    // The smallest block that reaches the minimum, rounded up: with system factor 64 and connector
    // factor 16 it is 100.
    const unsigned long long minimum = (kSyncMinimumVectors * used.denominator + factor - 1) / factor;
    return RefuseExpansion(conditions, "SMALL_SEGMENTS__ON_SYNC_BLOCK_MINIMUM_VECTORS_REQUIRED",
                           blockNumber_, port, vectors, static_cast<unsigned long>(minimum));
  }
  // Reached only when no rule refused the segment, so the vector division leaves no remainder
  // here.
  module.MarkSmallSegment(connector, kFillSmallSegment, 1,
                          static_cast<unsigned long>(used.numerator / used.denominator),
                          static_cast<unsigned long>(used.repeats));
  return 0;
}
