// folders.cpp - configured serial tester directories and the data folder
#include "serialtester/frame/folders.h"

#include "portlayer/io_config.h"
#include "rigmodel/drivetable.h"

std::string LumiFolder(const std::string& configured) {
  std::string directory = configured;
  std::string resolved;
  if (DriveTable::FromSettings().Resolve(directory, resolved)) directory = resolved;
  if (directory.empty() || (directory.back() != '/' && directory.back() != '\\')) directory += '/';
  return directory;
}

std::string LumiDataFolder() {
  char directory[IoConfig::kTextBytes] = {};
  IoConfig().Read_Lumivane_FirmwareServerDirectory(directory);
  return LumiFolder(directory) + "data/";
}
