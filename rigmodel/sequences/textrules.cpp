// textrules.cpp - the sequence text's frame, segments per block, labels, SEQ items and loops
#include <cctype>
#include <cmath>

#include "basetypes/conditionlist.h"
#include "parser/parserexpression.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/kessschemegeneral.h"
#include "compilerun.h"

namespace {

constexpr unsigned kMaxSegments = 480;
constexpr unsigned kFrameElements = 3;
// Elements of a BLOCK before its segment triples.
constexpr unsigned kBlockHeadV1 = 3;
constexpr unsigned kBlockHead = 6;
constexpr unsigned kOptionsElement = 5;

unsigned DataPortCount() {
  KessSchemeGeneral* scheme = KessAdmTransActionHdlg::GetSchemeHandler();
  return scheme != nullptr ? scheme->GetPortCount(0) : 0;
}

bool IsVxiCode(const Dstring& code) {
  return code == "00" || code == "01" || code == "10" || code == "11";
}

void RemoveName(DstringList& names, const Dstring& name) {
  for (unsigned long i = names.length(); i-- > 0;)
    if (names[i] == name) names.remove(i);
}

}  // namespace

bool SeqIsWord(const LispListElement& element, const char* word) {
  Dstring text;
  return SeqText(element, text) && text == word;
}

bool SeqText(const LispListElement& element, Dstring& text) {
  return element.isAtom() && element.getDI().GetValue(text) == 0;
}

bool SeqNumber(const LispListElement& element, double& number) {
  if (!element.isAtom()) return false;
  const DataItem& atom = element.getDI();
  switch (atom.ValueType()) {
    case DIintT: number = static_cast<double>(atom.i()); return true;
    case DIuintT: number = static_cast<double>(atom.u()); return true;
    case DIfloatT: number = atom.f(); return true;
    case DIdoubleT: number = atom.d(); return true;
    default: return false;
  }
}

Dstring SeqKeyword(const LispList& list) {
  Dstring word;
  if (list.length() > 0) SeqText(list[0], word);
  return word;
}

ExState SequenceParser::ParseSequenceIfEmpty(ConditionList& conditions) {
  if (parsedSequence_->length() != 0) return 0;
  ParserExpression reader(sequenceText_, conditions);
  if (reader.Parse(*parsedSequence_) == 0) return 0;
  parsedSequence_->clear();
  return 2;
}

ExState SequenceParser::ParseEventsIfEmpty(ConditionList& conditions) {
  if (parsedEvents_->length() != 0) return 0;
  ParserExpression reader(eventsText_, conditions);
  if (reader.Parse(*parsedEvents_) == 0) return 0;
  parsedEvents_->clear();
  return 2;
}

ExState SequenceParser::CheckSequenceText(const Dstring& text, ConditionList& conditions) {
  syncUsed_ = 0;
  ParserExpression reader(text, conditions);
  if (reader.Parse(*parsedSequence_) != 0) {
    parsedSequence_->clear();
    return 2;
  }
  blockNumber_ = 0;
  const LispList& frame = *parsedSequence_;
  if (frame.length() != kFrameElements || !frame[0].isAtom() || !frame[1].isAtom() ||
      !frame[2].isList())
    return ReportCondition(conditions, "SEQ_SYNTAX_ERROR", blockNumber_);
  double version = 0;
  const bool real = SeqVersion(frame[0], version);
  const float single = static_cast<float>(version);
  if (!real || (single != 1.0f && single != 2.0f && single != 3.0f))
    return ReportCondition(conditions, "SEQ_VERSION_ERROR", version);
  version_ = single;
  const ExState segments = CheckBlockSegments(single, *frame[2].getList(), conditions);
  if (segments >= 2) return segments;
  const unsigned long used = static_cast<unsigned long>(DataPortCount()) * blockNumber_;
  if (used > kMaxSegments)
    return ReportCondition(conditions, "SEQ_TOO_MANY_SEGMENTS_USED", used, kMaxSegments);
  return segments;
}

ExState SequenceParser::CheckBlockSegments(float version, const LispList& list,
                                           ConditionList& conditions) {
  if (!(SeqKeyword(list) == "BLOCK")) {
    for (unsigned long i = 0; i < list.length(); ++i) {
      if (!list[i].isList()) continue;
      const ExState state = CheckBlockSegments(version, *list[i].getList(), conditions);
      if (state != 0) return state;
    }
    return 0;
  }
  ++blockNumber_;
  const unsigned ports = DataPortCount();
  const unsigned head = version == 1.0f ? kBlockHeadV1 : kBlockHead;
  if (list.length() != head + 3 * ports) {
    const unsigned long found = list.length() > head ? (list.length() - head) / 3 : 0;
    return ReportCondition(conditions, "SEQ_SEGMENTS_PORTS", blockNumber_, ports, found);
  }
  if (version == 3.0f && list.length() > kOptionsElement && list[kOptionsElement].isAtom()) {
    long tag = 0;
    const DataItem& options = list[kOptionsElement].getDI();
    if (options.GetTag(tag) == 0 && tag == 1 && SeqIsWord(list[kOptionsElement], "SYNC")) {
      if (syncAvailable_ == 0) return ReportCondition(conditions, "SEQ_SYNC_NOT_AVAILABLE",
                                                      blockNumber_);
      syncUsed_ = 1;
    }
  }
  return 0;
}

void SequenceParser::BeginWalk(float version) {
  version_ = version;
  labels_.length(0);
  blockNumber_ = 0;
  syncUnits_ = 0;
  level1Loops_ = 0;
  countedLoops_ = 0;
  hints_->length(0);
}

ExState SequenceParser::WalkSequence(WalkState& walk, ConditionList& conditions) {
  if (ParseSequenceIfEmpty(conditions) >= 2) return 2;
  const LispList& frame = *parsedSequence_;
  if (frame.length() != kFrameElements || !frame[1].isAtom() || !frame[2].isList())
    return ReportCondition(conditions, "SEQ_SYNTAX_ERROR", 0u);
  double version = 0;
  SeqNumber(frame[0], version);
  BeginWalk(static_cast<float>(version));
  Dstring name;
  const DataItem& atom = frame[1].getDI();
  if (atom.ValueType() != DInullT && atom.GetValue(name) != 0)
    return ReportCondition(conditions, "SEQ_LABEL", blockNumber_);
  const ExState checked = CheckLabel(name, conditions);
  if (checked >= 2) return checked;
  walk.label = name;
  walk.enclosingLevel = loopLevel_;
  return CheckItemList(*frame[2].getList(), walk, conditions);
}

ExState SequenceParser::CheckLabel(const Dstring& label, ConditionList& conditions) {
  if (version_ == 1.0f || label.length() == 0) return 0;
  for (unsigned long i = 0; i < label.length(); ++i) {
    const unsigned char c = static_cast<unsigned char>(label[i]);
    if (!(std::isalpha(c) || c == '_' || (i > 0 && std::isdigit(c))))
      return ReportCondition(conditions, "SEQ_LABEL_CHARACTERS", blockNumber_, label);
  }
  if (label == "END") return ReportCondition(conditions, "SEQ_RESERVED_LABEL", blockNumber_, label);
  if (HasLabel(labels_, label))
    return ReportCondition(conditions, "SEQ_DUPLICATE_LABEL", blockNumber_, label);
  labels_.append(label);
  return 0;
}

ExState SequenceParser::CheckItemList(const LispList& list, WalkState& walk,
                                      ConditionList& conditions) {
  const Dstring word = SeqKeyword(list);
  if (word == "BLOCK") {
    if (walk.block) return walk.block(list, walk, conditions);
    ++blockNumber_;
    return 0;
  }
  if (word == "SEQ") return CheckSeqItem(list, walk, conditions);
  if (word.length() == 5 && word.Left(4) == "LOOP" && word[4] >= '1' && word[4] <= '5')
    return CheckLoop(list, walk, conditions);
  if (word.length() == 0) return ReportCondition(conditions, "SEQ_SYNTAX_ERROR", blockNumber_);
  return ReportCondition(conditions, "SEQ_UNEXPECTED_TOKEN", blockNumber_, word);
}

ExState SequenceParser::CheckSeqItem(const LispList& list, WalkState& walk,
                                     ConditionList& conditions) {
  if (list.length() % 2 != 0 || list.length() < 2 || !list[1].isList())
    return ReportCondition(conditions, "SEQ_SYNTAX_ERROR", blockNumber_);
  if (smallSegments_) {
    if (walk.loopKind != kNoLoop) {
      ReportCondition(*hints_, "SMALL_SEGMENTS__NO_EXPANSION_ON_LOOPS_EXCEEDING_ONE_BLOCK");
      ReportCondition(*hints_, "SMALL_SEGMENTS__ERROR_RESOLVING_HINT");
    }
    if (walk.afterSync) {
      ReportCondition(conditions,
                      "SMALL_SEGMENTS__AFTER_SYNC_BLOCK_INFINITE_LOOP_OVER_ONE_BLOCK_REQUIRED",
                      blockNumber_ - 1);
      return ReportCondition(conditions, "SMALL_SEGMENTS__ERROR_RESOLVING_HINT");
    }
  }
  const bool firstBlock = walk.firstBlock;
  const Dstring outerLabel = walk.label;
  for (unsigned long i = 1; i < list.length(); i += 2) {
    Dstring label;
    if (i == 1) {
      label = outerLabel;
    } else {
      if (!list[i - 1].isAtom() || !list[i].isList())
        return ReportCondition(conditions, "SEQ_SYNTAX_ERROR", blockNumber_);
      const DataItem& atom = list[i - 1].getDI();
      if (atom.ValueType() != DInullT && atom.GetValue(label) != 0)
        return ReportCondition(conditions, "SEQ_LABEL", blockNumber_);
      const ExState checked = CheckLabel(label, conditions);
      if (checked >= 2) return checked;
    }
    if (label.length() != 0) {
      walk.defined.append(label);
      RemoveName(walk.referenced, label);
    }
    walk.label = label;
    walk.firstBlock = i == 1 && firstBlock;
    const ExState state = CheckItemList(*list[i].getList(), walk, conditions);
    if (state >= 2) return state;
  }
  walk.firstBlock = firstBlock;
  walk.label = outerLabel;
  return 0;
}

ExState SequenceParser::CheckLoop(const LispList& list, WalkState& walk,
                                  ConditionList& conditions) {
  const unsigned level = static_cast<unsigned>(SeqKeyword(list)[4] - '0');
  if (level > walk.enclosingLevel)
    return ReportCondition(conditions, "SEQ_LOOP_NESTING", blockNumber_, level);
  const unsigned long elements = version_ == 1.0f ? 4 : 5;
  if (list.length() != elements || !list[elements - 1].isList())
    return ReportCondition(conditions, "SEQ_SYNTAX_ERROR", blockNumber_);
  double trigger = -1;
  if (!SeqNumber(list[1], trigger) || (trigger != 0 && trigger != 1))
    return ReportCondition(conditions, "SEQ_TRIGGER", blockNumber_);
  if (loopLevel_ == 5 && level == 1 && trigger == 1)
    return ReportCondition(conditions, "SEQ_TRIGGER_LOOP_1", blockNumber_);

  const bool infinite = list[2].isList() || SeqIsWord(list[2], "INF");
  double count = 0;
  if (!infinite) {
    SeqNumber(list[2], count);
    if (count != std::floor(count) || count < 1 || count > kMaxLoopCount)
      return ReportCondition(conditions, "SEQ_LOOP_ITERATIONS", blockNumber_,
                             static_cast<long>(count), 1, kMaxLoopCount);
    if (level == loopLevel_)
      return ReportCondition(conditions, "SEQ_LOOP_LEVEL_NOT_INF", blockNumber_, level);
  } else if (level != loopLevel_) {
    return ReportCondition(conditions, "SEQ_LOOP_LEVEL_INF", blockNumber_, level, loopLevel_);
  }

  Dstring code("00");
  if (version_ != 1.0f) {
    if (!SeqText(list[3], code) || !IsVxiCode(code))
      return ReportCondition(conditions, "SEQ_VXI_TRIGGERS", blockNumber_);
    if (loopLevel_ == 5 && level == 1 && count > 1 && !(code == "00"))
      return ReportCondition(conditions, "SEQ_VXI_TRIGGER_LOOP_1", blockNumber_);
  }

  WalkState body = walk;
  body.loopCounts[level - 1] = infinite ? kInfiniteCount : static_cast<unsigned>(count);
  body.loopTriggers[level - 1] = trigger == 1;
  body.loopVxi[level - 1][0] = code[1] == '1';
  body.loopVxi[level - 1][1] = code[0] == '1';
  if (level == 1 && count != 1 && !infinite) body.firstBlock = true;
  if (smallSegments_ && walk.loopKind != kNoLoop) {
    ReportCondition(*hints_, "SMALL_SEGMENTS__NO_EXPANSION_ON_NESTED_LOOPS");
    ReportCondition(*hints_, "SMALL_SEGMENTS__ERROR_RESOLVING_HINT");
  }
  body.loopKind = infinite ? kInfiniteLoop : kCountedLoop;
  body.insideInfinite = walk.insideInfinite || infinite;
  body.enclosingLevel = level - 1;
  body.referenced.length(0);
  const ExState state = CheckItemList(*list[elements - 1].getList(), body, conditions);
  if (state >= 2) return state;

  walk.afterSync = body.afterSync;
  for (unsigned long i = 0; i < body.referenced.length(); ++i)
    if (!HasLabel(walk.referenced, body.referenced[i])) walk.referenced.append(body.referenced[i]);
  const ExState closed = EndLoopPass(level, body.loopCounts[level - 1], conditions);
  if (closed >= 2) return closed;
  walk.lastLevel = level;
  if (level == 1) ++level1Loops_;
  else if (!infinite && level <= 4) ++countedLoops_;
  if (walk.enclosingLevel == loopLevel_) hints_->length(0);
  return state;
}

ExState SequenceParser::CollectSyncSegments(const LispList& item, DstringList& names,
                                            unsigned& blockLength) {
  const Dstring word = SeqKeyword(item);
  if (word == "BLOCK") {
    if (version_ != 3.0f || item.length() <= kOptionsElement ||
        !SeqIsWord(item[kOptionsElement], "SYNC"))
      return 0;
    for (unsigned long e = kBlockHead; e < item.length(); e += 3) {
      Dstring name;
      SeqText(item[e], name);
      names.append(name);
    }
    double length = 0;
    SeqNumber(item[2], length);
    blockLength = static_cast<unsigned>(length);
    return 0;
  }
  if (word == "SEQ") {
    for (unsigned long i = 1; i < item.length(); i += 2) {
      if (!item[i].isList()) return 2;
      const ExState state = CollectSyncSegments(*item[i].getList(), names, blockLength);
      if (state != 0) return state;
    }
    return 0;
  }
  if (word.length() == 5 && word.Left(4) == "LOOP") {
    const unsigned long body = version_ == 1.0f ? 3 : 4;
    if (body >= item.length() || !item[body].isList()) return 2;
    return CollectSyncSegments(*item[body].getList(), names, blockLength);
  }
  return 2;
}
