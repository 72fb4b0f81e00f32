// registrykey.cpp - keys and values of the file-backed registry
#include <atomic>
#include <map>
#include <system_error>
#include <unistd.h>

#include "keyrecord.h"
#include "registry/registry.h"
#include "storelock.h"
#include "storepaths.h"

namespace registry {
namespace {

using detail::KeyRecord;
using detail::StoreRoots;
using detail::StoredValue;
namespace fs = std::filesystem;

// Where one key lies in the two trees, and which of them holds it.
struct Place {
  fs::path persistent;
  fs::path runtime;
  bool exists = false;
  bool isVolatile = false;
  const fs::path& Folder() const { return isVolatile ? runtime : persistent; }
};

bool Locate(const StoreRoots& roots, Hive hive, const std::vector<std::string>& names,
            Place& place) {
  if (!detail::KeyFolder(roots.persistent, hive, names, place.persistent) ||
      !detail::KeyFolder(roots.runtime, hive, names, place.runtime))
    return false;
  place.isVolatile = !names.empty() && detail::RecordExists(place.runtime);
  place.exists = names.empty() || place.isVolatile || detail::RecordExists(place.persistent);
  return true;
}

// Runs one operation on the store under its lock.
template <typename Operation>
Status WithStore(bool exclusive, Operation operation) {
  StoreRoots roots;
  if (!detail::CurrentRoots(roots)) return Status::IoError;
  detail::StoreLock lock(roots.persistent, exclusive);
  if (!lock.Held()) return Status::IoError;
  return operation(roots);
}

// Loads the record of an existing key; the hive itself may have none yet.
Status LoadExisting(const Place& place, KeyRecord& record) {
  Status status = detail::LoadRecord(place.Folder(), record);
  if (status == Status::NotFound && place.exists) {
    record = KeyRecord();
    return Status::Ok;
  }
  return status;
}

// Moves the folder aside in one step, then removes it, so readers never see half a tree.
bool RemoveTree(const fs::path& folder) {
  static std::atomic<unsigned> counter{0};
  std::error_code error;
  if (!fs::exists(folder, error)) return true;
  fs::path aside = folder.parent_path() /
                   (".deleting." + std::to_string(getpid()) + "." + std::to_string(counter++));
  fs::rename(folder, aside, error);
  if (error) return false;
  fs::remove_all(aside, error);
  return true;
}

void CollectSubkeys(const fs::path& folder, std::map<std::string, std::string>& found) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& child = it->path();
    if (child.filename().string().front() == '.' || !detail::RecordExists(child)) continue;
    KeyRecord record;
    if (detail::LoadRecord(child, record) == Status::Ok)
      found.emplace(detail::FoldCase(record.name), record.name);
  }
}

}  // namespace

const char* StatusName(Status status) {
  switch (status) {
    case Status::Ok: return "Ok";
    case Status::NotFound: return "NotFound";
    case Status::WrongType: return "WrongType";
    case Status::BadName: return "BadName";
    case Status::IoError: return "IoError";
  }
  return "?";
}

Status Key::Open(Hive hive, std::string_view path, Key& key) {
  key.Close();
  std::vector<std::string> names = detail::SplitKeyPath(path);
  return WithStore(false, [&](const StoreRoots& roots) {
    Place place;
    if (!Locate(roots, hive, names, place)) return Status::BadName;
    if (!place.exists) return Status::NotFound;
    key.hive_ = hive;
    key.names_ = std::move(names);
    key.volatile_ = place.isVolatile;
    key.open_ = true;
    return Status::Ok;
  });
}

namespace {

// Opens the key, making it and its missing parents; a key made here gets the class.
Status CreateKey(Hive hive, std::string_view path, Persistence persistence,
                 std::string_view keyClass, bool& created,
                 std::vector<std::string>& names, bool& isVolatile) {
  created = false;
  names = detail::SplitKeyPath(path);
  return WithStore(true, [&](const StoreRoots& roots) {
    bool parentVolatile = false;
    std::vector<std::string> prefix;
    for (const std::string& name : names) {
      prefix.push_back(name);
      Place place;
      if (!Locate(roots, hive, prefix, place)) return Status::BadName;
      if (place.exists) {
        parentVolatile = place.isVolatile;
        continue;
      }
      parentVolatile = parentVolatile || persistence == Persistence::Volatile;
      KeyRecord record;
      record.name = name;
      record.lastWriteTime = detail::CurrentFileTime();
      if (prefix.size() == names.size()) record.keyClass = keyClass;
      Status saved = detail::SaveRecord(parentVolatile ? place.runtime : place.persistent, record);
      if (saved != Status::Ok) return saved;
      created = prefix.size() == names.size();
    }
    isVolatile = parentVolatile;
    return Status::Ok;
  });
}

}  // namespace

Status Key::Create(Hive hive, std::string_view path, Key& key, Persistence persistence) {
  bool created = false;
  return Create(hive, path, "", key, created, persistence);
}

Status Key::Create(Hive hive, std::string_view path, std::string_view keyClass, Key& key,
                   bool& created, Persistence persistence) {
  key.Close();
  std::vector<std::string> names;
  bool isVolatile = false;
  Status status = CreateKey(hive, path, persistence, keyClass, created, names, isVolatile);
  if (status != Status::Ok) return status;
  key.hive_ = hive;
  key.names_ = std::move(names);
  key.volatile_ = isVolatile;
  key.open_ = true;
  return Status::Ok;
}

Status Key::Delete(Hive hive, std::string_view path) {
  std::vector<std::string> names = detail::SplitKeyPath(path);
  if (names.empty()) return Status::BadName;
  return WithStore(true, [&](const StoreRoots& roots) {
    Place place;
    if (!Locate(roots, hive, names, place)) return Status::BadName;
    if (!place.exists) return Status::NotFound;
    // A persistent key may have volatile subkeys, so both trees lose the folder.
    bool removed = RemoveTree(place.runtime);
    removed = RemoveTree(place.persistent) && removed;
    return removed ? Status::Ok : Status::IoError;
  });
}

std::string Key::Path() const {
  std::string path;
  for (const std::string& name : names_) {
    if (!path.empty()) path += '\\';
    path += name;
  }
  return path;
}

void Key::Close() {
  names_.clear();
  open_ = false;
  volatile_ = false;
}

namespace {

// Reads the record of an open key under a shared lock and hands it, with the key's place,
// to the reader.
template <typename Reader>
Status ReadRecord(bool open, Hive hive, const std::vector<std::string>& names, Reader reader) {
  if (!open) return Status::NotFound;
  return WithStore(false, [&](const StoreRoots& roots) {
    Place place;
    if (!Locate(roots, hive, names, place)) return Status::BadName;
    if (!place.exists) return Status::NotFound;
    KeyRecord record;
    Status status = LoadExisting(place, record);
    return status == Status::Ok ? reader(record, place) : status;
  });
}

// Changes the record of an open key under the exclusive lock and saves it when the change
// succeeds.
template <typename Change>
Status ChangeRecord(bool open, Hive hive, const std::vector<std::string>& names, Change change) {
  if (!open) return Status::NotFound;
  return WithStore(true, [&](const StoreRoots& roots) {
    Place place;
    if (!Locate(roots, hive, names, place)) return Status::BadName;
    if (!place.exists) return Status::NotFound;
    KeyRecord record;
    Status status = LoadExisting(place, record);
    if (status == Status::Ok) status = change(record);
    if (status != Status::Ok) return status;
    record.lastWriteTime = detail::CurrentFileTime();
    return detail::SaveRecord(place.Folder(), record);
  });
}

Status FindValue(const KeyRecord& record, std::string_view name, ValueType type,
                 const StoredValue*& value) {
  value = record.Find(name);
  if (!value) return Status::NotFound;
  return value->type == type ? Status::Ok : Status::WrongType;
}

Status PutValue(KeyRecord& record, const StoredValue& value) {
  StoredValue* existing = record.Find(value.name);
  if (!existing) {
    record.values.push_back(value);
    return Status::Ok;
  }
  std::string keptName = std::move(existing->name);
  *existing = value;
  existing->name = std::move(keptName);
  return Status::Ok;
}

}  // namespace

Status Key::ReadText(std::string_view name, std::string& text) const {
  return ReadRecord(open_, hive_, names_, [&](const KeyRecord& record, const Place&) {
    const StoredValue* value = nullptr;
    Status status = FindValue(record, name, ValueType::Text, value);
    if (status == Status::Ok) text = value->text;
    return status;
  });
}

Status Key::ReadNumber(std::string_view name, std::uint32_t& number) const {
  return ReadRecord(open_, hive_, names_, [&](const KeyRecord& record, const Place&) {
    const StoredValue* value = nullptr;
    Status status = FindValue(record, name, ValueType::Number, value);
    if (status == Status::Ok) number = value->number;
    return status;
  });
}

Status Key::ReadType(std::string_view name, ValueType& type) const {
  return ReadRecord(open_, hive_, names_, [&](const KeyRecord& record, const Place&) {
    const StoredValue* value = record.Find(name);
    if (!value) return Status::NotFound;
    type = value->type;
    return Status::Ok;
  });
}

Status Key::WriteText(std::string_view name, std::string_view text) const {
  StoredValue value;
  value.name = name;
  value.type = ValueType::Text;
  value.text = text;
  return ChangeRecord(open_, hive_, names_,
                      [&](KeyRecord& record) { return PutValue(record, value); });
}

Status Key::WriteNumber(std::string_view name, std::uint32_t number) const {
  StoredValue value;
  value.name = name;
  value.type = ValueType::Number;
  value.number = number;
  return ChangeRecord(open_, hive_, names_,
                      [&](KeyRecord& record) { return PutValue(record, value); });
}

Status Key::DeleteValue(std::string_view name) const {
  return ChangeRecord(open_, hive_, names_, [&](KeyRecord& record) {
    return record.Remove(name) ? Status::Ok : Status::NotFound;
  });
}

Status Key::ListSubkeys(std::vector<std::string>& names) const {
  return ReadRecord(open_, hive_, names_, [&](const KeyRecord&, const Place& place) {
    std::map<std::string, std::string> found;
    CollectSubkeys(place.persistent, found);
    CollectSubkeys(place.runtime, found);
    names.clear();
    for (auto& [folded, name] : found) names.push_back(name);
    return Status::Ok;
  });
}

Status Key::ListValues(std::vector<ValueInfo>& values) const {
  return ReadRecord(open_, hive_, names_, [&](const KeyRecord& record, const Place&) {
    values.clear();
    for (const StoredValue& value : record.values) values.push_back({value.name, value.type});
    return Status::Ok;
  });
}

namespace {

std::string NumberBytes(std::uint32_t number) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(number >> (8 * i));
  return bytes;
}

}  // namespace

Status Key::ReadRaw(std::string_view name, RawValue& raw) const {
  return ReadRecord(open_, hive_, names_, [&](const KeyRecord& record, const Place&) {
    const StoredValue* value = record.Find(name);
    if (!value) return Status::NotFound;
    switch (value->type) {
      case ValueType::Text: raw = {kRawText, value->text + '\0'}; break;
      case ValueType::Number: raw = {kRawNumber, NumberBytes(value->number)}; break;
      case ValueType::Binary: raw = {kRawBinary, value->text}; break;
      case ValueType::MultiText: raw = {kRawMultiText, value->text}; break;
    }
    return Status::Ok;
  });
}

Status Key::WriteRaw(std::string_view name, std::uint32_t type, std::string_view bytes) const {
  StoredValue value;
  value.name = name;
  switch (type) {
    case kRawText:
      value.type = ValueType::Text;
      value.text = bytes.substr(0, bytes.find('\0'));
      break;
    case kRawNumber:
      if (bytes.size() != 4) return Status::WrongType;
      value.type = ValueType::Number;
      for (int i = 3; i >= 0; --i)
        value.number = value.number << 8 | static_cast<unsigned char>(bytes[i]);
      break;
    case kRawBinary:
    case kRawMultiText:
      value.type = type == kRawBinary ? ValueType::Binary : ValueType::MultiText;
      value.text = bytes;
      break;
    default: return Status::WrongType;
  }
  return ChangeRecord(open_, hive_, names_,
                      [&](KeyRecord& record) { return PutValue(record, value); });
}

Status Key::ReadStamp(KeyStamp& stamp) const {
  return ReadRecord(open_, hive_, names_, [&](const KeyRecord& record, const Place&) {
    stamp.keyClass = record.keyClass;
    stamp.lastWriteTime = record.lastWriteTime;
    return Status::Ok;
  });
}

}  // namespace registry
