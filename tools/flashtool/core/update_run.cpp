// update_run.cpp - the three phases of an EEPROM update over all chosen modules
#include "flashtool/update_run.h"

#include "flashtool/download_blocks.h"
#include "flashtool/prompter.h"
#include "flashtool/update_engine.h"
#include "format_text.h"
#include "module_io_names.h"

#include <cstdio>

namespace flashtool {

namespace {

constexpr long kTotalUnits = 780;
constexpr unsigned long kEraseRegister = 33;
constexpr unsigned long kDownloadEndRegister = 77;

bool Write(UpdateEngine& engine, const ModuleRecord& record, unsigned long reg,
           std::uint32_t value, unsigned long statusWord, std::string& error) {
  return engine.WriteRegister(record.handle, record.mode, reg, value, statusWord, error);
}

// The erase-completion passes: each waits for the modules still erasing; a module not ready
// in time gets one retry of the erase.
int CompleteErasure(UpdateEngine& engine, UpdateList& entries) {
  int failed = 0;
  bool retried = true;
  while (retried) {
    retried = false;
    for (UpdateEntry& entry : entries) {
      ModuleRecord& record = entry.record;
      if (record.failed || record.erased) continue;
      std::string name = NameText(record);
      std::string error;
      if (engine.WaitModuleReady(record.handle, record.mode, 3900, error)) {
        engine.Log(FormatText("\t%s erased", name.c_str()));
        record.erased = true;
      } else if (record.retryAllowed) {
        engine.Log("\tRetry: ");
        record.retryAllowed = false;
        if (!Write(engine, record, kEraseRegister, 0x20001, 0, error)) {
          engine.Log(FormatText("<ERROR> ENABLE: %s - Unexpected Module Error: %s", name.c_str(),
                                error.c_str()));
        } else {
          engine.Log("\tErasing EEPROM of " + name);
          if (Write(engine, record, kEraseRegister, 0x20004, 0, error)) {
            retried = true;
            continue;
          }
          engine.Log(FormatText("<ERROR> ERASE: %s - Unexpected Module Error: %s", name.c_str(),
                                error.c_str()));
        }
        record.failed = true;
        ++failed;
      } else {
        engine.Log("<ERROR> " + name + " - Unexpected Module Error: " + error);
        record.failed = true;
        ++failed;
      }
    }
  }
  return failed;
}

// The end of one module's download: the final check and the switch to the new BIOS.
bool FinishDownload(UpdateEngine& engine, ModuleRecord& record) {
  record.finalCheckDone = true;
  std::string error;
  if (!engine.WaitModuleReady(record.handle, record.mode, 90, error)) {
    record.failed = true;
    engine.Log(FormatText("\t\t<Error> Error in CheckModule! %s", record.name.c_str()));
  }
  if (record.failed) {
    engine.Log(FormatText("\t\t<Error> Can't program EEPROM ! %s", record.name.c_str()));
    return false;
  }
  engine.Log(FormatText("\n\tEEPROM programmed in %s", record.name.c_str()));
  if (Write(engine, record, kEraseRegister, 0x20001, 0, error) &&
      Write(engine, record, kEraseRegister, 0x20005, 0, error)) {
    engine.Log(FormatText("\n\tBooting new Special-Bios in %s", record.name.c_str()));
    return true;
  }
  engine.Log(FormatText("\n\t<Error> Can't switch to special bios in %s", record.name.c_str()));
  return false;
}

}  // namespace

bool EraseSequence(UpdateEngine& engine, void* handle, ModeA24 mode, std::string& error) {
  struct Step {
    unsigned long reg;
    std::uint32_t value;
  };
  constexpr Step kBefore[] = {{33, 0x20001}, {34, 0x40001}, {33, 0x20003}};
  constexpr Step kAfter[] = {{33, 0x20001}, {33, 0x20004}};
  for (const Step& step : kBefore)
    if (!engine.WriteRegister(handle, mode, step.reg, step.value, 0, error)) return false;
  engine.pause(1000);
  for (const Step& step : kAfter)
    if (!engine.WriteRegister(handle, mode, step.reg, step.value, 0, error)) return false;
  return true;
}

int EraseAll(UpdateEngine& engine, UpdateList& entries) {
  for (UpdateEntry& entry : entries) {
    ModuleRecord& record = entry.record;
    std::string name = NameText(record);
    entry.file.reset(std::fopen(engine.BiosPath(record.biosFile).c_str(), "r"));
    if (!entry.file) {
      engine.Log(FormatText("<Error> Can't open file %s (%s)\nModule %s will be skipped",
                            record.biosFile.c_str(), "", name.c_str()));
      record.failed = true;
      continue;
    }
    engine.Log(FormatText("\tUsing Bios File %s (%s) for %s", record.biosFile.c_str(), "",
                          name.c_str()));
    engine.Log("\tErasing EEPROM of " + name);
    std::string error;
    if (!engine.WaitModuleReady(record.handle, record.mode, 90, error)) {
      engine.Log("<Error> Can't access module. " + error);
      record.failed = true;
      continue;
    }
    if (!EraseSequence(engine, record.handle, record.mode, error)) {
      engine.Log("<Error> Can't erase EEPROM! " + error);
      std::string again;
      engine.WaitModuleReady(record.handle, record.mode, 90, again);
      record.failed = true;
    }
  }
  int failed = 0;
  for (const UpdateEntry& entry : entries)
    if (entry.record.failed) ++failed;
  return failed + CompleteErasure(engine, entries);
}

bool DownloadAll(UpdateEngine& engine, UpdateList& entries, std::string& error) {
  bool result = true;
  for (UpdateEntry& entry : entries) {
    ModuleRecord& record = entry.record;
    engine.Log("\t Programming " + NameText(record));
    if (record.failed) continue;
    if (!engine.WaitModuleReady(record.handle, record.mode, 90, error)) record.failed = true;
    engine.Log(FormatText("\n\tDownloading new EEPROM to %s", record.name.c_str()));
    if (record.failed) continue;
    record.moreData = true;
    // A first block that cannot be sent fails the download like a later one.
    if (!SendNextBlock(engine, entry, 0, error)) result = false;
  }
  bool sent = true;
  while (sent) {
    sent = false;
    for (UpdateEntry& entry : entries) {
      ModuleRecord& record = entry.record;
      if (record.failed) continue;
      if (!record.moreData && !record.finalCheckDone) {
        if (!FinishDownload(engine, record)) result = false;
        continue;
      }
      if (record.finalCheckDone || !record.moreData) continue;
      SendNextBlock(engine, entry, 2, error);
      sent = true;
      if (record.moreData) continue;
      entry.file.reset();
      std::string ignored;
      if (record.failed) {
        result = false;
        Write(engine, record, kCommandRegister, 4, 2, ignored);
      } else if (!Write(engine, record, kDownloadEndRegister, 2, 2, ignored)) {
        record.failed = true;
      }
    }
  }
  return result;
}

bool BootCheck(UpdateEngine& engine, UpdateEntry& entry, std::string& error) {
  ModuleRecord& record = entry.record;
  error.clear();
  engine.Log("\nThe following general errors (VISA / Module) were reported:\n");
  engine.WaitModuleReady(record.handle, record.mode, 900, error);
  std::string local;
  Write(engine, record, kCommandRegister, 10, 0, local);
  error += local;
  if (error.empty()) engine.Log("NONE\n");
  local.clear();
  engine.Log("\nThe Module reported the following power up errors:\n");
  engine.WaitModuleReady(record.handle, record.mode, 90, local);
  if (local.empty()) engine.Log("NONE\n");
  return error.empty();
}

bool RunUpdate(UpdateEngine& engine, UpdateList& entries, AbortFlag& abort,
               ProgressSink& progress) {
  progress.Post(kProgressStart, kTotalUnits, 0);
  if (!abort) {
    progress.Post(kProgressPhase, 120, 1);
    int failed = EraseAll(engine, entries);
    if (failed == static_cast<int>(entries.size())) {
      engine.Log("\t... ALL FAILED");
      engine.ShowError("EEPROM erasure of all modules failed");
      abort = true;
    } else if (failed > 0) {
      engine.Log("\t... SOME FAILED");
      engine.ShowError(
          "EEPROM erasure of some modules failed.\nContinuing with successful modules");
    } else {
      engine.Log("\t...All successful");
    }
  }
  if (!abort) {
    progress.Post(kProgressPhase, 180, 2);
    std::string error;
    if (!DownloadAll(engine, entries, error)) {
      engine.Log("\t...FAILED");
      engine.ShowError("EEPROM programming of some modules failed.\n");
    }
  }
  if (!abort) {
    engine.pause(5000);
    progress.Post(kProgressPhase, 480, 3);
  }
  if (!abort) {
    for (UpdateEntry& entry : entries) {
      if (abort) break;
      std::string name = NameText(entry.record);
      engine.Log("\t" + name + "\n");
      std::string error;
      if (BootCheck(engine, entry, error)) {
        engine.Log("\t...Successful");
        continue;
      }
      engine.Log("\t...Completed with Errors:");
      engine.Log(name + "\n" + error + "\n\n");
      engine.ShowError(name + "\n" + error + "\n\nContinue and ignore error ?");
    }
  }
  progress.Post(kProgressEnd, 0, 0);
  return !abort;
}

int UpdateModules(UpdateEngine& engine, const ModuleList& modules, UpdateChoice choice,
                  AbortFlag& abort, ProgressSink& progress) {
  UpdateList entries;
  for (const ModuleRecord& record : modules) {
    bool chosen = choice == UpdateChoice::All        ? record.recognised
                  : choice == UpdateChoice::Selected ? record.recognised && record.selected
                                                     : record.needsUpdate;
    if (chosen) entries.push_back(UpdateEntry{record, nullptr});
  }
  if (entries.empty()) {
    progress.Post(kProgressEnd, 0, 0);
    return 0;
  }
  static const char* const kSections[] = {"Now programming all modules:",
                                          "Now programming selected modules:",
                                          "Now programming essential modules:"};
  engine.Log("");
  engine.Log(kSections[static_cast<int>(choice)]);
  std::time_t start = engine.now();
  RunUpdate(engine, entries, abort, progress);
  if (abort) engine.Log("\t<Programming canceled>");
  long elapsed = static_cast<long>(engine.now() - start);
  engine.Log(FormatText("\tDuration: %02ld:%02ld:%02ld", (elapsed / 3600) % 24,
                        (elapsed / 60) % 60, elapsed % 60));
  return 0;
}

}  // namespace flashtool
