// scopedregistryroot.h - points the registry store at a fresh temporary directory for a test
#pragma once

#include <optional>
#include <string>

namespace registry {

// While it lives, VYRKESSREGISTRY and VYRKESSREGISTRYRUNTIME name folders of a new temporary
// directory, and so does XDG_CONFIG_HOME (where the autostart entries go that stand beside the
// Run key); the destructor restores the variables and removes the directory.
//
//   TEST(IoConfigTest, ReadsStarter) {
//     registry::ScopedRegistryRoot root;
//     ...
//   }
class ScopedRegistryRoot {
 public:
  ScopedRegistryRoot();
  ~ScopedRegistryRoot();
  ScopedRegistryRoot(const ScopedRegistryRoot&) = delete;
  ScopedRegistryRoot& operator=(const ScopedRegistryRoot&) = delete;

  const std::string& Directory() const { return directory_; }
  std::string PersistentRoot() const;
  std::string RuntimeRoot() const;

 private:
  std::string directory_;
  std::optional<std::string> savedPersistent_;
  std::optional<std::string> savedRuntime_;
  std::optional<std::string> savedConfigHome_;
};

}  // namespace registry
