// typedvalue.cpp - values of descriptor rows read by data type
#include "core/objectmodel/typedvalue.h"

#include <cstdint>
#include <cstring>

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"

DataItem ReadTypedValue(int dataType, const void* value) {
  switch (dataType) {
    case DIintT: {
      std::int32_t number = 0;
      if (value != nullptr) std::memcpy(&number, value, sizeof number);
      return DataItem(static_cast<long>(number));
    }
    case DIuintT: {
      std::uint32_t number = 0;
      if (value != nullptr) std::memcpy(&number, value, sizeof number);
      return DataItem(static_cast<unsigned long>(number));
    }
    case DIstringT:
      return DataItem(Dstring(value != nullptr ? static_cast<const char*>(value) : ""));
    case DIfloatT: {
      float number = 0.0f;
      if (value != nullptr) std::memcpy(&number, value, sizeof number);
      return DataItem(number);
    }
    case DIdoubleT: {
      double number = 0.0;
      if (value != nullptr) std::memcpy(&number, value, sizeof number);
      return DataItem(number);
    }
    default:
      return DataItem();
  }
}
