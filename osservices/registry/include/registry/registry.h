// registry.h - file-backed registry of keys holding text and 32-bit number values
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A registry in the file system: keys form a tree below three hives, each key holds named
// values: text, an unsigned 32-bit number, bytes or a list of texts. A key also has a class
// text and the time its values last changed. Key and value names compare
// without regard to case; a path names nested keys separated by backslashes
// ("Software\\Velmora\\S2758A"). Every write replaces the key's file atomically under a
// lock file, so several processes may write at once.
//
// The persistent tree lies in $VYRKESSREGISTRY, by default $XDG_CONFIG_HOME/vyrkess/registry
// (~/.config/vyrkess/registry). Volatile keys vanish at reboot: they live in
// $VYRKESSREGISTRYRUNTIME, by default $XDG_RUNTIME_DIR/vyrkess-registry, in a folder of the
// current boot. Both variables are read at every call; tests set both to a temporary
// directory with registry::ScopedRegistryRoot (library osregistry_testing).
//
//   registry::Key key;
//   if (registry::Key::Create(registry::Hive::LocalMachine, "Software\\Velmora", key)
//       == registry::Status::Ok)
//     key.WriteNumber("Port", 2203);
namespace registry {

enum class Hive { LocalMachine, CurrentUser, Users };

enum class Status {
  Ok,
  NotFound,   // key or value does not exist
  WrongType,  // the value exists with the other type
  BadName,    // empty or unusable key name, or an attempt to delete a hive
  IoError     // the store could not be read or written
};

enum class ValueType { Text, Number, Binary, MultiText };

// A value as the Windows registry calls hand it over: its type number (1 text, 3 binary,
// 4 number, 7 multi-text) and its bytes. A text's bytes end with a zero byte, a number's are
// four, little-endian; a multi-text is its texts each ended by a zero byte, then one more.
struct RawValue {
  std::uint32_t type = 0;
  std::string bytes;
};

inline constexpr std::uint32_t kRawText = 1;
inline constexpr std::uint32_t kRawBinary = 3;
inline constexpr std::uint32_t kRawNumber = 4;
inline constexpr std::uint32_t kRawMultiText = 7;

// The key's class text and the time of its last change, in 100-nanosecond intervals since
// 1601-01-01 UTC.
struct KeyStamp {
  std::string keyClass;
  std::uint64_t lastWriteTime = 0;
};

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
  // The same, giving a key made here the class text; created tells whether it was made.
  static Status Create(Hive hive, std::string_view path, std::string_view keyClass, Key& key,
                       bool& created, Persistence persistence = Persistence::Persistent);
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
  // Any value in its raw form; a text value reads as type 1, a number as type 4.
  Status ReadRaw(std::string_view name, RawValue& value) const;
  // Stores type 1 as text (up to its first zero byte) and type 4 as a number (exactly four
  // bytes, else WrongType); types 3 and 7 keep their bytes; other types are WrongType.
  Status WriteRaw(std::string_view name, std::uint32_t type, std::string_view bytes) const;
  Status ReadStamp(KeyStamp& stamp) const;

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
