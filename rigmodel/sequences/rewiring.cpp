// rewiring.cpp - demultiplexer rewiring: the control over the analyzer ports and the round trip
#include <memory>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/transactions/transactionengine.h"
#include "kessport.h"
#include "sessions/instrument/propertyvalues.h"
#include "parser/lisplist.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/dirtyflaglist.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "sequencerules.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stsegment.h"

namespace {

// Matches the terminal order of the analyzer ports to the demultiplexer stages by trying orders
// until no terminal fails. Rewire checks the settings, compiles a changed sequence, collects the
// sync segment names and hands each suitable port to RewirePort, which chooses trace detection,
// the round trip or both. The round trip compiles an endless detect sequence, measures, and moves
// to the next order while a terminal fails. That sequence takes the place of sequenceText_ and
// parsedSequence_, so Rewire saves the text before the ports and restores it after them.
constexpr unsigned kMaxStages = 7;
// The rewiring tables hold this many terminals.
constexpr unsigned kMaxRewiredTerminals = 128;
constexpr unsigned kModeAutomatic = 0;
constexpr unsigned kModeRoundTrip = 1;
constexpr unsigned kModeTraceDetection = 2;
constexpr unsigned long kOfflineField = 2;
constexpr int kDataPorts = 0;

// A handed-out segment of the current setting, passed back when it goes.
struct LookedUpSegment {
  KESS_DBInterface* database = nullptr;
  STSegment* segment = nullptr;
  LookedUpSegment(KESS_DBInterface* db, const Dstring& name, const Dstring& setting)
      : database(db) {
    // LookForObject gives 0 when it finds nothing; the pointer is then reset so that the
    // destructor passes back nothing.
    if (database != nullptr && database->LookForObject(name, setting, segment) == 0)
      segment = nullptr;
  }
  ~LookedUpSegment() {
    if (segment != nullptr) database->PassBack(reinterpret_cast<STItem*>(segment));
  }
  LookedUpSegment(const LookedUpSegment&) = delete;
  LookedUpSegment& operator=(const LookedUpSegment&) = delete;
};

}  // namespace

// The outputs of the stages multiplied together must equal the port's width: stages of 2, 4 and 2
// give 16 and fit a port of 16 terminals, but not one of 8.
ExState SequenceParser::CheckPortStructure(unsigned port, unsigned terminals,
                                           ConditionList& conditions) const {
  unsigned long product = 1;
  for (unsigned k = 0; k < settings_.stageCount && k < kMaxStages; ++k) {
    product *= settings_.outputs[k];
    // Leaving at the first product above the limit keeps large settings from multiplying on; 16,
    // 16 and 2 are reported as 256, not 512.
    if (product > kMaxRewiredTerminals) break;
  }
  if (product != terminals || terminals > kMaxRewiredTerminals)
    return ReportCondition(conditions, "REWIRING_DEMUX_STRUCTURE_DISSENTS_PORTWIDTH", product,
                           terminals, port);
  return 0;
}

// Sorts by pin first, so an order counts from the pin arrangement and not from what an earlier
// attempt left. A null order stops after the sort.
ExState SequenceParser::ArrangeTerminals(unsigned port, const std::vector<unsigned long>* order,
                                         ConditionList& conditions) {
  KessSchemeGeneral* scheme = GetSchemeHandler();
  KessPort* target = scheme != nullptr ? scheme->PortAt(kDataPorts, port) : nullptr;
  if (target == nullptr) return ReportCondition(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  ExState state = BeginTransaction(conditions);
  if (state != 0) return state;
  state = target->SortTerminalsByPin(handle_, kDataPorts, static_cast<int>(port), conditions);
  // The transaction is closed even when the sort failed.
  Raise(state, EndTransaction(VcRcNewRecord, conditions));
  if (state != 0 || order == nullptr) return state;
  state = BeginTransaction(conditions);
  if (state != 0) return state;
  state = target->ReorderTerminals(static_cast<unsigned>(order->size()), order->data(), handle_,
                                   kDataPorts, static_cast<int>(port), 0, conditions);
  Raise(state, EndTransaction(VcRcNewRecord, conditions));
  return state;
}

// For length 512, loop level 0, a stored name A and an unknown name B, the first block reads
// (BLOCK,0,512,0,"00",SYNC,"A",0,0,B,0,0). The loop repeats the same entries with () in place of
// SYNC. The text replaces sequenceText_, so the caller must have saved it.
ExState SequenceParser::BuildDetectSequence(unsigned blockLength, const DstringList& names,
                                            ConditionList& conditions) {
  KessSchemeGeneral* scheme = GetSchemeHandler();
  KESS_DBInterface* database = GetDbInterface();
  const Dstring setting = GetSettingName();
  Dstring entries;
  const unsigned ports = scheme != nullptr ? scheme->GetPortCount(kDataPorts) : 0;
  for (unsigned p = 0; p < ports && p < names.length(); ++p) {
    const Dstring& name = names[p];
    const bool stored = database != nullptr && database->ObjectExists(name, setting, 1) != 0;
    entries += ",";
    if (stored) entries += "\"";
    entries += name;
    if (stored) entries += "\"";
    entries += ",0,0";
  }
  Dstring text;
  text.sprintf("(3.0,\"SpDetectSeq\",(SEQ,(BLOCK,0,%u,0,\"00\",SYNC", blockLength);
  text += entries;
  Dstring loop;
  loop.sprintf("),\"InfLoop\",(LOOP%u,0,INF,\"00\",(BLOCK,0,%u,0,\"00\",()", loopLevel_,
               blockLength);
  text += loop;
  text += entries;
  text += "))))";
  sequenceText_ = text;
  parsedSequence_->clear();
  return Compile(conditions);
}

ExState SequenceParser::Rewire(ConditionList& conditions) {
  if (settings_.stageCount < 1 || settings_.stageCount > kMaxStages)
    return ReportCondition(conditions, "REWIRING_DEMUX_STAGE_OUT_OF_RANGE", settings_.stageCount,
                           kMaxStages);
  for (unsigned k = 0; k < settings_.stageCount; ++k)
    if (settings_.outputs[k] == 0)
      return ReportCondition(conditions, "REWIRING_DEMUX_OUTPUTS_NOT_DEFINED", k, 0u);
  if (syncUsed_ == 0) return 0;
  KessSchemeGeneral* scheme = GetSchemeHandler();
  bool anyAnalyzerPort = false;
  for (unsigned p = 1; scheme != nullptr && p <= scheme->GetPortCount(kDataPorts); ++p)
    anyAnalyzerPort = anyAnalyzerPort || scheme->PortAt(kDataPorts, p)->GetType() == kAnalyzerPortType;
  // A null scheme leaves the flag false too, so the code below can use scheme without another
  // test.
  if (!anyAnalyzerPort) return ReportCondition(conditions,
                                               "REWIRING_NEED_AT_LEAST_ONE_OUTPUT_PORT");
  DstringList info;
  const ExState asked = ReadFirstModuleInfo(info, conditions);
  if (asked != 0) return asked;
  if (info.length() > kOfflineField && info[kOfflineField] == "offline") return 0;
  if (IsSequenceChanged() != 0) {
    downloadSwitch_ = 0;
    const ExState compiled = Compile(conditions);
    // Set back before the result is tested, so that a failed compile does not leave the switch at
    // 0.
    downloadSwitch_ = 1;
    if (compiled != 0) return compiled;
    ClearSequenceChanged();
  }

  rewiringRun_ = true;
  if (ParseSequenceIfEmpty(conditions) >= 2) return 2;
  const LispList& frame = *parsedSequence_;
  DstringList names;
  unsigned blockLength = 0;
  ExState worst = 0;
  double version = 0;
  // A usable frame is a version number, a name and a body list; the length comes first because the
  // other tests index into the frame.
  if (frame.length() != 3 || !frame[2].isList() || !SeqNumber(frame[0], version)) {
    worst = ReportCondition(conditions, "SEQ_SYNTAX_ERROR", 0u);
  } else {
    version_ = static_cast<float>(version);
    worst = CollectSyncSegments(*frame[2].getList(), names, blockLength);
  }
  // frame refers to the cache that BuildDetectSequence empties, so names and blockLength are taken
  // before this point. No return may come between here and the restore, or the stored sequence
  // would be lost.
  const Dstring saved = sequenceText_;
  sequenceText_ = "";
  // A failure on one port leaves the next ports to their own rewiring; only terminals left
  // open end the walk.
  const unsigned ports = worst < 2 ? scheme->GetPortCount(kDataPorts) : 0;
  for (unsigned p = 1; p <= ports; ++p) {
    const KessPort* port = scheme->PortAt(kDataPorts, p);
    if (port->GetType() == "INPUT_PORT" || port->GetTerminalCount() == 1) continue;
    if (const unsigned open = port->FindFirstUnconnectedTerminal(); open != 0) {
      Raise(worst, ReportCondition(conditions, "REWIRING_NEED_ALL_TERMINALS_CONNECTED", p, open));
      break;
    }
    // Ports count from 1 and names from 0: port 3 belongs to names[2], and a port beyond the list
    // has no segment.
    if (p > names.length()) continue;
    {
      // The inner block ends here, so the segment is passed back before RewirePort starts.
      const LookedUpSegment found(GetDbInterface(), names[p - 1], GetSettingName());
      if (found.segment == nullptr || found.segment->GetSemantic() != 1) continue;
    }
    Raise(worst, RewirePort(p, names, blockLength, conditions));
    if (DirtyFlagList* dirtyFlags = GetDirtyFlagList()) dirtyFlags->MarkAll();
  }
  sequenceText_ = saved;
  // The last compile may have been of a detect sequence, so the restored text counts as changed;
  // PrepareRun then compiles it after a rewiring that returned 0.
  SetSequenceChanged();
  parsedSequence_->clear();
  return worst;
}

// Automatic mode tries trace detection and turns to the round trip if success is still false; the
// other two modes run one method each. In automatic mode an unsolved port is reported here if the
// check setting is on.
ExState SequenceParser::RewirePort(unsigned port, DstringList& names, unsigned blockLength,
                                   ConditionList& conditions) {
  const unsigned mode = settings_.demuxWords[kRewiringMode];
  bool success = false;
  ExState worst = 0;
  if (mode == kModeTraceDetection || mode == kModeAutomatic)
    Raise(worst, RewireTraceDetect(port, names, blockLength, success, conditions));
  if (mode == kModeRoundTrip || (mode == kModeAutomatic && !success))
    Raise(worst, RewireRoundTrip(port, names, blockLength, success, conditions));
  if (!success && mode == kModeAutomatic && settings_.demuxWords[kRewiringCheck] != 0)
    Raise(worst, ReportCondition(conditions, "REWIRING_AUTOMATIC_FAILED", port));
  return worst;
}

// Running out of selections is a condition only with the check setting on; otherwise the result is
// 0 with success false, so callers must look at both.
ExState SequenceParser::RewireRoundTrip(unsigned port, DstringList& names, unsigned blockLength,
                                        bool& success, ConditionList& conditions) {
  success = false;
  KessSchemeGeneral* scheme = GetSchemeHandler();
  const KessPort* target = scheme != nullptr ? scheme->PortAt(kDataPorts, port) : nullptr;
  if (target == nullptr) return ReportCondition(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  const unsigned terminals = target->GetTerminalCount();
  if (CheckPortStructure(port, terminals, conditions) >= 2) return 2;
  Selection selection;
  if (InitSelection(settings_.outputs, settings_.stageCount, terminals, selection, conditions) >= 2)
    return 2;
  BuildDetectSequence(blockLength, names, conditions);
  unsigned failed = 0;
  ExState state = 0;
  for (;;) {
    if ((state = WaitForSynchronisation(handle_, conditions)) != 0) break;
    // The present order is measured before the first advance, so a port without a failing terminal
    // keeps its wiring.
    if ((state = FindFirstErrorFreeTerminal(port, failed, conditions)) != 0 || failed == 0) break;
    if (!AdvanceSelection(selection)) break;
    std::vector<unsigned> positions;
    if ((state = RouteTerminals(selection, terminals, positions, conditions)) != 0) break;
    const std::vector<unsigned long> order(positions.begin(), positions.end());
    if ((state = ArrangeTerminals(port, &order, conditions)) != 0) break;
    if ((state = Compile(conditions)) >= 2) break;
    state = 0;
  }
  if (state != 0) return state;
  if (failed != 0 && settings_.demuxWords[kRewiringCheck] != 0)
    return ReportCondition(conditions, "REWIRING_ROUNDTRIP_TERMINAL_FAILED", port, failed);
  success = failed == 0;
  return 0;
}

// Without a configuration or modules info stays empty, which Rewire does not take for offline.
ExState SequenceParser::ReadFirstModuleInfo(DstringList& info, ConditionList& conditions) {
  KessConfiguration* configuration = GetConfiguration();
  if (configuration == nullptr) return 0;
  DstringList modules;
  const ExState listed = configuration->ListModuleNames(modules, conditions);
  if (listed >= 2 || modules.length() == 0) return listed;
  return configuration->ListModuleInfo(modules[0], info, conditions);
}
