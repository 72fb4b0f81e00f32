// scopedregistryroot.cpp - points the registry store at a fresh temporary directory for a test
#include "registry/scopedregistryroot.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace registry {
namespace {

std::optional<std::string> Save(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

std::string MakeTemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vyrkess-registry-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const char* made = mkdtemp(buffer.data());
  return made ? std::string(made) : std::string();
}

}  // namespace

ScopedRegistryRoot::ScopedRegistryRoot()
    : directory_(MakeTemporaryDirectory()),
      savedPersistent_(Save("VYRKESSREGISTRY")),
      savedRuntime_(Save("VYRKESSREGISTRYRUNTIME")),
      savedConfigHome_(Save("XDG_CONFIG_HOME")) {
  // Without its own directory a test would write into the user's real store.
  if (directory_.empty()) std::abort();
  setenv("VYRKESSREGISTRY", PersistentRoot().c_str(), 1);
  setenv("VYRKESSREGISTRYRUNTIME", RuntimeRoot().c_str(), 1);
  // The desktop's autostart entries stand in beside the Run key: kept out of the user's folder.
  setenv("XDG_CONFIG_HOME", (directory_ + "/config").c_str(), 1);
}

ScopedRegistryRoot::~ScopedRegistryRoot() {
  Restore("VYRKESSREGISTRY", savedPersistent_);
  Restore("VYRKESSREGISTRYRUNTIME", savedRuntime_);
  Restore("XDG_CONFIG_HOME", savedConfigHome_);
  std::error_code error;
  if (!directory_.empty()) std::filesystem::remove_all(directory_, error);
}

std::string ScopedRegistryRoot::PersistentRoot() const { return directory_ + "/store"; }

std::string ScopedRegistryRoot::RuntimeRoot() const { return directory_ + "/runtime"; }

}  // namespace registry
