// registry.h - file-backed registry of keys holding text and 32-bit number values
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A registry in the file system: keys form a tree below two hives, each key holds named
// values that are either text or an unsigned 32-bit number. Key and value names compare
// without regard to case; a path names nested keys separated by backslashes
// ("Software\\Velmora\\S2758A"). Every write replaces the key's file atomically under a
// lock file, so several processes may write at once.
//
// The persistent tree lies in $VYRKESSREGISTRY, by default $XDG_CONFIG_HOME/vyrkess/registry
// (~/.config/vyrkess/registry). Volatile keys vanish at reboot: they live in
// $VYRKESSREGISTRYRUNTIME, by default $XDG_RUNTIME_DIR/vyrkess-registry, in a folder of the
// current boot. Both variables are read at every call; tests set both to a temporary
// directory with registry::ScopedRegistryRoot (library platform_registry_testing).
//
//   registry::Key key;
//   if (registry::Key::Create(registry::Hive::LocalMachine, "Software\\Velmora", key)
//       == registry::Status::Ok)
//     key.WriteNumber("Port", 2203);
namespace registry {

enum class Hive { LocalMachine, CurrentUser };

enum class Status {
  Ok,
  NotFound,   // key or value does not exist
  WrongType,  // the value exists with the other type
  BadName,    // empty or unusable key name, or an attempt to delete a hive
  IoError     // the store could not be read or written
};

enum class ValueType { Text, Number };

enum class Persistence { Persistent, Volatile };

struct ValueInfo {
  std::string name;
  ValueType type;
};

// Text for a status, for messages and test output.
const char* StatusName(Status status);

// Handle of an existing key. Each operation reads or writes the store afresh, so a key that
// another process deletes makes later operations answer NotFound.
class Key {
 public:
  // Opens an existing key; the empty path is the hive itself.
  static Status Open(Hive hive, std::string_view path, Key& key);
  // Opens the key, creating it and any missing parents first. New keys below a volatile
  // key are volatile; an existing key keeps its persistence.
  static Status Create(Hive hive, std::string_view path, Key& key,
                       Persistence persistence = Persistence::Persistent);
  // Deletes the key with all its values and subkeys.
  static Status Delete(Hive hive, std::string_view path);

  bool IsOpen() const { return open_; }
  bool IsVolatile() const { return volatile_; }
  Hive GetHive() const { return hive_; }
  // The path as given to Open or Create, components joined by backslashes.
  std::string Path() const;
  void Close();

  Status ReadText(std::string_view name, std::string& text) const;
  Status ReadNumber(std::string_view name, std::uint32_t& number) const;
  Status ReadType(std::string_view name, ValueType& type) const;
  // Writing a value replaces any value of the same name, whatever its type.
  Status WriteText(std::string_view name, std::string_view text) const;
  Status WriteNumber(std::string_view name, std::uint32_t number) const;
  Status DeleteValue(std::string_view name) const;

  // Names of the direct subkeys, sorted without regard to case.
  Status ListSubkeys(std::vector<std::string>& names) const;
  // Values in the order they were first written.
  Status ListValues(std::vector<ValueInfo>& values) const;

 private:
  Hive hive_ = Hive::CurrentUser;
  std::vector<std::string> names_;
  bool open_ = false;
  bool volatile_ = false;
};

}  // namespace registry
