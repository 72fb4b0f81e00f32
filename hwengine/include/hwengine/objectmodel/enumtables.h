// enumtables.h - the drivers' name tables: names to register values, checks, sequencer controls
#pragma once

#include "basetypes/exstate.h"

#include <cstdint>

class ConditionList;
class DataItem;
class Dstring;

// A row of a driver's name table; a row with a null name ends the table.
struct EnumValueRow {
  const char* name;
  std::uint32_t value;
};

// The same with three values per row.
struct EnumTripleRow {
  const char* name;
  int first;
  int second;
  int third;
};

// `out` becomes the unsigned value of the first row named exactly `name` (0 before the
// search); an unknown name gives FW_ERR_UNDEFINED_PROPERTY and 2.
ExState LookupEnumValue(DataItem& out, const Dstring& name, const EnumValueRow* table,
                        ConditionList& conditions);
// The same for a table of triples; the outputs stay as they are when the name is unknown.
ExState LookupEnumTriple(int& first, int& second, int& third, const Dstring& name,
                         const EnumTripleRow* table, ConditionList& conditions);
// A string must be one of the names, an unsigned value one of the values; 0 or 2.
ExState CheckEnumValue(const DataItem& value, const EnumValueRow* table,
                       ConditionList& conditions);

// The sequencer control code of a "RUN_STOP" value: an unsigned item is its own code, a
// text its code by name ("ARM_ALL_MODULES" 5), any other text 0.
unsigned long SequencerControlCode(const DataItem& value);
