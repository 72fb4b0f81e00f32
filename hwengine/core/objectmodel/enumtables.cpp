// enumtables.cpp - the drivers' name tables: names to register values, checks, sequencer controls
#include "hwengine/objectmodel/enumtables.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionreport.h"
#include "basetypes/dataitem.h"

namespace {

// The sequencer control words a "RUN_STOP" text may hold. "ARM_ALL_WOR_MODULES" has no
// code of its own and, like any text not listed, gives 0.
const EnumValueRow kSequencerControls[] = {{"START_NORMAL_MODULES", 0},
                                           {"STOP_NORMAL_MODULES", 1},
                                           {"START_CENTRAL_MODULE", 2},
                                           {"STOP_CENTRAL_MODULE", 3},
                                           {"ARM_ALL_MODULES", 5},
                                           {"STEP_CENTRAL_MODULE", 6},
                                           {"STEP_NORMAL_MODULES", 7},
                                           {nullptr, 0}};

template <class Row>
const Row* FindRow(const Dstring& name, const Row* table) {
  for (const Row* row = table; row && row->name; ++row)
    if (name == row->name) return row;
  return nullptr;
}

ExState UndefinedName(const Dstring& name, ConditionList& conditions) {
  return Report(conditions, 2, "FW_ERR_UNDEFINED_PROPERTY", name);
}

}  // namespace

ExState LookupEnumValue(DataItem& out, const Dstring& name, const EnumValueRow* table,
                        ConditionList& conditions) {
  out.u(0ul);
  const EnumValueRow* row = FindRow(name, table);
  if (!row) return UndefinedName(name, conditions);
  out.u(static_cast<unsigned long>(row->value));
  return 0;
}

ExState LookupEnumTriple(int& first, int& second, int& third, const Dstring& name,
                         const EnumTripleRow* table, ConditionList& conditions) {
  const EnumTripleRow* row = FindRow(name, table);
  if (!row) return UndefinedName(name, conditions);
  first = row->first;
  second = row->second;
  third = row->third;
  return 0;
}

ExState CheckEnumValue(const DataItem& value, const EnumValueRow* table,
                       ConditionList& conditions) {
  switch (value.ValueType()) {
    case DIstringT:
      return FindRow(value.s(), table) ? 0 : UndefinedName(value.s(), conditions);
    case DIuintT: {
      for (const EnumValueRow* row = table; row && row->name; ++row)
        if (row->value == value.u()) return 0;
      return Report(conditions, 2, "FW_ERR_UNDEFINED_VALUE", value.u());
    }
    default: {
      return Report(conditions, 2, "FW_ERR_UNDEFINED_TYPE");
    }
  }
}

unsigned long SequencerControlCode(const DataItem& value) {
  if (value.ValueType() == DIuintT) return value.u();
  if (value.ValueType() != DIstringT) return 0;
  const EnumValueRow* row = FindRow(value.s(), kSequencerControls);
  return row ? row->value : 0;
}
