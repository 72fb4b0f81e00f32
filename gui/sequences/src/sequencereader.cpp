// sequencereader.cpp - the sequence model rebuilt from a sequence text of any version up to 3
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "panelcore/fwblocker.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"
#include "sequences/csequence.h"
#include "sequencetextitems.h"

namespace {

int SequenceSyntax(ConditionList& conditions) {
  (void)ReportCondition(conditions, "GUI_SEQUENCE_SYNTAX");
  return 1;
}

// The number of ports a block of count elements holds after the skipped head; it must match
// the model's once the first block set it.
bool TakeBlockPorts(unsigned long& modelPorts, unsigned long elements, unsigned long head, unsigned long& ports) {
  ports = (elements - head) / 3;
  if (modelPorts == 0) modelPorts = ports;
  return ports == modelPorts;
}

DataItem PseudoSegmentItem(const Dstring& word) {
  DataItem item(word);
  item.SetTag(1L);
  return item;
}

}  // namespace

int CSequence::fromExpression(const Dstring& text, ConditionList& conditions) {
  FWBlocker blocker("CSequence::fromExpression", conditions);
  if (int result = blocker.Block()) return result;
  mUpdateDisabled = 1;
  Clear();
  LispList top;
  ParserExpression reader(text, conditions);
  int result = reader.Parse(top);
  if (result == 0) {
    if (top.length() < 3 || !top[0].isAtom() || top[0].getDI().ValueType() != DIfloatT) {
      result = SequenceSyntax(conditions);
    } else {
      const double version = static_cast<double>(top[0].getDI().f());
      if (version > 3.0) {
        (void)ReportCondition(conditions, "GUI_SEQUENCE_WRONG_VERSION", version);
        result = 1;
      } else if (!top[2].isList()) {
        result = SequenceSyntax(conditions);
      } else {
        result = version > 1.0 ? ReadBlockExpression2(*top[2].getList(), conditions)
                               : ReadBlockExpression(*top[2].getList(), conditions);
      }
      if (result == 0 && !top[1].isAtom()) result = SequenceSyntax(conditions);
      if (result == 0 && IsText(top[1]) && GetNumBlocks() != 0) result = SetLabel(1, top[1].getDI().s(), conditions);
    }
  }
  if (result != 0)
    Clear();
  else if (GetNumBlocks() == 0)
    result = AddBlockAfter(0, conditions);
  mUpdateDisabled = 0;
  return result;
}

int CSequence::ReadBlockExpression(const LispList& list, ConditionList& conditions) {
  return ReadBlockFamily(list, 0, conditions);
}

int CSequence::ReadBlockExpression2(const LispList& list, ConditionList& conditions) {
  return ReadBlockFamily(list, 1, conditions);
}

int CSequence::ReadSequentialBlockExpression(const LispList& list, ConditionList& conditions) {
  return ReadSequentialFamily(list, 0, conditions);
}

int CSequence::ReadSequentialBlockExpression2(const LispList& list, ConditionList& conditions) {
  return ReadSequentialFamily(list, 1, conditions);
}

int CSequence::ReadLoopBlockExpression(const LispList& list, unsigned long level, ConditionList& conditions) {
  return ReadLoopFamily(list, level, 0, conditions);
}

int CSequence::ReadLoopBlockExpression2(const LispList& list, unsigned long level, ConditionList& conditions) {
  return ReadLoopFamily(list, level, 1, conditions);
}

int CSequence::ReadBlockFamily(const LispList& list, int modern, ConditionList& conditions) {
  if (list.length() == 0 || !IsText(list[0])) return SequenceSyntax(conditions);
  const Dstring& word = list[0].getDI().s();
  if (word == "BLOCK")
    return modern != 0 ? ReadSimpleBlockExpression2(list, conditions) : ReadSimpleBlockExpression(list, conditions);
  if (word == "SEQ")
    return modern != 0 ? ReadSequentialBlockExpression2(list, conditions) : ReadSequentialBlockExpression(list, conditions);
  if (std::strncmp(word.c_str(), "LOOP", 4) == 0) {
    const unsigned long level = word.length() > 4 && word[4] >= '0' && word[4] <= '9' ? word[4] - '0' : 0;
    if (level < 1 || level > _numLoopLevels) return SequenceSyntax(conditions);
    return modern != 0 ? ReadLoopBlockExpression2(list, level, conditions)
                       : ReadLoopBlockExpression(list, level, conditions);
  }
  return modern != 0 ? SequenceSyntax(conditions) : 0;
}

int CSequence::ReadSimpleBlockExpression2(const LispList& list, ConditionList& conditions) {
  const unsigned long n = list.length();
  unsigned long ports = 0;
  if (n < 6 || !TakeBlockPorts(mNumPorts, n, 6, ports)) return SequenceSyntax(conditions);
  auto block = std::make_unique<CSequenceBlock>(ports);
  if (!IsWhole(list[1], block->mTrigger) || !IsWhole(list[2], block->mLength) || !IsWhole(list[3], block->mMeasStart) ||
      !IsText(list[4]))
    return SequenceSyntax(conditions);
  block->mVxi = list[4].getDI().s();
  if (const LispList* branches = list[5].getList()) {
    for (unsigned long i = 0; i < branches->length(); ++i) {
      const LispList* branch = (*branches)[i].getList();
      auto react = std::make_unique<CReact>();
      if (branch == nullptr || branch->length() != 4 || !IsText((*branch)[0]) || !IsText((*branch)[1]) ||
          !IsWhole((*branch)[2], react->mTrigger) || !IsText((*branch)[3]))
        return SequenceSyntax(conditions);
      react->mIf = (*branch)[0].getDI().s();
      react->mGoto = (*branch)[1].getDI().s();
      react->mVxi = (*branch)[3].getDI().s();
      block->mBranches.append(react.release());
    }
  } else if (IsText(list[5])) {
    block->mSync = 1;
  } else {
    return SequenceSyntax(conditions);
  }
  for (unsigned long port = 0; port < ports; ++port) {
    const LispListElement& element = list[6 + 3 * port];
    if (!IsText(element)) continue;
    const DataItem& value = element.getDI();
    if (SegmentTag(value) == 2) {
      block->mSegments[port] = value;
    } else if (PseudoType(value.s()) != SeqSegNamed) {
      block->mSegments[port] = PseudoSegmentItem(value.s());
    } else {
      (void)SequenceSyntax(conditions);
      break;
    }
  }
  return AddBlockAfter(GetNumBlocks(), conditions, block.release());
}

int CSequence::ReadSimpleBlockExpression(const LispList& list, ConditionList& conditions) {
  const unsigned long n = list.length();
  unsigned long ports = 0;
  if (n < 3 || !TakeBlockPorts(mNumPorts, n, 3, ports)) return SequenceSyntax(conditions);
  auto block = std::make_unique<CSequenceBlock>(ports);
  if (!IsWhole(list[1], block->mTrigger) || !IsWhole(list[2], block->mLength)) return SequenceSyntax(conditions);
  for (unsigned long port = 0; port < ports && 3 + 3 * port < n; ++port) {
    const LispListElement& element = list[3 + 3 * port];
    if (!IsText(element) || PseudoType(element.getDI().s()) == SeqSegNamed) {
      (void)SequenceSyntax(conditions);
      break;
    }
    block->mSegments[port] = PseudoSegmentItem(element.getDI().s());
  }
  return AddBlockAfter(GetNumBlocks(), conditions, block.release());
}

int CSequence::ReadSequentialFamily(const LispList& list, int modern, ConditionList& conditions) {
  for (unsigned long i = 1; i < list.length(); i += 2) {
    const LispList* member = list[i].getList();
    if (member == nullptr) return SequenceSyntax(conditions);
    const unsigned long before = GetNumBlocks();
    if (int result = ReadBlockFamily(*member, modern, conditions)) return result;
    if (i == 1) continue;
    if (!IsText(list[i - 1])) return SequenceSyntax(conditions);
    if (GetNumBlocks() > before) {
      if (int result = SetLabel(before + 1, list[i - 1].getDI().s(), conditions)) return result;
    }
  }
  return 0;
}

int CSequence::ReadLoopFamily(const LispList& list, unsigned long level, int modern,
                                       ConditionList& conditions) {
  const unsigned long elements = modern != 0 ? 5 : 4;
  if (list.length() != elements) return SequenceSyntax(conditions);
  const LispList* body = list[elements - 1].getList();
  if (body == nullptr) return SequenceSyntax(conditions);
  const unsigned long before = GetNumBlocks();
  if (int result = ReadBlockFamily(*body, modern, conditions)) return result;
  // A loop over no block cannot stand in the model.
  if (GetNumBlocks() == before) return SequenceSyntax(conditions);
  Dstring vxi("00");
  if (modern != 0) {
    if (!IsText(list[3])) return SequenceSyntax(conditions);
    vxi = list[3].getDI().s();
  }
  unsigned long count = 0;
  unsigned long trigger = 0;
  if (!IsText(list[2]) && !IsWhole(list[2], count)) return SequenceSyntax(conditions);
  if (!IsWhole(list[1], trigger)) return SequenceSyntax(conditions);
  return SetLoop(before + 1, level, conditions, GetNumBlocks() - before, count, trigger, vxi);
}
