// module_models.h - the module types the system builder knows, by VXI model code
#pragma once

namespace startsetup {

// How the builder treats a module type.
enum class ModuleClass {
  NotStored,       // R2351A and the empty slot
  Clock,           // R2350B, R2353A, R2357A
  R2396A,
  Multiplexer,     // R2313A/B, R2317A/B (the demultiplexers too)
  Data,
  R2338A,          // R2338A and R2336A
};

struct ModuleModel {
  const char* name;  // at most 14 characters
  int modelCode;
  ModuleClass kind;
};

inline constexpr int kModelRows = 22;
inline constexpr int kEmptyRow = 21;  // the row of an empty slot

const ModuleModel& ModelRow(int row);
// The first row with that model code, or -1.
int FindModelRow(int modelCode);

}  // namespace startsetup
