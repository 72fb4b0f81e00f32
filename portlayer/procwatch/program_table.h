// program_table.h - the instrument programs the registry knows; executables matched to them
#pragma once

#include "procwatch/process_info.h"

#include <string>

struct ProgramRow {
  VyrProcessID id;
  const char* file;       // "rigdaemon"
  const char* extension;  // ".exe"
  int maxInstances;       // 0: unlimited
  bool exclusiveVxi;
  const char* description;
};

const ProgramRow* RowById(VyrProcessID id);
// The row whose program the executable at `path` runs: its file name equals the row's file
// name with or without the extension, without regard to case. Null when none does.
const ProgramRow* RowByPath(const std::string& path);
// "rigdaemon.exe"
std::string ProgramFileName(const ProgramRow& row);
