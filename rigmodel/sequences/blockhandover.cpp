// blockhandover.cpp - a block's words and connector entries handed to the module infos
#include "compilerun.h"
#include "rigmodel/sequences/datamoduleinfo.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "sessions/instrument/propertyvalues.h"
#include "settingsdb/segfunctions.h"

// Group and module count from 1: group 2, module 1 is entry 0 of moduleSets_[1]. The lower bounds
// are tested before the casts, and the group before its set is used. Numbers out of range give
// null, which callers must test.
R23xxInfo* SequenceParser::ModuleInfoAt(int group, int module) const {
  if (group < 1 || static_cast<unsigned>(group) > moduleSets_.size() || module < 1 ||
      static_cast<unsigned>(module) > moduleSets_[group - 1]->Count())
    return nullptr;
  return &moduleSets_[group - 1]->At(static_cast<unsigned>(module) - 1);
}

R23x8aInfo* SequenceParser::DataModuleOfTerminal(const PortInfo& port, unsigned t,
                                                 unsigned& index) const {
  if (!port.IsConnected(t)) return nullptr;
  int group = 0, module = 0, connector = 0;
  port.GetPinNumbers(t, group, module, connector);
  // The cast gives null both for a module that does not exist and for one of another kind.
  auto* data = dynamic_cast<R23x8aInfo*>(ModuleInfoAt(group, module));
  if (data == nullptr || connector < 1 || static_cast<unsigned>(connector) > data->ConnectorCount())
    return nullptr;
  // index is written only on success, counted from 0 while the connector number counts from 1.
  index = static_cast<unsigned>(connector) - 1;
  return data;
}

ExState SequenceParser::HandOverBlock(std::vector<PortEntry>& ports, unsigned words, unsigned b,
                                      unsigned modeCode, const SmallSegmentBlock& small,
                                      BlockRuleInput& rule, ConditionList& conditions) {
  // Every module begins the block, also those that get no entry in it, and does so before the
  // first connector is handed over.
  for (const auto& set : moduleSets_)
    for (unsigned m = 0; m < set->Count(); ++m) set->At(m).BeginBlock(words);
  const ConnectorGroupSize groupSize = [this](unsigned group, unsigned module, unsigned index) {
    const R23xxInfo* info = ModuleInfoAt(static_cast<int>(group), static_cast<int>(module));
    return info != nullptr ? info->GetConnectorGroupSize(index) : 1u;
  };
  // p counts from 1 because the port number is passed on in that form, hence ports[p - 1].
  for (unsigned p = 1; p <= ports.size(); ++p) {
    PortEntry& entry = ports[p - 1];
    const PortInfo& port = *entry.port;
    const bool prws = entry.segment != nullptr && SegGetType(entry.segment) == SegTypePrws;
    // A state of 2 or more ends the hand-over at once; what earlier ports have set on the modules
    // stays.
    if (AssignConnectors(port, p, prws, groupSize, b, entry.connectors, conditions) >= 2) return 2;
    for (unsigned t = 0; t < port.ConnectedCount(); ++t) {
      unsigned index = 0;
      R23x8aInfo* data = DataModuleOfTerminal(port, t, index);
      if (data == nullptr) continue;
      // A connected terminal marks its connector used even when the port has no segment; only the
      // period check needs one.
      data->SetConnectorUsed(index);
      if (entry.segment == nullptr) continue;
      int type = 0;
      data->CheckPrbsPeriod(index, *entry.segment, type, rule.memoryPrbsPeriod);
      // The flag is only ever set here, so one memory segment on any port is enough for the
      // block's rule.
      if (type == kMemorySegment) rule.memory = true;
    }
    for (const ConnectorAssignment& at : entry.connectors) {
      R23xxInfo* info = ModuleInfoAt(static_cast<int>(at.group), static_cast<int>(at.module));
      if (info == nullptr) continue;
      info->SetConnectorEntry(at.connector, static_cast<int>(at.port), static_cast<int>(at.trace),
                              static_cast<int>(at.width), entry.fill, entry.attach, entry.name,
                              entry.segment, entry.keyword);
      // The entry is already set on the module at this point; only the check of used vectors is
      // limited to ports with a segment in an expanded small block.
      if (entry.segment == nullptr || !small.expand) continue;
      UsedVectors used{};
      ExState state = ComputeUsedVectors(*info, at.connector, small.expanded, small.length, used,
                                         conditions);
      // The check needs the vectors just computed, so it is skipped when computing them failed.
      // Either failure leaves through the return below.
      if (state < 2)
        Raise(state, CheckUsedVectors(p, modeCode, SegGetType(entry.segment) == SegTypeMemory, used,
                                      *info, at.connector, conditions));
      if (state >= 2) return state;
    }
  }
  return 0;
}

void SequenceParser::CloseBlockOnModules() {
  // Goes over the same modules as the start of HandOverBlock, so each one that began the block
  // also closes it.
  for (const auto& set : moduleSets_)
    for (unsigned m = 0; m < set->Count(); ++m) set->At(m).CloseBlock();
}

void SequenceParser::RecordBlockLabelOnModules(const Dstring& label, int reactionFlag) {
  // The label goes to every module, whether or not the block has an entry on it.
  for (const auto& set : moduleSets_)
    for (unsigned m = 0; m < set->Count(); ++m) set->At(m).RecordBlockLabel(label, reactionFlag);
}
