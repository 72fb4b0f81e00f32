// registerword.cpp - value items to and from the 32-bit words of module registers
#include "core/objectmodel/registerword.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionreport.h"
#include "basetypes/dataitem.h"
#include "hwengine/descriptions/instrument.h"

#include <cstring>

namespace {

ExState WrongKind(const DataItem& value, const Instrument& instrument, ConditionList& conditions) {
  return Report(conditions, 2, "FW_IO_WRONG_TYPE_OF_PARAM_ERR", instrument.GetName(),
                dit2userStr(value.ValueType()));
}

}  // namespace

ExState RegisterWordOf(const DataItem& value, std::uint32_t& word, const Instrument& instrument,
                       ConditionList& conditions) {
  switch (value.ValueType()) {
    case DIintT:
      word = static_cast<std::uint32_t>(value.i());
      return 0;
    case DIuintT:
      word = static_cast<std::uint32_t>(value.u());
      return 0;
    case DIfloatT: {
      float number = value.f();
      std::memcpy(&word, &number, sizeof word);
      return 0;
    }
    default:
      return WrongKind(value, instrument, conditions);
  }
}

ExState StoreRegisterWord(std::uint32_t word, DataItem& value, const Instrument& instrument,
                          ConditionList& conditions) {
  switch (value.ValueType()) {
    case DIintT:
      value.i(static_cast<long>(static_cast<std::int32_t>(word)));
      return 0;
    case DIuintT:
      value.u(static_cast<unsigned long>(word));
      return 0;
    case DIfloatT: {
      float number = 0;
      std::memcpy(&number, &word, sizeof number);
      value.f(number);
      return 0;
    }
    default:
      return WrongKind(value, instrument, conditions);
  }
}
