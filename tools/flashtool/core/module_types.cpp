// module_types.cpp - the built-in module-type table and its lookups
#include "flashtool/module_types.h"

#include "flashtool/module_record.h"

namespace flashtool {

const std::vector<ModuleType>& ModuleTypeTable() {
  static const std::vector<ModuleType> table = {
      {"R2351A", "", 20, 1},
      {"R2318A", "r2318_4Mb.xs", 688, 0},
      {"R2350B", "r2350b_4Mb.xs", 698, 2},
      {"R2353A", "r2353a_4Mb.xs", 703, 2},
      {"R2357A", "r2357a_4Mb.xs", 716, 2},
      {"R2318A", "r2318_4Mb.xs", 704, 3},
      {"R2396A", "r2396a_4Mb.xs", 705, 3},
      {"R2311A", "r2311_14a_P*.xs", 706, 4},
      {"R2314A", "r2311_14a_P*.xs", 707, 4},
      {"R2318B", "r2318b_P*.xs", 708, 4},
      {"R2313A", "r2313_17a_P*.xs", 709, 5},
      {"R2317A", "r2313_17a_P*.xs", 710, 5},
      {"R2313B", "r2313_17a_P*.xs", 717, 5},
      {"R2317B", "r2313_17a_P*.xs", 718, 5},
      {"R2385A", "r2318b_P*.xs", 713, 4},
      {"R2388A", "r2318b_P*.xs", 714, 4},
      {"S2313A", "s2313a_P*.xs", 719, 5},
      {"R2338A", "r2338_36a_P1.xs", 752, 6},
      {"R2336A", "r2338_36a_P1.xs", 753, 6},
      {"S2346A", "s2346_49a_P1.xs", 754, 6},
      {"S2349A", "s2346_49a_P1.xs", 755, 6},
  };
  return table;
}

const ModuleType* TypeByCode(int modelCode) {
  for (const ModuleType& type : ModuleTypeTable())
    if (type.modelCode == modelCode) return &type;
  return nullptr;
}

const ModuleType* TypeByName(const std::string& name) {
  for (const ModuleType& type : ModuleTypeTable())
    if (type.name == name) return &type;
  return nullptr;
}

std::string NameText(const ModuleRecord& record) {
  return record.name + " (LA: " + record.address + ", Slot: " + record.slot +
         ", Frame: " + record.frame + ")";
}

}  // namespace flashtool
