// module_record.h - one module found by the scan, and one entry of an update run
#pragma once

#include "portlayer/io_types.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace flashtool {

struct ModuleRecord {
  std::string slot;
  std::string frame;
  std::string interfaceName;
  std::string address;
  std::string name;
  std::string coreBios;
  std::string specialBios;
  std::string needsUpdateText;
  std::string biosFile;
  std::string biosFileVersion;
  void* handle = nullptr;
  ModeA24 mode = 1;
  bool selected = false;
  bool needsUpdate = false;
  bool recognised = false;
  bool retryAllowed = true;
  bool erased = false;
  bool moreData = false;
  bool failed = false;
  bool finalCheckDone = false;
};

using ModuleList = std::vector<ModuleRecord>;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A record copied for an update run, with its BIOS file while the run has it open. The file
// closes with the entry, so none stays open after a run.
struct UpdateEntry {
  ModuleRecord record;
  std::unique_ptr<std::FILE, FileCloser> file;
};

// "name (LA: a, Slot: s, Frame: f)", as the run and the self test log a module.
std::string NameText(const ModuleRecord& record);

}  // namespace flashtool
