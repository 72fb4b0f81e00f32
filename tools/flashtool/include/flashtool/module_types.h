// module_types.h - the module types the update program knows, with their BIOS file patterns
#pragma once

#include <string>
#include <vector>

namespace flashtool {

inline constexpr int kVelmoraManufacturer = 4095;
// A module of this model code is taken by the scan although it has no type of its own.
inline constexpr int kBareModuleCode = 2457;

struct ModuleType {
  std::string name;
  std::string filePattern;  // empty: the type has no BIOS file
  int modelCode = 0;
  int queryKind = 0;  // 1 none; 0, 2, 3 make ready and read; 4 to 6 also the access query
};

// The built-in table, in its order.
const std::vector<ModuleType>& ModuleTypeTable();
// The first row with that code or name, or null.
const ModuleType* TypeByCode(int modelCode);
const ModuleType* TypeByName(const std::string& name);

}  // namespace flashtool
