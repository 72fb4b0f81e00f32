// sequencewriter.cpp - the sequence model written as sequence text: blocks, sequences and loops
#include <charconv>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "panelcore/scpiquote.h"
#include "sequences/csequence.h"

namespace {

// Turns the sequence model into one nested text by recursion over ranges of block numbers.
// asExpression opens the text and passes the whole range to AppendBlockExpression, which chooses a
// single block, a SEQ list or a LOOP. A loop passes its own range back with a lower level limit,
// so the recursion ends. Text is appended in place; a nonzero result means loops that do not nest,
// and the caller's string then holds an incomplete expression.
void AppendSequenceNumber(Dstring& text, unsigned long number) {
  // std::to_chars writes no terminator, so one byte is held back for it; a 64-bit number needs at
  // most 20 digits.
  char digits[24];
  *std::to_chars(digits, digits + sizeof(digits) - 1, number).ptr = '\0';
  text += digits;
}

int ReportImpossibleNesting(ConditionList& conditions, unsigned long block, unsigned long level) {
  (void)ReportCondition(conditions, "GUI_SEQUENCE_IMPOSSIBLE_NESTING_LOOPS", block, level);
  return 1;
}

}  // namespace

int CSequence::asExpression(Dstring& text, ConditionList& conditions) const {
  if (GetNumBlocks() == 0) {
    text = "(3.0,,)";
    return 0;
  }
  text = "(3.0,";
  // About what a block of pseudo segments takes, so that the text grows only now and then.
  text.prealloc(GetNumBlocks() * (48 + 12 * mNumPorts));
  // A block's label is written ahead of it by the enclosing level: block 1's here, later ones in
  // the SEQ list.
  text += ScpiQuoted(GetBlock(1)->mLabel);
  text += ',';
  const int result = AppendBlockExpression(text, 1, GetNumBlocks(), _numLoopLevels, conditions);
  text += ')';
  return result;
}

int CSequence::AppendBlockExpression(Dstring& text, unsigned long first, unsigned long last, unsigned long levels,
                                     ConditionList& conditions) const {
  if (levels != 0 && IsBlockInLoop(first, levels) != 0) {
    const unsigned long level = GetHighestLoopLevel(first, levels);
    const CLoop* loop = FindLoop(first, level);
    // A loop that ends before the range does has to become one item of a SEQ list. With blocks 1
    // to 3 and a loop over 1 to 2, the list holds that loop and then block 3.
    if (loop->End() < last) return AppendSequentialBlockExpression(text, first, last, levels, conditions);
    if (int result = AppendLoopBlockExpression(text, first, last, level, conditions)) return result;
    // The inner call looks only at lower levels, so a higher loop starting inside this one has to
    // be caught here.
    for (unsigned long b = first + 1; b < first + loop->mLength; ++b) {
      if (GetHighestLoopLevel(b, levels) != level) return ReportImpossibleNesting(conditions, b, level);
    }
    return 0;
  }
  if (first == last) return AppendSimpleBlockExpression(text, first, conditions);
  return AppendSequentialBlockExpression(text, first, last, levels, conditions);
}

int CSequence::AppendSimpleBlockExpression(Dstring& text, unsigned long b, ConditionList&) const {
  const CSequenceBlock& block = *GetBlock(b);
  text += "(BLOCK,";
  AppendSequenceNumber(text, block.mTrigger);
  text += ',';
  AppendSequenceNumber(text, block.mLength);
  text += ',';
  AppendSequenceNumber(text, block.mMeasStart);
  text += ',';
  text += ScpiQuoted(block.mVxi);
  text += ',';
  // A block with sync writes SYNC in place of the branch list, so branches it may still hold do
  // not appear in the text.
  if (block.mSync != 0) {
    text += "SYNC";
  } else {
    text += '(';
    for (std::size_t i = 0; i < block.mBranches.entries(); ++i) {
      const CReact& branch = *block.Branch(i);
      if (i != 0) text += ',';
      text += '(';
      text += ScpiQuoted(branch.mIf);
      text += ',';
      text += ScpiQuoted(branch.mGoto);
      text += ',';
      AppendSequenceNumber(text, branch.mTrigger);
      text += ',';
      text += ScpiQuoted(branch.mVxi);
      text += ')';
    }
    text += ')';
  }
  for (unsigned long p = 1; p <= mNumPorts && p <= block.NumPorts(); ++p) {
    text += ',';
    const DataItem& segment = block.mSegments[p - 1];
    // Quotes are for named segments holding text; pseudo words such as PAUSE0 go out bare.
    if (block.Type(p) == SeqSegNamed && segment.ValueType() == DIstringT)
      text += ScpiQuoted(segment.s());
    else
      text += segment.s();
    text += ",0,0";
  }
  text += ')';
  return 0;
}

int CSequence::AppendSequentialBlockExpression(Dstring& text, unsigned long first, unsigned long last,
                                               unsigned long levels, ConditionList& conditions) const {
  text += "(SEQ,";
  int result = 0;
  for (unsigned long b = first; b <= last && result == 0;) {
    if (b != first) {
      text += ',';
      text += ScpiQuoted(GetBlock(b)->mLabel);
      text += ',';
    }
    if (IsBlockInLoop(b, levels) == 0) {
      result = AppendSimpleBlockExpression(text, b, conditions);
      ++b;
      continue;
    }
    const unsigned long level = GetHighestLoopLevel(b, levels);
    const CLoop* loop = FindLoop(b, level);
    result = AppendLoopBlockExpression(text, b, last, level, conditions);
    for (unsigned long member = b + 1; result == 0 && member <= loop->End(); ++member) {
      if (GetHighestLoopLevel(member, levels) != level) result = ReportImpossibleNesting(conditions, member, level);
    }
    // The loop has written its members already, so the list goes on behind its end.
    b = loop->End() + 1;
  }
  text += ')';
  return result;
}

int CSequence::AppendLoopBlockExpression(Dstring& text, unsigned long b, unsigned long last, unsigned long level,
                                         ConditionList& conditions) const {
  const CLoop& loop = *FindLoop(b, level);
  text += "(LOOP";
  AppendSequenceNumber(text, level);
  text += ',';
  AppendSequenceNumber(text, loop.mTrigger);
  text += ',';
  if (loop.mIterations == 0)
    text += "INF";
  else
    AppendSequenceNumber(text, loop.mIterations);
  text += ',';
  text += ScpiQuoted(loop.mVxi);
  text += ',';
  int result = 0;
  // A loop reaching past the enclosing range overlaps another loop. With level 2 over blocks 1 to
  // 3 and level 1 over 3 to 4, the inner range ends at 3, so block 3 and level 1 are reported.
  if (loop.End() > last)
    result = ReportImpossibleNesting(conditions, last, level);
  else
    result = AppendBlockExpression(text, b, loop.End(), level - 1, conditions);
  text += ')';
  return result;
}
