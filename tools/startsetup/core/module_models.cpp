// module_models.cpp - the module types the system builder knows
#include "startsetup/module_models.h"

namespace startsetup {

namespace {

constexpr ModuleModel kModels[kModelRows] = {
    {"R2351A", 20, ModuleClass::NotStored},  {"R2318A", 688, ModuleClass::Data},
    {"R2350B", 698, ModuleClass::Clock},     {"R2353A", 703, ModuleClass::Clock},
    {"R2357A", 716, ModuleClass::Clock},     {"R2318A", 704, ModuleClass::Data},
    {"R2396A", 705, ModuleClass::R2396A},    {"R2311A", 706, ModuleClass::Data},
    {"R2314A", 707, ModuleClass::Data},      {"R2318B", 708, ModuleClass::Data},
    {"R2313A", 709, ModuleClass::Multiplexer}, {"R2317A", 710, ModuleClass::Multiplexer},
    {"R2313B", 717, ModuleClass::Multiplexer}, {"R2317B", 718, ModuleClass::Multiplexer},
    {"R2385A", 713, ModuleClass::Data},      {"R2388A", 714, ModuleClass::Data},
    {"S2313A", 719, ModuleClass::Data},      {"R2338A", 752, ModuleClass::R2338A},
    {"R2336A", 753, ModuleClass::R2338A},    {"S2346A", 754, ModuleClass::Data},
    {"S2349A", 755, ModuleClass::Data},      {"", 0, ModuleClass::NotStored},
};

}  // namespace

const ModuleModel& ModelRow(int row) {
  return kModels[row >= 0 && row < kModelRows ? row : kEmptyRow];
}

int FindModelRow(int modelCode) {
  for (int row = 0; row < kModelRows; ++row)
    if (kModels[row].modelCode == modelCode) return row;
  return -1;
}

}  // namespace startsetup
