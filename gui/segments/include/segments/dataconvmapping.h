// dataconvmapping.h - what the data conversion dialog sends: the new coding from its label and
// the mapping of every old code position to a new state, and the icons of the states
#pragma once

#include <cstdint>
#include <vector>

#include "basetypes/dstring.h"

// The new state chosen for an old state.
enum ConversionChoice : std::uint16_t { kChoose0 = 0, kChooseX = 1, kChoose1 = 2 };

// The coding sent for a label: a label of three characters gets a blank after its first one
// ("0x1" is sent as "0 x1"); other labels go as they are.
Dstring ConversionCoding(const Dstring& label);
// The old coding's states (its characters without blanks), in coding order.
Dstring ConversionStates(const Dstring& oldCoding);
// Every state becomes "0" except the last, which becomes "1".
std::vector<std::uint16_t> DefaultConversionChoices(std::size_t states);
// One character per code position of the old coding: "0" for a blank, else "0", "x" or "1" by
// the state's choice. Choices missing for later states count as "0".
Dstring ConversionMapping(const Dstring& oldCoding, const std::vector<std::uint16_t>& choices);
// The icon of a state character of kit module "DataConv" (either case); null for a character
// that has none.
const char* StateIconName(char state);
