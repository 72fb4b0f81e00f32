// program_table.cpp - the instrument programs the registry knows; executables matched to them
#include "program_table.h"

#include <strings.h>

namespace {

const ProgramRow kPrograms[] = {
    {VyrProcHwprime, "hwprime", ".exe", 1, true, "Resource Manager Starter/Synchronizer"},
    {VyrProcStartsetup, "startsetup", ".exe", 1, true, "Startup Configuration"},
    {VyrProcFrontdesk, "frontdesk", ".exe", 0, false, "User Interface"},
    {VyrProcRigdaemon, "rigdaemon", ".exe", 1, true, "Firmware Server"},
    {VyrProcS275xfw, "s275xfw", ".exe", 1, true, "Firmware Server"},
    {VyrProcBusgateway, "busgateway", ".exe", 1, false, "GPIB Platform Gateway"},
    {VyrProcFlashtool, "flashtool", ".exe", 1, true, "Module Update"},
    {VyrProcRiglaunch, "riglaunch", ".exe", 0, false, "Program Launcher"},
    {VyrProcRigcheck, "rigcheck", ".exe", 1, false, "Diagnostics Tool"},
};

}  // namespace

const ProgramRow* RowById(VyrProcessID id) {
  for (const ProgramRow& row : kPrograms)
    if (row.id == id) return &row;
  return nullptr;
}

const ProgramRow* RowByPath(const std::string& path) {
  const std::string name = path.substr(path.find_last_of('/') + 1);
  for (const ProgramRow& row : kPrograms) {
    if (strcasecmp(name.c_str(), row.file) == 0 ||
        strcasecmp(name.c_str(), ProgramFileName(row).c_str()) == 0)
      return &row;
  }
  return nullptr;
}

std::string ProgramFileName(const ProgramRow& row) {
  return std::string(row.file) + row.extension;
}
