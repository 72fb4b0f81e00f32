// blockhandover.cpp - a block's words and connector entries handed to the module infos
#include "compilerun.h"
#include "rigmodel/sequences/datamoduleinfo.h"
#include "rigmodel/sequences/moduleinfo.h"

namespace {

constexpr int kMemorySegment = 1;

}  // namespace

R23xxInfo* SequenceParser::ModuleInfoAt(int group, int module) const {
  if (group < 1 || static_cast<unsigned>(group) > moduleSets_.size() || module < 1 ||
      static_cast<unsigned>(module) > moduleSets_[group - 1]->Count())
    return nullptr;
  return &moduleSets_[group - 1]->At(static_cast<unsigned>(module) - 1);
}

void SequenceParser::HandOverBlock(const std::vector<PortEntry>& ports, unsigned words,
                                   BlockRuleInput& rule) {
  for (const auto& set : moduleSets_)
    for (unsigned m = 0; m < set->Count(); ++m) set->At(m).BeginBlock(words);
  for (const PortEntry& entry : ports) {
    const PortInfo& port = *entry.port;
    for (unsigned t = 0; t < port.ConnectedCount(); ++t) {
      if (!port.IsConnected(t)) continue;
      int group = 0, module = 0, connector = 0;
      port.GetPinNumbers(t, group, module, connector);
      auto* data = dynamic_cast<R23x8aInfo*>(ModuleInfoAt(group, module));
      if (data == nullptr || connector < 1 ||
          static_cast<unsigned>(connector) > data->ConnectorCount())
        continue;
      const unsigned index = static_cast<unsigned>(connector) - 1;
      data->SetConnectorUsed(index);
      if (entry.segment == nullptr) continue;
      int type = 0;
      data->CheckPrbsPeriod(index, *entry.segment, type, rule.memoryPrbsPeriod);
      if (type == kMemorySegment) rule.memory = true;
    }
    for (const ConnectorAssignment& at : entry.connectors)
      if (R23xxInfo* info = ModuleInfoAt(static_cast<int>(at.group), static_cast<int>(at.module)))
        info->SetConnectorEntry(at.connector, static_cast<int>(at.port),
                                static_cast<int>(at.trace), static_cast<int>(at.width), entry.fill,
                                entry.attach, entry.name, entry.segment, entry.keyword);
  }
}

void SequenceParser::CloseBlockOnModules() {
  for (const auto& set : moduleSets_)
    for (unsigned m = 0; m < set->Count(); ++m) set->At(m).CloseBlock();
}

void SequenceParser::RecordBlockLabelOnModules(const Dstring& label, int reactionFlag) {
  for (const auto& set : moduleSets_)
    for (unsigned m = 0; m < set->Count(); ++m) set->At(m).RecordBlockLabel(label, reactionFlag);
}
