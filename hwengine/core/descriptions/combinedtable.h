// combinedtable.h - the descriptor rows of one instrument, gathered from every table that applies
#pragma once

#include <map>
#include <string>
#include <vector>

#include "basetypes/exstate.h"
#include "hwengine/descriptions/descriptortables.h"

class ConditionList;
struct ModuleLayout;

// The instrument's own table: a header naming the product and its P pins, the rows of every
// module table that applies to the module's bits (pins 1 to P), then per group its front ends'
// rows (pins moved to the front end's place, never beyond its own pins) and, for grouped
// modules, the rows of every applicable group table (the group's pins), then the end row.
// Sharing keys are renumbered so that equal keys meet only within one space: the module rows,
// one front end's rows, one group's group rows.
class CombinedTable {
public:
  // 0, or 1 with NO_TABLE_FOR_FRONT_END for each front end without a table, which gets no
  // pins and no rows. Each front end keeps the names of its pins.
  ExState Build(const char* product, unsigned long moduleBits, const ModuleLayout& layout,
                ConditionList& conditions);

  // Header first, end row last.
  const std::vector<DescriptorRow>& Rows() const { return rows_; }
  int GetPinCount() const { return static_cast<int>(pinNames_.size()); }
  // Pin n counts from 1.
  const std::string& GetPinName(int pin) const { return pinNames_[pin - 1]; }

private:
  // A front end with its table and the place of its pins.
  struct PlacedFrontEnd {
    const DescriptorRow* table;
    int firstPin;  // in the instrument, from 1
    int pinCount;
  };
  struct PlacedUnit {
    std::vector<PlacedFrontEnd> frontEnds;
    int firstPin;
    int lastPin;
    int groupBit;
  };

  // Appends the table's data rows; pins 0 in the table mean the whole range given.
  void CopyRows(const DescriptorRow* table, int pinOffset, int firstPin, int lastPin);
  int Renumber(int kind, int key);

  std::vector<DescriptorRow> rows_;
  std::vector<std::string> pinNames_;
  std::vector<DescriptorPinName> pinList_;
  // Per kind (property, handler, driver): the keys of the current space and the last number.
  std::map<int, int> space_[3];
  int lastKey_[3] = {0, 0, 0};
};
