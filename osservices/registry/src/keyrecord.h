// keyrecord.h - the file of one registry key: its name and its values
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "registry/registry.h"

namespace registry::detail {

struct StoredValue {
  std::string name;
  ValueType type = ValueType::Text;
  std::string text;  // the text, or the bytes of a binary or multi-text value
  std::uint32_t number = 0;
};

// Content of a key's file. The file starts with a header line, then one line for the key's
// name and one per value; fields are TAB-separated with backslash escapes.
struct KeyRecord {
  std::string name;
  std::string keyClass;
  std::uint64_t lastWriteTime = 0;
  std::vector<StoredValue> values;

  // The value of that name, compared without regard to case; null when there is none.
  StoredValue* Find(std::string_view valueName);
  const StoredValue* Find(std::string_view valueName) const;
  bool Remove(std::string_view valueName);
};

// Now, in 100-nanosecond intervals since 1601-01-01 UTC.
std::uint64_t CurrentFileTime();

// Name of the record file inside a key's folder; its presence makes the folder a key.
inline constexpr const char* kRecordFile = ".key";

std::string FormatRecord(const KeyRecord& record);
bool ParseRecord(std::string_view content, KeyRecord& record);

bool RecordExists(const std::filesystem::path& folder);
// NotFound when the folder holds no record, IoError when it cannot be read or parsed.
Status LoadRecord(const std::filesystem::path& folder, KeyRecord& record);
// Writes a temporary file beside the record and renames it over the record.
Status SaveRecord(const std::filesystem::path& folder, const KeyRecord& record);

}  // namespace registry::detail
