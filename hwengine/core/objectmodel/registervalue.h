// registervalue.h - how the drivers turn a property's new value into a register value
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataItem;

// Strings go through the driver's enumeration mapping, doubles are written as floats, every
// other kind as it is.
// The drivers' register writes: the time-out they give the module, and the status word of a
// module that is ready for the next write.
inline constexpr unsigned long kWriteTimeOut = 30;
inline constexpr unsigned long kModuleReady = 1;

enum class RegisterValueKind { AsIs, Enumeration, Double };
RegisterValueKind KindOfRegisterValue(const DataItem& value);

// The mapping of drivers without enumerations: FW_INTERNAL_ENUM_MAPPING with the text, 2.
ExState RefuseEnumMapping(const DataItem& value, ConditionList& conditions);
// The double value as a float item; 0.
ExState StoreDoubleAsFloat(const DataItem& value, DataItem& out);
