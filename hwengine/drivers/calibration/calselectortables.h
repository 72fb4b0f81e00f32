// calselectortables.h - which block inside a module holds each calibration property's data
#pragma once

#include <cstdint>

class Dstring;

// One calibration block: the property name, the selectors that write and read it, and the
// data kind that packs it (see moduledata.h). A row with a null name ends a table.
struct CalSelectorRow {
  const char* name;
  std::uint32_t writeSelector;
  std::uint32_t readSelector;
  unsigned dataKind;
};

// The module-wide blocks of the clock modules and of the clock front end.
extern const CalSelectorRow kBoardCalibration[];
// The per-pin blocks of the R2396A groups and of the R2390, R2393, R2329 and R23IO front ends.
extern const CalSelectorRow kFrontEndCalibration[];
// The measurement parameters of the analyzer groups and front ends.
extern const CalSelectorRow kMeasurementParameters[];
// The module-wide blocks of the data modules.
extern const CalSelectorRow kDataModuleBoardCalibration[];
// The per-pin blocks of the R2316B and R2319B family of front ends.
extern const CalSelectorRow kR2316BFamilyCalibration[];
// The per-pin blocks of the R2311A and R2314A family of front ends.
extern const CalSelectorRow kR2311AFamilyCalibration[];

// The row of the name; null when the table has none.
const CalSelectorRow* FindCalSelector(const CalSelectorRow* table, const Dstring& name);
