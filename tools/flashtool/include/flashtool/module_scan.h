// module_scan.h - finding the modules behind the configured interfaces and what they run
#pragma once

#include "flashtool/module_record.h"

#include <string>

namespace flashtool {

class UpdateEngine;

// Scans every used VXI interface, then every used GPIB-VXI interface, numbering frames across
// them. True when at least one interface was scanned.
bool ScanSystem(UpdateEngine& engine, bool silent, ModuleList& modules, std::string& error);
// One interface; appends a record (opened and locked) per module taken.
bool ScanInterface(UpdateEngine& engine, const std::string& interface, bool silent,
                   ModuleList& modules, std::string& error, int& frameCounter);
// Scans, names unknown modules and decides the updates: the number of modules needing one,
// or -1 when the scan failed.
int RefreshModuleList(UpdateEngine& engine, bool silent, ModuleList& modules);

}  // namespace flashtool
