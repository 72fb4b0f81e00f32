// registerword.h - value items to and from the 32-bit words of module registers
#pragma once

#include "basetypes/exstate.h"

#include <cstdint>

class ConditionList;
class DataItem;
class Instrument;

// An int or uint item gives its number, a float its bit pattern; any other kind is refused
// with FW_IO_WRONG_TYPE_OF_PARAM_ERR and 2.
ExState RegisterWordOf(const DataItem& value, std::uint32_t& word, const Instrument& instrument,
                       ConditionList& conditions);
// Stores a read word into the item by the item's kind, refusing other kinds the same way.
ExState StoreRegisterWord(std::uint32_t word, DataItem& value, const Instrument& instrument,
                          ConditionList& conditions);
