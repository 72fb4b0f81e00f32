// blockparse.cpp - one BLOCK of the compile: head, options, segment entries and registration
#include "basetypes/conditionlist.h"
#include "compilerun.h"
#include "hwengine/exportednames.h"
#include "kessport.h"
#include "parser/lisplist.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "basetypes/dataparcel.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr unsigned long kHeadV1 = 3;
constexpr unsigned long kHead = 6;
constexpr int kFastBitSync = 4;
constexpr int kLastDeferredEvent = 5;

bool IsCode(const Dstring& code) {
  return code == "00" || code == "01" || code == "10" || code == "11";
}

// A loop count that lets a SYNC block stand: no loop, endless or once.
bool RepeatsNot(unsigned count) { return count == 0 || count == kInfiniteCount || count == 1; }

bool OneOf(const Dstring& word, std::initializer_list<const char*> words) {
  for (const char* candidate : words)
    if (word == candidate) return true;
  return false;
}

// Whether a state keyword fits the port type and the analyzers' receive mode.
bool KeywordAccepted(const Dstring& portType, const Dstring& receiveMode, const Dstring& word) {
  if (!(portType == kAnalyzerPortType)) return OneOf(word, {"PAUSE0", "PAUSE1"});
  if (receiveMode == paramKessRecModeWave) return true;
  if (receiveMode == paramKessRecModeEco) return OneOf(word, {"EXPECTED0", "EXPECTED1", "PAUSE"});
  if (receiveMode == paramKessRecModeEcap || receiveMode == paramKessRecModeCcap)
    return OneOf(word, {"EXPECTED0", "EXPECTED1", "DONTCARE", "PAUSE"});
  if (receiveMode == paramKessRecModeCapt) return OneOf(word, {"ACQUIRE", "PAUSE"});
  return false;
}

}  // namespace

ExState SequenceParser::ParseBlock(CompileRun& run, const LispList& list, WalkState& walk,
                                   ConditionList& conditions) {
  const unsigned b = ++blockNumber_;
  if (walk.label.length() != 0 && !HasLabel(walk.defined, walk.label))
    walk.defined.append(walk.label);
  const bool v1 = version_ == 1.0f;
  const unsigned long head = v1 ? kHeadV1 : kHead;
  if (list.length() < head || (list.length() - head) % 3 != 0)
    return ReportCondition(conditions, "SEQ_SYNTAX_ERROR", b);
  const unsigned loop1 = walk.loopCounts[0];
  const bool repeatingLoop1 = loop1 > 1 && loop1 != kInfiniteCount;
  long trigger = -1;
  if (!SeqWhole(list[1], trigger) || (trigger != 0 && trigger != 1))
    return ReportCondition(conditions, "SEQ_TRIGGER", b);
  if (loopLevel_ == 5 && repeatingLoop1 && trigger == 1)
    return ReportCondition(conditions, "SEQ_TRIGGER_LOOP_1", b);
  long length = 0;
  if (!SeqWhole(list[2], length) || length < 1) return ReportCondition(conditions,
                                                                       "SEQ_LOOP_VECTORS", b);
  const unsigned factor = muxFactor_ == 0 ? 1 : muxFactor_;
  if (static_cast<unsigned long>(length) % factor != 0 && !smallSegments_)
    return ReportCondition(conditions, "SEQ_VECTORS_MUX", b, length, factor);

  BlockRuleInput rule;
  rule.label = walk.label;
  rule.trigger = trigger == 1;
  rule.firstBlock = walk.firstBlock;
  rule.length = static_cast<unsigned>(length) / factor;
  for (int level = 0; level < kLoopLevels; ++level) {
    rule.loopCounts[level] = walk.loopCounts[level];
    rule.loopTriggers[level] = walk.loopTriggers[level];
    rule.loopVxi[level][0] = walk.loopVxi[level][0];
    rule.loopVxi[level][1] = walk.loopVxi[level][1];
  }
  std::vector<const React*> reactions;
  if (v1) {
    rule.measurementStart = run.firstBlock;
  } else {
    long start = -1;
    if (!SeqWhole(list[3], start) || (start != 0 && start != 1))
      return ReportCondition(conditions, "SEQ_WAVE_TRIGGER", b);
    rule.measurementStart = start == 1;
    Dstring code;
    if (!SeqText(list[4], code) || !IsCode(code)) return ReportCondition(conditions,
                                                                         "SEQ_VXI_TRIGGERS", b);
    if (loopLevel_ == 5 && repeatingLoop1 && !(code == "00"))
      return ReportCondition(conditions, "SEQ_VXI_TRIGGER_LOOP_1", b);
    rule.vxi[0] = code[1] == '1';
    rule.vxi[1] = code[0] == '1';
    const LispListElement& options = list[5];
    if (version_ == 3.0f && options.isAtom() && !SeqQuoted(options) && SeqIsWord(options, "SYNC")) {
      if (syncAvailable_ == 0) return ReportCondition(conditions, "SEQ_SYNC_NOT_AVAILABLE", b);
      if (static_cast<int>(settings_.modeCode) == kFastBitSync) {
        if (!RepeatsNot(loop1))
          return ReportCondition(conditions, "SEQ_FAST_BITSYNC_COUNTED_LOOP_WITHIN_LOOP1", b);
      } else {
        for (unsigned level = 1; level < loopLevel_; ++level)
          if (!RepeatsNot(walk.loopCounts[level - 1]))
            return ReportCondition(conditions, "SEQ_SYNC_COUNTED_LOOP_START_OR_WITHIN_LOOP1", b);
      }
      rule.modeCode = settings_.modeCode;
    } else {
      if (!options.isList()) return ReportCondition(conditions, "SEQ_REACT_EXPRESSIONS", b);
      run.reading.blockCounter = static_cast<int>(b);
      if (ReadReactions(options, run.reading, reactions, run.reactions, conditions) >= 2) return 2;
      for (const React* react : reactions) {
        if (loop1 != 0 && react->event->number <= kLastDeferredEvent)
          return ReportCondition(conditions, "SEQ_DEFERRED_LOOP1_CONFLICT", b);
        if (react->label.length() == 0) continue;
        run.branches = true;
        if (!HasLabel(walk.defined, react->label) && !HasLabel(walk.referenced, react->label))
          walk.referenced.append(react->label);
      }
    }
  }
  if (rule.measurementStart) {
    ++run.measurementStarts;
    if (receiveMode_ == paramKessRecModeWave && !walk.insideInfinite)
      return ReportCondition(conditions, "SEQ_WAVE_NO_INF_LOOP", b);
  }
  std::vector<PortEntry> ports;
  SmallSegmentBlock small;
  small.length = static_cast<unsigned long long>(length);
  small.expand = smallSegments_ && small.length % factor != 0;
  const ExState entries = CheckSegmentEntries(run, list, head, b, rule.modeCode, small, ports,
                                              conditions);
  if (entries >= 2) return entries;
  small.expanded = small.length;
  if (small.expand && CheckSmallSegmentBlock(walk, rule.modeCode, small, conditions) >= 2) return 2;
  rule.length = static_cast<unsigned>(small.expanded / factor);
  if (CheckEntriesAfterExpansion(ports, walk, rule.modeCode, small, b, conditions) >= 2) return 2;

  rule.reactions = reactions;
  rule.events = &run.lines;
  rule.cache = &run.cache;
  if (HandOverBlock(ports, rule.length, b, rule.modeCode, small, rule, conditions) >= 2) return 2;
  CloseBlockOnModules();
  const ExState registered = ApplyBlockRule(rule, conditions);
  if (registered >= 2) return registered;
  run.firstBlock = false;
  // Inside a repeating LOOP1 only the block that starts its body reacts to events.
  RecordBlockLabelOnModules(walk.label,
                            repeatingLoop1 && !walk.firstBlock ? 0 : (centralClock_ != 0 ? 1 : 0));
  for (int level = 1; level < kLoopLevels; ++level) {
    walk.loopCounts[level] = 0;
    walk.loopTriggers[level] = 0;
  }
  walk.loopTriggers[0] = 0;
  return registered;
}

ExState SequenceParser::CheckSegmentEntries(CompileRun& run, const LispList& list,
                                            unsigned long head, unsigned b, unsigned modeCode,
                                            SmallSegmentBlock& small,
                                            std::vector<PortEntry>& entries,
                                            ConditionList& conditions) {
  KessSchemeGeneral* scheme = GetSchemeHandler();
  const unsigned ports = scheme != nullptr ? scheme->GetPortCount(0) : 0;
  const unsigned long found = (list.length() - head) / 3;
  if (found != ports) return ReportCondition(conditions, "SEQ_SEGMENTS_PORTS", b, ports, found);
  const Dstring setting = GetSettingName();
  for (unsigned p = 1; p <= ports; ++p) {
    const unsigned long at = head + 3 * (p - 1);
    const LispListElement& segment = list[at];
    if (segment.isList()) return ReportCondition(conditions, "SEQ_SYNTAX_ERROR", b);
    Dstring name;
    if (segment.getDI().ValueType() != DIstringT || !SeqText(segment, name))
      return ReportCondition(conditions, "SEQ_SEGMENT", b);
    const bool quoted = SeqQuoted(segment);
    STSegment* opened = nullptr;
    if (quoted) {
      if (run.database == nullptr || run.database->LookForObject(name, setting, opened) == 0)
        return ReportCondition(conditions, "SEQ_SEGMENT_DOES_NOT_EXIST", b, name, setting);
      run.opened.push_back(opened);
      NoteSmallSegment(run.ports[p - 1], *opened, modeCode, small);
    }
    long fill = -1;
    if (list[at + 1].isList()) return ReportCondition(conditions, "SEQ_SYNTAX_ERROR", b);
    if (!SeqWhole(list[at + 1], fill)) return ReportCondition(conditions, "SEQ_SEGMENT", b);
    if (fill < 0 || fill > 2) return ReportCondition(conditions, "SEQ_INVALID_FILL_MODE", b, fill);
    const Dstring& type = scheme->PortAt(0, p)->GetType();
    if (!quoted && !KeywordAccepted(type, receiveMode_, name))
      return ReportCondition(conditions, "SEQ_KEYWORD_NOT_KNOWN_OR_NOT_AVAILABLE", b, name);
    if (quoted && type == kAnalyzerPortType && receiveMode_ == paramKessRecModeCapt)
      return ReportCondition(conditions, "SEQ_SEGMENT_IN_ACQUISITION", b, name);
    const PortInfo& record = run.ports[p - 1];
    if (quoted && opened->GetSemantic() == 1 && fill == 0 &&
        record.TotalWidth() > opened->GetWidth())
      return ReportCondition(conditions, "SEQ_SEGMENT_TOO_NARROW", b, name, setting,
                             record.TotalWidth(), opened->GetWidth());
    if (quoted && SegGetType(opened) == SegTypeSfi5 &&
        CheckSfi5Terminals(record, name, p, b, conditions) >= 2)
      return 2;
    long attach = -1;
    if (list[at + 2].isList()) return ReportCondition(conditions, "SEQ_SYNTAX_ERROR", b);
    if (!SeqWhole(list[at + 2], attach)) return ReportCondition(conditions, "SEQ_SEGMENT", b);
    if (attach != 0) return ReportCondition(conditions, "SEQ_INVALID_ATTACH_MODE", b, attach);
    PortEntry entry;
    entry.port = &record;
    entry.segment = opened;
    (quoted ? entry.name : entry.keyword) = name;
    entry.fill = static_cast<int>(fill);
    entry.attach = static_cast<int>(attach);
    entries.push_back(std::move(entry));
  }
  return 0;
}

ExState SequenceParser::CheckRotatingLength(const PortInfo& port, const STSegment& segment,
                                            const Dstring& name, unsigned b,
                                            unsigned long length, bool expand,
                                            ConditionList& conditions) {
  const unsigned factor = muxFactor_ == 0 ? 1 : muxFactor_;
  const unsigned long words = length / factor;
  const unsigned long segmentLength = segment.GetLength();
  if (expand) {
    if (segmentLength >= length) return 0;
    return ReportCondition(conditions, "SEQ_SEGMENT_TOO_SHORT", b, name, GetSettingName(),
                           segmentLength, length);
  }
  for (unsigned t = 0; t < port.ConnectedCount(); ++t) {
    if (!port.IsConnected(t)) continue;
    int group = 0, module = 0, connector = 0;
    port.GetPinNumbers(t, group, module, connector);
    const R23xxInfo* info = ModuleInfoAt(group, module);
    unsigned mux = info != nullptr ? info->GetConnectorMux(static_cast<unsigned>(connector) - 1) : 0;
    // A connector whose factor is not known plays one vector per word.
    if (mux == 0) mux = 1;
    if (segmentLength / mux < words)
      return ReportCondition(conditions, "SEQ_SEGMENT_TOO_SHORT", b, name, GetSettingName(),
                             segmentLength, mux * words);
  }
  return 0;
}

ExState SequenceParser::CheckSfi5Terminals(const PortInfo& port, const Dstring& name,
                                           unsigned portNumber, unsigned b,
                                           ConditionList& conditions) {
  for (unsigned t = 0; t < port.ConnectedCount(); ++t) {
    if (!port.IsConnected(t)) continue;
    int group = 0, module = 0, connector = 0;
    port.GetPinNumbers(t, group, module, connector);
    const R23xxInfo* info = ModuleInfoAt(group, module);
    if (info == nullptr || connector < 1 || !info->SupportsSfi5(static_cast<unsigned>(connector) - 1))
      return ReportCondition(conditions, "SEQ_SFI5_SEGMENT_NOT_POSSIBLE_ON_TERMINAL", b, name,
                             portNumber, static_cast<unsigned>(connector));
  }
  return 0;
}
