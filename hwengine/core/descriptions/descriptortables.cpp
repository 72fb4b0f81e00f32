// descriptortables.cpp - lookups in the descriptor tables and their registries
#include "hwengine/descriptions/descriptortables.h"

#include <cstring>

const char kEndOfTableName[] = "-__EOT__-";

bool IsEndRow(const DescriptorRow& row) {
  return row.name != nullptr && std::strcmp(row.name, kEndOfTableName) == 0;
}

unsigned long CountDataRows(const DescriptorRow* table) {
  unsigned long count = 0;
  while (!IsEndRow(table[count + 1])) ++count;
  return count;
}

bool RegistryRowApplies(const RegistryRow& row, unsigned long bits) {
  return (row.required & ~bits) == 0 && (row.anyOf & bits) != 0;
}

const DescriptorRow* FindFrontEndTable(const char* key) {
  for (const DescriptorRow* const* table = kFrontEndTables; *table != nullptr; ++table)
    if (std::strcmp((*table)[0].name, key) == 0) return *table;
  return nullptr;
}

int FindModuleTypeBit(const char* product) {
  for (const ModuleTypeBit* row = kModuleTypeBits; row->product != nullptr; ++row)
    if (std::strcmp(row->product, product) == 0) return row->bit;
  return -1;
}

const FrontEndGrouping* FindFrontEndGrouping(const char* moduleType, int frontEndCount) {
  for (const FrontEndGrouping* row = kFrontEndGroupings; row->moduleType != nullptr; ++row)
    if (row->frontEndCount == frontEndCount && std::strcmp(row->moduleType, moduleType) == 0)
      return row;
  return nullptr;
}

int FindGroupTypeBit(const char* composite) {
  for (const GroupTypeBit* row = kGroupTypeBits; row->composite != nullptr; ++row)
    if (std::strcmp(row->composite, composite) == 0) return row->bit;
  return -1;
}
