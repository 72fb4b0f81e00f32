// symbolfiling.cpp - data module info: the symbols of each block filed per port group
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "hwengine/exportednames.h"
#include "rigmodel/sequences/datamoduleinfo.h"
#include "sequencerules.h"

namespace {

constexpr unsigned kClearPatternWords = 31;
constexpr int kStreamedKind = 2;
constexpr int kNoDataKind = 3;
constexpr int kRotatingKind = 1;
constexpr unsigned kDataFormatHigh = 2;

bool SameEntry(const SeqConnectorEntry& a, const SeqConnectorEntry& b) {
  return a.fill == b.fill && a.attach == b.attach && a.name == b.name && a.segment == b.segment &&
         a.state == b.state;
}

}  // namespace

Dstring SymbolName(const SymbolTableEntry& symbol, unsigned index) {
  if (index == 1) return Dstring("_PrbsN");
  if (index == 0 || symbol.streamed != 0) return Dstring("_Prbs");
  Dstring name;
  name.sprintf("Sym_%04u", index);
  return name;
}

void R23x8aInfo::SetDefaultEntry(unsigned group, unsigned connector, int captureNull) {
  const Connector& c = connectors_[connector];
  SeqConnectorEntry entry;
  entry.width = 1;
  if (c.receiveMode.length() == 0) {
    entry.fill = c.format == kDataFormatHigh ? kFillHigh : kFillLow;
  } else if (c.receiveMode != paramKessRecModeCapt) {
    entry.fill = kFillDontCare;
  } else {
    entry.fill = kFillLow;
    entry.state = "CAPTNOCAPT";
    if (captureNull == 0) entry.name = "";
  }
  groups_[group].current.entries[connector] = entry;
}

void R23x8aInfo::FillCurrent(unsigned group, const SeqConnectorEntry& entry, unsigned length,
                             int streamed, int hardwarePrbs) {
  SymbolTableEntry& current = groups_[group].current;
  for (unsigned c = first_[group]; c < end_[group]; ++c) current.entries[c] = entry;
  current.length = length;
  current.streamed = streamed;
  current.hardwarePrbs = hardwarePrbs;
  current.smallSegment = false;
  current.vectorsUsed = current.repetitions = 0;
}

void R23x8aInfo::InitSymbols() {
  for (unsigned g = 0; g < portGroups_; ++g) {
    SeqConnectorEntry prbs;
    prbs.fill = kFillLow;
    prbs.width = 1;
    prbs.name = "_Prbs";
    FillCurrent(g, prbs, 0, 0, 0);
    FileSymbol(g, kRotatingKind);
    for (unsigned c = first_[g]; c < end_[g]; ++c) SetDefaultEntry(g, c, 1);
    groups_[g].current.length = 1;
    FileSymbol(g, kRotatingKind);
    groups_[g].clearFiled = 0;
  }
}

void R23x8aInfo::BeginBlock(unsigned words) {
  for (unsigned g = 0; g < portGroups_; ++g) {
    for (unsigned c = first_[g]; c < end_[g]; ++c) SetDefaultEntry(g, c, 0);
    SymbolTableEntry& current = groups_[g].current;
    current.length = words;
    current.streamed = current.hardwarePrbs = 0;
    current.smallSegment = false;
    current.vectorsUsed = current.repetitions = 0;
  }
}

void R23x8aInfo::SetConnectorEntry(unsigned connector, int port, int trace, int width, int fill,
                                   int attach, const Dstring& name, STSegment* segment,
                                   const Dstring& state) {
  if (connector >= connectors_.size()) return;
  SeqConnectorEntry& entry = groups_[GroupOf(connector)].current.entries[connector];
  entry = SeqConnectorEntry{port, trace, width, fill, attach, name, segment, state};
}

void R23x8aInfo::MarkSmallSegment(unsigned connector, int fill, int flag,
                                  unsigned long vectorsUsed, unsigned long repetitions) {
  if (connector >= connectors_.size()) return;
  SymbolTableEntry& current = groups_[GroupOf(connector)].current;
  current.entries[connector].fill = fill;
  current.smallSegment = flag != 0;
  current.vectorsUsed = vectorsUsed;
  current.repetitions = repetitions;
}

void R23x8aInfo::FileSymbols(const int (&kinds)[2]) {
  for (unsigned g = 0; g < portGroups_; ++g) FileSymbol(g, kinds[g]);
}

void R23x8aInfo::FileSymbol(unsigned group, int kind) {
  PortGroup& g = groups_[group];
  if (kind == kStreamedKind) {
    if (g.clearFiled == 0) {
      g.clearFiled = 1;
      g.symbols.push_back(g.current);
    }
    g.currentIndex = 0;
    return;
  }
  const SymbolTableEntry& current = g.current;
  bool nearMatch = false;
  for (unsigned i = 0; i < g.symbols.size(); ++i) {
    SymbolTableEntry& symbol = g.symbols[i];
    if (symbol.streamed != current.streamed || symbol.hardwarePrbs != current.hardwarePrbs) continue;
    bool equal = true;
    for (unsigned c = first_[group]; c < end_[group] && equal; ++c) {
      equal = SameEntry(symbol.entries[c], current.entries[c]);
      // A small segment played with other counts is a different symbol.
      if (equal && current.entries[c].fill == kFillSmallSegment &&
          (symbol.vectorsUsed != current.vectorsUsed || symbol.repetitions != current.repetitions)) {
        equal = false;
        nearMatch = true;
      }
    }
    if (!equal) continue;
    if (nearMatch) break;
    symbol.length = std::max(symbol.length, current.length);
    g.currentIndex = i;
    return;
  }
  g.currentIndex = static_cast<unsigned>(g.symbols.size());
  g.symbols.push_back(current);
}

void R23x8aInfo::SaveHardwarePrbsEntry(unsigned connector, const SeqConnectorEntry& entry) {
  if (!connectors_[connector].savedHardwarePrbs)
    connectors_[connector].savedHardwarePrbs = std::make_unique<SeqConnectorEntry>(entry);
}

void R23x8aInfo::FinishSymbols() {
  for (unsigned g = 0; g < portGroups_; ++g) {
    if (groups_[g].clearFiled == 0) {
      SeqConnectorEntry clear;
      clear.fill = kFillLow;
      clear.width = 1;
      clear.name = kClearSegmentName;
      FillCurrent(g, clear, 0, 1, 0);
      FileSymbol(g, kStreamedKind);
      groups_[g].reserved = kClearPatternWords;
    }
    const SeqConnectorEntry* firstSaved = nullptr;
    for (unsigned c = first_[g]; c < end_[g] && firstSaved == nullptr; ++c)
      firstSaved = connectors_[c].savedHardwarePrbs.get();
    if (firstSaved != nullptr) {
      SymbolTableEntry& current = groups_[g].current;
      const SeqConnectorEntry* last = firstSaved;
      for (unsigned c = first_[g]; c < end_[g]; ++c) {
        if (connectors_[c].savedHardwarePrbs) last = connectors_[c].savedHardwarePrbs.get();
        current.entries[c] = *last;
      }
      current.length = 0;
      current.streamed = 1;
      current.hardwarePrbs = 1;
      current.smallSegment = false;
      FileSymbol(g, kNoDataKind);
    }
    for (unsigned c = first_[g]; c < end_[g]; ++c) connectors_[c].savedHardwarePrbs.reset();
  }
}

ExState R23x8aInfo::CheckMemory(unsigned muxFactor, ConditionList& conditions) {
  for (unsigned g = 0; g < portGroups_; ++g) {
    unsigned long long sum = 0;
    for (const SymbolTableEntry& symbol : groups_[g].symbols)
      if (symbol.streamed == 0) sum += symbol.length;
    const unsigned long long needed = sum + groups_[g].reserved;
    if (groups_[g].memory < needed)
      return ReportCondition(conditions, "SEQ_DATA_MEMORY_OVERFLOW",
                             static_cast<unsigned long>(muxFactor * (needed - groups_[g].memory)),
                             GroupIndex() + 1, ModuleIndex() + 1);
  }
  return CheckGenerators(conditions);
}
