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
// The frame list of one interface: at most this many records, the maker's records by its id,
// at most three frames (one per logical-address range).
inline constexpr int kFrameListEntries = 96;
inline constexpr int kMakerId = 4095;
inline constexpr int kFramesPerInterface = 3;
// The fields an identification string has before its front ends.
inline constexpr int kIdentificationFields = 7;
inline constexpr int kEmptyRow = 21;  // the row of an empty slot

const ModuleModel& ModelRow(int row);
// The first row with that model code, or -1.
int FindModelRow(int modelCode);

}  // namespace startsetup
