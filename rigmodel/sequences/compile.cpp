// compile.cpp - the compile run: both texts read, blocks registered, segments passed back
#include "basetypes/conditionlist.h"
#include "compilerun.h"
#include "hwengine/exportednames.h"
#include "sessions/instrument/propertyvalues.h"
#include "parser/lisplist.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "settingsdb/kessdbinterface.h"
#include "kessport.h"

namespace {

constexpr unsigned long kEventsElements = 11;
constexpr unsigned kMaxBlocksAndLoops = 60;

// "%02d%02d%03d" back into clock group, module and connector; false for an empty pin.
bool SplitPin(const Dstring& pin, unsigned& group, unsigned& module, unsigned& connector) {
  if (pin.length() != 7) return false;
  const char* text = pin.c_str();
  auto number = [&](int from, int count) {
    unsigned value = 0;
    for (int i = from; i < from + count; ++i) value = value * 10 + static_cast<unsigned>(text[i] - '0');
    return value;
  };
  group = number(0, 2);
  module = number(2, 2);
  connector = number(4, 3);
  return true;
}

}  // namespace

bool HasLabel(const DstringList& names, const Dstring& name) {
  for (unsigned long i = 0; i < names.length(); ++i)
    if (names[i] == name) return true;
  return false;
}

bool SeqReal(const LispListElement& element, double& number) {
  if (!element.isAtom()) return false;
  const DataItem& atom = element.getDI();
  if (atom.ValueType() == DIfloatT) number = atom.f();
  else if (atom.ValueType() == DIdoubleT) number = atom.d();
  else return false;
  return true;
}

bool SeqVersion(const LispListElement& element, double& version) {
  if (SeqReal(element, version)) return true;
  SeqNumber(element, version);
  return false;
}

bool SeqWhole(const LispListElement& element, long& number) {
  if (!element.isAtom()) return false;
  const DataItem& atom = element.getDI();
  if (atom.ValueType() == DIintT) number = atom.i();
  else if (atom.ValueType() == DIuintT) number = static_cast<long>(atom.u());
  else return false;
  return true;
}

bool SeqQuoted(const LispListElement& element) {
  long tag = 0;
  return element.isAtom() && element.getDI().ValueType() == DIstringT &&
         element.getDI().GetTag(tag) == 0 && tag == 2;
}

SequenceParser::CompileRun::~CompileRun() {
  for (STSegment* segment : opened) database->PassBack(reinterpret_cast<STItem*>(segment));
}

ExState SequenceParser::CheckEventsText(ConditionList& conditions) {
  if (ParseEventsIfEmpty(conditions) >= 2) return 2;
  const LispList& events = *parsedEvents_;
  if (centralClock_ == 0) {
    if (events.length() != 0) return ReportCondition(conditions, "SEQ_EVENTS_SYNTAX_ERROR", 0);
    return 0;
  }
  if (events.length() != kEventsElements || !events[0].isAtom())
    return ReportCondition(conditions, "SEQ_EVENTS_SYNTAX_ERROR", 0);
  double version = 0;
  if (!SeqVersion(events[0], version) || (version != 2.0 && version != 3.0))
    return ReportCondition(conditions, "SEQ_EVENTS_VERSION_ERROR", version);
  return 0;
}

ExState SequenceParser::Compile(ConditionList& conditions) {
  blockNumber_ = 1;
  level1Loops_ = 0;
  countedLoops_ = 0;
  analyzerSync_.clear();
  if (moduleSets_.empty()) return 0;
  labels_.length(0);
  if (CheckEventsText(conditions) >= 2) return 2;
  if (ParseSequenceIfEmpty(conditions) >= 2) return 2;
  const LispList& frame = *parsedSequence_;
  if (frame.length() != 3 || !frame[0].isAtom() || !frame[1].isAtom() || !frame[2].isList())
    return ReportCondition(conditions, "SEQ_SYNTAX_ERROR", blockNumber_);
  double version = 0;
  if (!SeqVersion(frame[0], version) || (version != 1.0 && version != 2.0 && version != 3.0))
    return ReportCondition(conditions, "SEQ_VERSION_ERROR", version);

  CompileRun run(GetDbInterface());
  // Each compile starts from clean infos; they keep what the last one found for the
  // measurement commands that follow it, the measured connectors among it.
  for (const auto& set : moduleSets_) set->ResetAll();
  ExState worst = BuildPortRecords(run, conditions);
  if (worst < 2) Raise(worst, PrepareCompile(conditions));
  if (worst < 2) BeginSequenceOnModules(run);
  if (worst < 2) Raise(worst, ReadEvents(run, conditions));
  WalkState walk;
  walk.block = [&](const LispList& list, WalkState& state, ConditionList& list_conditions) {
    return ParseBlock(run, list, state, list_conditions);
  };
  if (worst < 2) Raise(worst, WalkSequence(walk, conditions));
  // An expanded synchronised block owes the block that repeats it.
  if (worst < 2 && smallSegments_ && walk.afterSync) {
    ReportCondition(conditions, "SMALL_SEGMENTS__AFTER_SYNC_BLOCK_ANOTHER_BLOCK_REQUIRED");
    Raise(worst, ReportCondition(conditions, "SMALL_SEGMENTS__ERROR_RESOLVING_HINT"));
  }
  if (worst < 2) Raise(worst, CheckWholeText(run, walk, conditions));
  if (worst < 2) Raise(worst, EndSequenceOnModules(run, conditions));
  if (worst < 2 && downloadSwitch_ != 0) Raise(worst, Download(conditions));
  if (worst < 2) RebuildAnalyzerSyncList();
  else analyzerSync_.clear();
  return worst;
}

ExState SequenceParser::ReadEvents(CompileRun& run, ConditionList& conditions) {
  SeqEventReading& reading = run.reading;
  reading.entries = &run.events;
  reading.lines = &run.lines;
  reading.blockCounter = static_cast<int>(blockNumber_);
  reading.errorSignalUsable = receiveMode_.length() != 0 && receiveMode_ != paramKessRecModeCapt;
  if (KessSchemeGeneral* scheme = GetSchemeHandler())
    for (unsigned p = 1; p <= scheme->GetPortCount(0); ++p)
      reading.portTypes.push_back(scheme->PortAt(0, p)->GetType());
  for (int i = 0; i < static_cast<int>(run.events.size()); ++i) {
    run.events[i].number = i;
    run.events[i].name = "";
    run.events[i].active = 0;
  }
  if (centralClock_ == 0) {
    run.events[0].name = "EXTIN0";
    run.events[0].active = 1;
    run.events[1].name = "EXTIN1";
    run.events[1].active = 1;
    return 0;
  }
  run.events[0].name = "DEFAULT";
  run.events[0].active = 1;
  const LispList& events = *parsedEvents_;
  for (int i = 1; i < static_cast<int>(kEventsElements); ++i)
    if (ReadEventDefinition(i, events[static_cast<unsigned long>(i)], reading, conditions) >= 2)
      return 2;
  return 0;
}

ExState SequenceParser::CheckWholeText(CompileRun& run, const WalkState& walk,
                                       ConditionList& conditions) {
  const DstringList& undefined = walk.referenced;
  if (undefined.length() > 1 || (undefined.length() == 1 && !(undefined[0] == "END"))) {
    Dstring joined;
    for (unsigned long i = 0; i < undefined.length(); ++i) {
      if (i > 0) joined += ", ";
      joined += undefined[i];
    }
    return ReportCondition(conditions, "SEQ_UNRESOLVED_LABELS", joined);
  }
  if (receiveMode_ == paramKessRecModeWave) {
    if (run.measurementStarts != 1) return ReportCondition(conditions, "SEQ_WAVE_DONT_KNOW_WHERE");
    if (run.branches) return ReportCondition(conditions, "SEQ_WAVE_BRANCHES");
  }
  if (blockNumber_ + level1Loops_ > kMaxBlocksAndLoops)
    return ReportCondition(conditions, "SEQ_LOOPS_BLOCKS_1", blockNumber_ + level1Loops_,
                           kMaxBlocksAndLoops);
  if (blockNumber_ + countedLoops_ > kMaxBlocksAndLoops)
    return ReportCondition(conditions, "SEQ_LOOPS_BLOCKS_234", blockNumber_ + countedLoops_,
                           kMaxBlocksAndLoops);
  return 0;
}

void SequenceParser::RebuildAnalyzerSyncList() {
  analyzerSync_.clear();
  KessSchemeGeneral* scheme = GetSchemeHandler();
  if (scheme == nullptr) return;
  ConditionList ignored;
  for (unsigned p = 1; p <= scheme->GetPortCount(0); ++p) {
    const KessPort* port = scheme->PortAt(0, p);
    if (!(port->GetType() == kAnalyzerPortType)) continue;
    for (unsigned t = 1; t <= port->GetTerminalCount(); ++t) {
      Dstring pin;
      AnalyzerSyncItem item{};
      if (port->GetTerminalPin(t, pin, ignored) >= 2 ||
          !SplitPin(pin, item.group, item.module, item.connector))
        continue;
      item.port = p;
      item.terminal = t;
      analyzerSync_.push_back(item);
    }
  }
}
