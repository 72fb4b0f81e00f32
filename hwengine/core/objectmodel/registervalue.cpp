// registervalue.cpp - register values of new property values
#include "core/objectmodel/registervalue.h"

#include "basetypes/conditionreport.h"
#include "basetypes/dataitem.h"

RegisterValueKind KindOfRegisterValue(const DataItem& value) {
  switch (value.ValueType()) {
    case DIstringT: return RegisterValueKind::Enumeration;
    case DIdoubleT: return RegisterValueKind::Double;
    default: return RegisterValueKind::AsIs;
  }
}

ExState RefuseEnumMapping(const DataItem& value, ConditionList& conditions) {
  return Report(conditions, 2, "FW_INTERNAL_ENUM_MAPPING", value.s());
}

ExState StoreDoubleAsFloat(const DataItem& value, DataItem& out) {
  out = DataItem(static_cast<float>(value.d()));
  return 0;
}
