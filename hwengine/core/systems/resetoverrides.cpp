// resetoverrides.cpp - the reset values that the kind of a system gives its period, multiplexers
#include "core/systems/systembuildsteps.h"

#include "basetypes/dataitem.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/systems/system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One override: for the property of that name on modules of that type (null: any module).
struct ResetOverride {
  const char* moduleType;
  const char* property;
  int dataType;
  double value;
};

constexpr ResetOverride kKinds246[] = {{nullptr, "PERIOD", DIdoubleT, 2.5e-9},
                                       {nullptr, "FREQUENCY", DIdoubleT, 4e8},
                                       {nullptr, "SMUX", DIuintT, 16},
                                       {nullptr, "GAMUX", DIfloatT, 1.0},
                                       {nullptr, "TRIGMUX", DIfloatT, 0.25}};

constexpr ResetOverride kKind8[] = {{nullptr, "PERIOD", DIdoubleT, 1.0046939300411523e-10},
                                    {nullptr, "FREQUENCY", DIdoubleT, 9.95328e9},
                                    {nullptr, "SMUX", DIuintT, 256},
                                    {nullptr, "GAMUX", DIfloatT, 1.0},
                                    {nullptr, "TRIGMUX", DIfloatT, 0.0625}};

// Kinds 10, 12 and 14 run at 2.48832 GHz; kind 18 too, with more modules on top.
constexpr ResetOverride kClock2488[] = {{nullptr, "PERIOD", DIdoubleT, 4.0187757201646093e-10},
                                       {nullptr, "FREQUENCY", DIdoubleT, 2.48832e9},
                                       {nullptr, "SMUX", DIuintT, 64}};

constexpr ResetOverride kR2396AGamux2488[] = {{"R2396A", "GAMUX", DIfloatT, 0.25}};

constexpr ResetOverride kGamux2488[] = {
    {"R2318A", "GAMUX", DIfloatT, 1.0},  {"R2318B", "GAMUX", DIfloatT, 1.0},
    {"R2385A", "GAMUX", DIfloatT, 1.0},  {"R2388A", "GAMUX", DIfloatT, 1.0},
    {"R2311A", "GAMUX", DIfloatT, 4.0},  {"R2314A", "GAMUX", DIfloatT, 4.0},
    {"S2313A", "GAMUX", DIfloatT, 4.0},  {"R2338A", "GAMUX", DIfloatT, 16.0},
    {"R2336A", "GAMUX", DIfloatT, 16.0}};

// The serial testers' multiplexers (all of kind 19), then kind 18's extra delays.
constexpr ResetOverride kKind18Extras[] = {{"S2346A", "GAMUX", DIfloatT, 1.0},
                                           {"S2349A", "GAMUX", DIfloatT, 1.0},
                                           {"R2396A", "ExtraDelay", DIfloatT, 3.68e-07},
                                           {"R2318B", "ExtraDelay", DIfloatT, 3.68e-07},
                                           {"R2385A", "ExtraDelay", DIfloatT, 3.68e-07},
                                           {"R2388A", "ExtraDelay", DIfloatT, 3.68e-07}};
constexpr std::size_t kKind19Count = 2;

constexpr ResetOverride kTrigmux2488[] = {{nullptr, "TRIGMUX", DIfloatT, 0.25}};

constexpr ResetOverride kKinds9111315[] = {{nullptr, "PERIOD", DIdoubleT, 6.430041152263375e-09},
                                           {nullptr, "FREQUENCY", DIdoubleT, 1.5552e8}};

// Kind 16; kind 17 adds CLK_GEN.
constexpr ResetOverride kKinds1617[] = {
    {nullptr, "PERIOD", DIdoubleT, 2.5117348251028808e-11},
    {nullptr, "FREQUENCY", DIdoubleT, 3.981312e10},
    {nullptr, "SMUX", DIuintT, 1024},
    {"R2396A", "GAMUX", DIfloatT, 0.015625},
    {"R2318A", "GAMUX", DIfloatT, 0.0625},
    {"R2318B", "GAMUX", DIfloatT, 0.0625},
    {"S2313A", "GAMUX", DIfloatT, 0.0625},
    {"R2385A", "GAMUX", DIfloatT, 0.0625},
    {"R2388A", "GAMUX", DIfloatT, 0.0625},
    {"R2311A", "GAMUX", DIfloatT, 0.25},
    {"R2314A", "GAMUX", DIfloatT, 0.25},
    {"R2313A", "GAMUX", DIfloatT, 1.0},
    {"R2313B", "GAMUX", DIfloatT, 1.0},
    {"R2317A", "GAMUX", DIfloatT, 1.0},
    {"R2317B", "GAMUX", DIfloatT, 1.0},
    {"R2338A", "GAMUX", DIfloatT, 1.0},
    {"R2336A", "GAMUX", DIfloatT, 1.0},
    {nullptr, "TRIGMUX", DIfloatT, 0.015625},
    {nullptr, "EXT_CLK_MULT", DIuintT, 16},
    {"S2346A", "GAMUX", DIfloatT, 0.25},
    {"S2349A", "GAMUX", DIfloatT, 0.25},
    {nullptr, "CLK_GEN", DIuintT, 6}};
constexpr std::size_t kKind16Count = std::size(kKinds1617) - 1;

// A run of overrides; a kind applies its runs in order.
struct OverrideList {
  const ResetOverride* rows;
  std::size_t count;
};

template <std::size_t Count>
constexpr OverrideList All(const ResetOverride (&rows)[Count]) {
  return {rows, Count};
}

std::vector<OverrideList> OverridesOfKind(int kind) {
  switch (kind) {
    case 2: case 4: case 6: return {All(kKinds246)};
    case 8: return {All(kKind8)};
    case 10: case 12: case 14: return {All(kClock2488), All(kGamux2488), All(kTrigmux2488)};
    case 9: case 11: case 13: case 15: return {All(kKinds9111315)};
    case 16: return {{kKinds1617, kKind16Count}};
    case 17: return {All(kKinds1617)};
    case 18:
      return {All(kClock2488), All(kR2396AGamux2488), All(kGamux2488), All(kKind18Extras),
              All(kTrigmux2488)};
    case 19: return {{kKind18Extras, kKind19Count}};
    default: return {};
  }
}

DataItem OverrideItem(const ResetOverride& row) {
  switch (row.dataType) {
    case DIuintT: return DataItem(static_cast<unsigned long>(row.value));
    case DIfloatT: return DataItem(static_cast<float>(row.value));
    default: return DataItem(row.value);
  }
}

// The module type of the property's first pin is a beginning of the override's type.
bool Applies(const ResetOverride& row, const Property& property) {
  if (row.moduleType == nullptr) return true;
  const Pin* pin = property.FirstPin();
  const Instrument* instrument = pin != nullptr ? pin->GetPinInstrument() : nullptr;
  if (instrument == nullptr) return false;
  const Dstring& type = instrument->GetType();
  return std::strncmp(row.moduleType, type.c_str(), type.length()) == 0;
}

// "(unit,low,high,preferred,step)" moves its exponent range and preferred exponent to the
// value's engineering exponent; any other text stays.
void AdjustAttribute(Property& property, double value) {
  if (value == 0.0) return;
  const std::string text = property.GetAttribute().c_str();
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') return;
  std::vector<std::string> parts;
  std::size_t begin = 1;
  for (std::size_t comma; (comma = text.find(',', begin)) != std::string::npos;) {
    parts.push_back(text.substr(begin, comma - begin));
    begin = comma + 1;
  }
  parts.push_back(text.substr(begin, text.size() - 1 - begin));
  if (parts.size() != 5) return;
  char* end = nullptr;
  const long low = std::strtol(parts[1].c_str(), &end, 10);
  if (end == parts[1].c_str() || *end != '\0') return;
  const long high = std::strtol(parts[2].c_str(), &end, 10);
  if (end == parts[2].c_str() || *end != '\0') return;
  const int exponent = 3 * static_cast<int>(std::floor(std::log10(std::fabs(value)) / 3));
  Dstring adjusted;
  adjusted.sprintf("(%s,%d,%d,%d,%s)", parts[0].c_str(),
                   static_cast<int>(std::min<long>(low, exponent)),
                   static_cast<int>(std::max<long>(high, exponent)), exponent, parts[4].c_str());
  property.SetAttribute(adjusted);
}

}  // namespace

ExState ApplyResetOverrides(System& system, ConditionList& conditions) {
  for (const OverrideList& list : OverridesOfKind(system.GetSystemKind()))
    for (const ResetOverride* row = list.rows; row != list.rows + list.count; ++row)
      for (unsigned long i = 0; Property* property = system.GetProperty(i); ++i) {
        if (property->GetName() != row->property || !Applies(*row, *property)) continue;
        if (ExState refused = property->SetResetValue(OverrideItem(*row), conditions))
          return refused;
        if (row->dataType == DIfloatT || row->dataType == DIdoubleT)
          AdjustAttribute(*property, row->value);
      }
  return 0;
}
