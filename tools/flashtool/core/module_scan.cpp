// module_scan.cpp - frame listing, model codes, BIOS files and module versions per interface
#include "flashtool/module_scan.h"

#include "flashtool/module_types.h"
#include "flashtool/prompter.h"
#include "flashtool/update_engine.h"
#include "flashtool/versions.h"
#include "format_text.h"
#include "module_io_names.h"

#include "portlayer/io.h"
#include "portlayer/io_config.h"
#include "portlayer/io_err_string.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace flashtool {

namespace {

constexpr int kFrameEntries = 100;
constexpr unsigned long kSimpleQuery = 400;
constexpr unsigned long kComplexQuery = 402;
constexpr unsigned long kBiosFileQuery = 8;
constexpr unsigned long kAccessQuery = 13;
// The largest answer block a module sends.
constexpr std::size_t kAnswerBytes = 61440;

// A module the frame listing gave that the scan takes.
struct Taken {
  unsigned long address = 0;
  int slot = 0;
  int frameClass = 1;
  int code = 0;
  std::string name;
  std::string biosFile;
  std::string biosFileVersion;
  std::string core;
  std::string special;
  ModeA24 keptMode = 1;
};

// Opens the module and reads its model code from register 1.
bool ReadModelCode(UpdateEngine& engine, const std::string& interface, Taken& module,
                   void*& handle, std::string& error) {
  ModeA24 mode = 1;
  if (!engine.OpenModule(interface, module.address, mode, handle, error)) return false;
  unsigned short value = 0;
  const char* message = nullptr;
  if (engine.io().Rd16(kPath, handle, 1, value, &message) != IoSuccess) {
    engine.Fail(error, FormatText("<VISA Error> %s", MessageText(message)));
    std::string ignored;
    engine.OpenModule(interface, 0, mode, handle, ignored);
    return false;
  }
  module.code = value & 0xFFF;
  return true;
}

// The BIOS file the module's type names, with "*" filled from the module's answer, and its
// version; the interface's first module chooses the folder of the BIOS files.
void ReadBiosFile(UpdateEngine& engine, Taken& module, void* handle, bool first) {
  const ModuleType* type = TypeByCode(module.code);
  module.biosFile = type ? type->filePattern : std::string();
  std::size_t star = module.biosFile.find('*');
  if (star != std::string::npos) {
    IoErrString conditions;
    std::int32_t answer = 0;
    if (engine.io().RdSimpleDataWithWait(kPath, handle, kSimpleQuery, kBiosFileQuery, &answer, 0,
                                         conditions, 1, 90, OtherStatIsError) == IoSuccess) {
      if (answer < 10 && answer != -1)
        module.biosFile.replace(star, 1, std::to_string(answer).substr(0, 1));
    } else {
      engine.Log("");
      engine.Log(FormatText("<Read Simple Data> (Alt. BIOS file Query) generated the following "
                            "errors\n %s",
                            conditions.content()));
      engine.prompter().Show("Unable to obtain BIOS Id for file " + module.biosFile, "",
                             BoxIcon::None, BoxButtons::Ok);
    }
  }
  if (first) ChooseBiosFolder(engine, module.biosFile);
  BiosFileVersion(engine, module.biosFile, module.biosFileVersion);
}

void MakeReady(UpdateEngine& engine, void* handle, ModeA24 mode) {
  std::string error;
  if (!engine.ForceModuleReady(handle, mode, true, error)) engine.ShowError(error);
}

// Asks the module of a type with version queries for its two BIOS versions; false ends the
// interface's scan.
bool QueryModuleVersions(UpdateEngine& engine, const ModuleType& type, Taken& module, void* handle,
                         ModeA24 mode, std::string& error) {
  MakeReady(engine, handle, mode);
  if (type.queryKind >= 4) {
    IoErrString conditions;
    std::int32_t answer = 0;
    if (engine.io().RdSimpleDataWithWait(kPath, handle, kSimpleQuery, kAccessQuery, &answer, 0,
                                         conditions, mode, 5, OtherStatIsError) == IoSuccess) {
      module.keptMode = answer != 0 ? 2 : 1;
    } else {
      engine.Log("");
      engine.Log(FormatText("<Read Simple Data> (Access Query) generated the following errors\n %s",
                            conditions.content()));
      module.keptMode = 1;
    }
    MakeReady(engine, handle, mode);
  }
  IoErrString conditions;
  std::vector<std::uint8_t> answer(kAnswerBytes);
  unsigned long length = 0;
  if (engine.io().RdCplxDataWithWait(kPath, handle, kComplexQuery, 0, length, answer.data(), 0,
                                     conditions, mode, 5, OtherStatIsError) != IoSuccess) {
    engine.Log("");
    error = FormatText("<Read Complex Data> generated the following errors\n %s",
                       conditions.content());
    engine.Log(error);
    return false;
  }
  ParseVersionAnswer(answer.data(), std::min<std::size_t>(length, answer.size()), module.core,
                     module.special);
  return true;
}

// Reads the two BIOS versions the module runs and waits until the module is ready; false ends
// the interface's scan.
bool ReadModuleVersions(UpdateEngine& engine, Taken& module, void* handle, ModeA24 mode,
                        std::string& error) {
  const ModuleType* type = TypeByCode(module.code);
  if (!type) {
    std::string ready;
    if (module.code == kBareModuleCode && !engine.ForceModuleReady(handle, mode, false, ready))
      engine.ShowError(ready);
    engine.Log("");
    engine.Log(FormatText("Module with LA=0x%X, VXI-ID 0x%X unknown or generated the following "
                          "errors:\n> %s\n",
                          static_cast<unsigned>(module.address), static_cast<unsigned>(module.code),
                          ready.c_str()));
  } else if (type->queryKind != 1 && !QueryModuleVersions(engine, *type, module, handle, mode, error)) {
    return false;
  }
  return engine.WaitModuleReady(handle, mode, 90, error);
}

int FrameClass(unsigned long address) {
  return address <= 127 ? 1 : address <= 191 ? 2 : 3;
}

}  // namespace

bool ScanInterface(UpdateEngine& engine, const std::string& interface, bool silent,
                   ModuleList& modules, std::string& error, int& frameCounter) {
  std::array<_INSTR_IN_FRAME, kFrameEntries> list{};
  const char* message = nullptr;
  if (engine.io().RdFrameInfo(kPath, interface.c_str(), list.data(), kFrameEntries, &message) !=
      IoSuccess) {
    if (!silent)
      return engine.Fail(error, FormatText("<VISA Interface %s Error> %s", interface.c_str(),
                                           MessageText(message)));
    engine.Fail(error, FormatText("No Hardware found in %s, so nothing to update...",
                                  interface.c_str()));
    return true;
  }
  if (message)
    engine.Log(FormatText("<VISA Interface %s Warning> %s", interface.c_str(), message));
  if (list[0].ModelCode == 0) {
    engine.Log(FormatText("Interface %s: No modules found! %s", interface.c_str(), MessageText(message)));
    if (!silent) return false;
  }

  std::vector<Taken> taken;
  for (const _INSTR_IN_FRAME& entry : list) {
    if (entry.ManufactureId != kVelmoraManufacturer) continue;
    if (!TypeByCode(entry.ModelCode) && entry.ModelCode != kBareModuleCode) continue;
    if (entry.LogicalAddress < 0 || entry.LogicalAddress > 254)
      return engine.Fail(error, "<Error> Logical Address out of range");
    Taken module;
    module.address = static_cast<unsigned long>(entry.LogicalAddress);
    module.slot = entry.SlotNr;
    module.frameClass = FrameClass(module.address);
    taken.push_back(module);
  }

  void* handle = nullptr;
  ModeA24 openMode = 1;
  for (Taken& module : taken) {
    if (!ReadModelCode(engine, interface, module, handle, error)) return false;
    const ModuleType* type = TypeByCode(module.code);
    module.name = type ? type->name : std::string();
  }
  for (Taken& module : taken) {
    if (!ReadModelCode(engine, interface, module, handle, error)) return false;
    ReadBiosFile(engine, module, handle, &module == &taken.front());
  }
  for (Taken& module : taken) {
    openMode = 1;
    if (!engine.OpenModule(interface, module.address, openMode, handle, error)) return false;
    if (!ReadModuleVersions(engine, module, handle, openMode, error)) {
      std::string ignored;
      engine.OpenModule(interface, 0, openMode, handle, ignored);
      return false;
    }
  }
  engine.OpenModule(interface, 0, openMode, handle, error);

  std::array<int, 4> frameOfClass{};
  frameOfClass[1] = frameCounter++;
  for (int frameClass : {2, 3}) {
    for (const Taken& module : taken)
      if (module.frameClass == frameClass) {
        frameOfClass[static_cast<std::size_t>(frameClass)] = frameCounter++;
        break;
      }
  }
  for (const Taken& module : taken) {
    ModuleRecord record;
    record.slot = FormatText("%d", module.slot);
    record.frame = FormatText("%d", frameOfClass[static_cast<std::size_t>(module.frameClass)]);
    record.interfaceName = interface;
    record.address = FormatText("%d", static_cast<int>(module.address));
    record.mode = module.keptMode;
    if (engine.io().OpenHandle(kPath, record.handle, interface.c_str(), module.address,
                               record.mode, &message) != IoSuccess) {
      engine.Fail(error, FormatText("<VISA Error> %s LA=%d %s", interface.c_str(),
                                    static_cast<int>(module.address), MessageText(message)));
      return false;
    }
    if (engine.io().LockHandleWithWait(kPath, record.handle, &message, 90) != IoSuccess) {
      engine.Fail(error, FormatText("<VISA Error> %s: %s", interface.c_str(), MessageText(message)));
      engine.io().CloseHandle(kPath, record.handle, &message);
      return false;
    }
    record.name = module.name;
    record.coreBios = module.core;
    record.specialBios = module.special;
    record.biosFile = module.biosFile;
    record.biosFileVersion = module.biosFileVersion;
    modules.push_back(std::move(record));
  }
  return true;
}

bool ScanSystem(UpdateEngine& engine, bool silent, ModuleList& modules, std::string& error) {
  IoErrString conditions;
  if (engine.config().Interfaces_ReadFromRegistry(conditions, false) != IoSuccess) {
    error = conditions.content();
    return false;
  }
  int frameCounter = 1;
  bool scanned = false;
  std::string overall;
  auto scan = [&](const std::string& interface) {
    std::string interfaceError;
    if (ScanInterface(engine, interface, silent, modules, interfaceError, frameCounter))
      scanned = true;
    else
      overall += interfaceError;
  };
  for (int index = 0; index < 256; ++index)
    if (engine.config().VXI_Used(index)) scan("VXI" + std::to_string(index));
  for (int index = 0; index < 256; ++index)
    if (engine.config().GPIB_VXI_Used(index)) scan("GPIB-VXI" + std::to_string(index));
  error = overall;
  return scanned;
}

int RefreshModuleList(UpdateEngine& engine, bool silent, ModuleList& modules) {
  engine.Log("");
  engine.Log("Getting version info from modules:");
  std::string error;
  if (!ScanSystem(engine, silent, modules, error)) {
    engine.prompter().Show(error, "", BoxIcon::Error, BoxButtons::Ok);
    return -1;
  }
  int count = 0;
  for (ModuleRecord& record : modules) {
    if (record.name.empty()) {
      if (silent) {
        record.name = "<other>";
        ++count;
      } else {
        record.name = engine.prompter().AskModuleName(record.address, record.slot, record.frame);
      }
    }
    const ModuleType* type = TypeByName(record.name);
    if (!type) record.name = "<other>";
    record.needsUpdate = false;
    if (!type || type->filePattern.empty()) {
      record.coreBios.clear();
      record.specialBios.clear();
      record.needsUpdateText.clear();
      record.recognised = false;
    } else {
      if (record.specialBios.empty() || record.biosFileVersion.empty()) {
        record.needsUpdateText = "?";
      } else {
        record.needsUpdate = VersionCompare(record.specialBios, record.biosFileVersion) < 0;
        record.needsUpdateText = record.needsUpdate ? "yes" : "no";
      }
      record.recognised = true;
      if (record.needsUpdate) ++count;
    }
    record.selected = false;
    engine.Log("  " + record.name + "  LA: " + record.address + "  Slot: " + record.slot +
               "  Frame: " + record.frame + "  UrBios: " + record.coreBios + "  SpBios: " +
               record.specialBios + "  Update: " + record.needsUpdateText);
  }
  return count;
}

}  // namespace flashtool
