// description_build.cpp - one build run: scan, compose, keep backups, write both description files
#include "startsetup/description_build.h"

#include "startsetup/system_builder.h"
#include "startsetup/module_models.h"

#include "portlayer/io_config.h"
#include "portlayer/io_err_string.h"

#include <cstdio>
#include <filesystem>

namespace startsetup {

namespace {

// The most interfaces a configuration lists: every VXI and every GPIB-VXI interface. A larger
// count is no configuration but a damaged registry value.
constexpr int kMostInterfaces = 2 * IoConfig::kInterfaces;

std::string PathIn(const std::string& directory, const char* name) {
  if (directory.empty() || directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

// Renames the file to its backup name; fails, as it must, where the backup exists already.
bool RenameToBackup(const std::string& path, const std::string& backup) {
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(backup, error))) return false;
  return std::rename(path.c_str(), backup.c_str()) == 0;
}

void KeepBackup(const std::string& path, const std::string& backup, ConfigLog& log) {
  constexpr char kQuestion[] = "Is it only readable or do we have a filesytem problem?";
  if (!RenameToBackup(path, backup)) {
    log.Write("Rename failed -> ", backup);
    log.Write("Try to remove -> ", backup);
    if (std::remove(backup.c_str()) != 0) {
      log.Write("Remove failed -> ", backup);
      log.Write(kQuestion, backup);
    }
    if (!RenameToBackup(path, backup)) {
      log.Write("Rename failed again -> ", backup);
      log.Write(kQuestion, backup);
      return;
    }
  }
  log.Write("Created -> ", backup);
}

// Every line followed by CR LF; a line end inside a line becomes CR LF too.
bool WriteLines(std::FILE* file, const DstringList& lines) {
  bool written = true;
  for (unsigned long i = 0; i < lines.length(); ++i) {
    std::string line;
    for (const char* c = lines[i].c_str(); *c; ++c) {
      if (*c == '\n') line += '\r';
      line += *c;
    }
    line += "\r\n";
    written = std::fwrite(line.data(), 1, line.size(), file) == line.size() && written;
  }
  return written;
}

int Stopped(ConfigLog& log, const char* label, const std::string& path, int status) {
  log.Write(label, path);
  log.Write("", "*** SYSTEM BUILD STOPPED ***");
  return status;
}

// Writes and closes the file; false when a write or the close failed.
bool WriteAndClose(std::FILE* file, const DstringList& lines) {
  const bool written = WriteLines(file, lines);
  const bool flushed = std::fflush(file) == 0;
  return std::fclose(file) == 0 && written && flushed;
}

int ScanInterfaces(CSystemBuilder& builder, IoConfig& config) {
  int status = BuildDone;
  char name[32];
  for (int n = 0; n < IoConfig::kInterfaces; ++n) {
    if (!config.VXI_Used(n)) continue;
    std::snprintf(name, sizeof name, "%s%d", "VXI", n);
    const int result = builder.AddInterfaceContent(name);
    if (result != BuildDone) status = result;
    if (result == BuildNoTransport) return status;
  }
  for (int n = 0; n < IoConfig::kInterfaces; ++n) {
    if (!config.GPIB_VXI_Used(n)) continue;
    std::snprintf(name, sizeof name, "%s%s%d", "GPIB-", "VXI", n);
    const int result = builder.AddInterfaceContent(name);
    if (result != BuildDone) status = result;
    if (result == BuildNoTransport) return status;
  }
  return status;
}

}  // namespace

int RunSystemBuild(CSystemBuilder& builder, ConfigLog& log, const std::string& directory) {
  DstringList instruments;
  DstringList systems;
  builder.Reset();
  log.Write("", "*** SYSTEM BUILD STARTED ***");

  IoConfig config;
  IoErrString errors;
  int status = BuildDone;
  const int interfaces = config.Interfaces_RegistryShortInfo();
  if (interfaces <= 0) {
    log.Write("ReadRegistry ERROR -> ", "No registry entries found or no interface configured for use!");
    log.Write("", "*** SYSTEM BUILD STOPPED ***");
    status = BuildNoInterface;
  } else if (interfaces > kMostInterfaces) {
    log.Write("ReadRegistry ERROR -> ", "No valid registry entry found!");
    log.Write("", "*** SYSTEM BUILD STOPPED ***");
    status = BuildRegistryInvalid;
  } else if (builder.AllocateFrames(kFramesPerInterface * interfaces) == 0) {
    log.Write("Memory Allocation ERROR -> ", "No memory for the internal module tables use!");
    log.Write("", "*** SYSTEM BUILD STOPPED ***");
    status = BuildNoRoom;
  } else if (config.Interfaces_ReadFromRegistry(errors, false) != IoSuccess) {
    log.Write("ReadRegistry ERROR -> ", "No valid registry entry found!");
    log.Write("ERROR Message:", errors.content());
    log.Write("", "*** SYSTEM BUILD STOPPED ***");
    status = BuildRegistryInvalid;
  }
  if (status == BuildDone) status = ScanInterfaces(builder, config);

  builder.AssembleDescriptions(instruments, systems, status);

  const std::string systemPath = PathIn(directory, "vyrsys.txt");
  const std::string instrumentPath = PathIn(directory, "vyrits.txt");
  const std::string systemBackup = systemPath + ".bak";
  const std::string instrumentBackup = instrumentPath + ".bak";
  log.Write("System file name -> ", systemPath);
  log.Write("Instrument file name -> ", instrumentPath);
  log.Write("Backup system file name -> ", systemBackup);
  log.Write("Backup instrument file name -> ", instrumentBackup);
  KeepBackup(instrumentPath, instrumentBackup, log);
  KeepBackup(systemPath, systemBackup, log);

  std::FILE* systemFile = std::fopen(systemPath.c_str(), "wb");
  if (!systemFile)
    return Stopped(log, "Unable to open file -> ", systemPath, BuildSystemFileNotOpened);
  std::FILE* instrumentFile = std::fopen(instrumentPath.c_str(), "wb");
  if (!instrumentFile) {
    std::fclose(systemFile);
    return Stopped(log, "Unable to open file -> ", instrumentPath, BuildInstrumentFileNotOpened);
  }
  log.Write("Write to -> ", instrumentPath);
  if (!WriteAndClose(instrumentFile, instruments)) {
    std::fclose(systemFile);
    return Stopped(log, "Unable to write file -> ", instrumentPath, BuildInstrumentFileNotOpened);
  }
  log.Write("Write to -> ", systemPath);
  if (!WriteAndClose(systemFile, systems))
    return Stopped(log, "Unable to write file -> ", systemPath, BuildSystemFileNotOpened);
  log.Write("", "*** SYSTEM BUILD FINISHED ***");
  return status;
}

}  // namespace startsetup
