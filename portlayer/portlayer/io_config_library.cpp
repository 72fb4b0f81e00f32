// io_config_library.cpp - where the I/O library lives, and when the simulated module bus serves
#include "portlayer/io_config.h"

#include "config_registry.h"

#include <sys/stat.h>

#include <string>

namespace {

bool IsDirectory(const std::string& candidate) {
  struct stat info;
  return stat((candidate + ".").c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

constexpr char kLastCandidate[] = "c:\\wexl\\";

}  // namespace

IoState IoConfig::GetVisaBaseDirFromRegistry(char* directory, int size) {
  const char* path = itsRegAccess == IoCSuiteKey          ? configkeys::kPortKit
                     : itsRegAccess == IoCOlderLibraryKey ? configkeys::kOlderLibrary
                                                          : nullptr;
  registry::Key key;
  std::string base;
  if (!path || size <= 0 || !OpenKey(path, key) || !ReadText(key, "BaseDir", base)) return IoFailed;
  if (!base.empty() && base.back() != '/' && base.back() != '\\') base += '/';
  CopyText(base, directory, static_cast<std::size_t>(size));
  return IoSuccess;
}

IoState IoConfig::GetVisaBaseDir(char* directory, int size) {
  if (size <= 0) return IoFailed;
  std::string candidates[3] = {"", "c:\\wexlnt\\", kLastCandidate};
  char fromRegistry[kTextBytes];
  if (GetVisaBaseDirFromRegistry(fromRegistry, sizeof fromRegistry) == IoSuccess)
    candidates[0] = fromRegistry;
  for (const std::string& candidate : candidates) {
    if (!candidate.empty() && IsDirectory(candidate)) {
      CopyText(candidate, directory, static_cast<std::size_t>(size));
      return IoSuccess;
    }
  }
  CopyText(kLastCandidate, directory, static_cast<std::size_t>(size));
  return IoFailed;
}

SimBusChoice IoConfig::SimulatedBusChoice() {
  registry::Key key;
  std::uint32_t stored = 0;
  if (!OpenKey(configkeys::kInterfaces, key) || !ReadNumber(key, "SimBusIntfAvailable", stored))
    return SimBusAsFallback;
  return stored ? SimBusFirst : SimBusNever;
}
