// combinedtable.cpp - gathering an instrument's descriptor rows and naming its pins
#include "core/descriptions/combinedtable.h"

#include <algorithm>

#include "basetypes/conditionreport.h"
#include "core/systems/frontendgrouping.h"
#include "hwengine/systems/frontendgroups.h"

namespace {

enum KeyKind { kPropertyKey = 0, kHandlerKey = 1, kDriverKey = 2 };

// Group name, display name and connector joined by blanks, leaving out empty parts.
std::string JoinNameParts(std::initializer_list<std::string> parts) {
  std::string name;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!name.empty()) name += ' ';
    name += part;
  }
  return name;
}

void AddModuleRows(unsigned long bits, std::vector<const DescriptorRow*>& tables) {
  for (const RegistryRow* row = kModuleRegistry; row->table != nullptr; ++row)
    if (RegistryRowApplies(*row, bits)) tables.push_back(row->table);
}

}  // namespace

ExState CombinedTable::Build(const char* product, unsigned long moduleBits,
                             const ModuleLayout& layout, ConditionList& conditions) {
  ExState result = 0;
  // Places and names the pins of every front end that has a table.
  std::vector<PlacedUnit> units;
  pinNames_.clear();
  for (const ModuleUnit& unit : layout.units) {
    PlacedUnit placed{{}, GetPinCount() + 1, 0, unit.groupBit};
    for (FrontEnd* frontEnd : unit.frontEnds) {
      const Dstring key = frontEnd->GetProductWithOptions();
      const DescriptorRow* table = FindFrontEndTable(key.c_str());
      if (table == nullptr) {
        result = std::max(result, Report(conditions, 1, "NO_TABLE_FOR_FRONT_END", key));
        continue;
      }
      const int pins = table[0].lastPin - table[0].firstPin + 1;
      placed.frontEnds.push_back({table, GetPinCount() + 1, pins});
      for (int pin = 1; pin <= pins; ++pin) {
        const std::string connector = table[0].pinNames[pin - 1].connector;
        std::string name;
        if (layout.grouped)
          name = JoinNameParts(
              {unit.group->GetName().c_str(), frontEnd->GetName().c_str(), connector});
        else if (layout.frontEndCount == 1)
          name = connector;
        else
          name = connector + std::to_string(frontEnd->GetNumber());
        frontEnd->SetPinName(static_cast<unsigned long>(pin - 1), name.c_str());
        pinNames_.push_back(name);
      }
    }
    placed.lastPin = GetPinCount();
    units.push_back(placed);
  }
  const int pinCount = GetPinCount();
  pinList_.clear();
  for (int pin = 1; pin <= pinCount; ++pin) pinList_.push_back({pin, pinNames_[pin - 1].c_str()});

  rows_.clear();
  for (std::map<int, int>& space : space_) space.clear();
  std::fill(std::begin(lastKey_), std::end(lastKey_), 0);
  DescriptorRow header{product,         1, 0,       0x1000, nullptr, "", 0, nullptr, 1, pinCount,
                       pinList_.data(), 0, nullptr, 0,      nullptr, 0};
  rows_.push_back(header);
  std::vector<const DescriptorRow*> moduleTables;
  AddModuleRows(moduleBits, moduleTables);
  for (const DescriptorRow* table : moduleTables) CopyRows(table, 0, 1, pinCount);
  for (const PlacedUnit& unit : units) {
    for (const PlacedFrontEnd& frontEnd : unit.frontEnds) {
      for (std::map<int, int>& space : space_) space.clear();
      CopyRows(frontEnd.table, frontEnd.firstPin - 1, frontEnd.firstPin,
               frontEnd.firstPin + frontEnd.pinCount - 1);
    }
    if (!layout.grouped) continue;
    for (std::map<int, int>& space : space_) space.clear();
    const unsigned long bits = moduleBits | (1ul << unit.groupBit);
    for (const RegistryRow* row = kGroupRegistry; row->table != nullptr; ++row)
      if (RegistryRowApplies(*row, bits)) CopyRows(row->table, 0, unit.firstPin, unit.lastPin);
  }
  DescriptorRow end = header;
  end.name = kEndOfTableName;
  end.pinNames = nullptr;
  rows_.push_back(end);
  return result;
}

void CombinedTable::CopyRows(const DescriptorRow* table, int pinOffset, int firstPin, int lastPin) {
  for (const DescriptorRow* row = table + 1; !IsEndRow(*row); ++row) {
    DescriptorRow copy = *row;
    if (row->firstPin == 0) {
      copy.firstPin = firstPin;
      copy.lastPin = lastPin;
    } else {
      copy.firstPin = row->firstPin + pinOffset;
      copy.lastPin = std::min(row->lastPin + pinOffset, lastPin);
    }
    copy.propertyKey = Renumber(kPropertyKey, row->propertyKey);
    copy.handlerKey = Renumber(kHandlerKey, row->handlerKey);
    copy.driverKey = Renumber(kDriverKey, row->driverKey);
    rows_.push_back(copy);
  }
}

int CombinedTable::Renumber(int kind, int key) {
  if (key == 0) return 0;
  const auto [entry, added] = space_[kind].emplace(key, lastKey_[kind] + 1);
  if (added) ++lastKey_[kind];
  return entry->second;
}
