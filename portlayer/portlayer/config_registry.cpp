// config_registry.cpp - reading and writing registry values of the I/O configuration
#include "config_registry.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// String values are read into buffers of this size, terminator included.
constexpr std::size_t kTextBuffer = 1024;

}  // namespace

// Any status but Ok becomes false, so a caller cannot tell a missing key from another failure to
// open it.
bool OpenKey(const char* path, registry::Key& key, registry::Hive hive) {
  return registry::Key::Open(hive, path, key) == registry::Status::Ok;
}

bool CreateKey(const char* path, registry::Key& key, registry::Hive hive,
               registry::Persistence persistence) {
  return registry::Key::Create(hive, path, key, persistence) == registry::Status::Ok;
}

// On failure text keeps its earlier value.
bool ReadText(const registry::Key& key, const char* name, std::string& text) {
  std::string value;
  if (key.ReadText(name, value) != registry::Status::Ok) return false;
  // Without a null character find gives npos and the limit of 1023 applies: 2000 characters are
  // cut to 1023, while "AB\0CD" gives "AB".
  text = value.substr(0, std::min(value.find('\0'), kTextBuffer - 1));
  return true;
}

bool ReadNumber(const registry::Key& key, const char* name, std::uint32_t& number) {
  return key.ReadNumber(name, number) == registry::Status::Ok;
}

bool WriteText(const registry::Key& key, const char* name, const std::string& text) {
  return key.WriteText(name, text) == registry::Status::Ok;
}

bool WriteNumber(const registry::Key& key, const char* name, std::uint32_t number) {
  return key.WriteNumber(name, number) == registry::Status::Ok;
}

// With size 4, "ABCDEF" becomes "ABC" plus terminator. Size 0 has to be turned away first, because
// size - 1 would wrap to a huge length.
void CopyText(const std::string& text, char* buffer, std::size_t size) {
  if (!buffer || size == 0) return;
  const std::size_t length = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

// "GPIB-VXI1::24::INSTR" is cut to "GPIB-VXI1", so the digits start at 8 and give 1. A name
// without digits, such as "VXI", gives number 0.
InterfaceName ParseInterfaceName(const std::string& text) {
  std::string name = text.substr(0, text.find(':'));
  for (char& c : name)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  InterfaceName result;
  std::size_t at = name.find("VXI");
  result.named = at != std::string::npos;
  if (!result.named) return result;
  result.gpib = name.find("GPIB-") != std::string::npos;
  std::size_t gpibAt = name.find("GPIB-VXI");
  std::size_t digits = result.gpib && gpibAt != std::string::npos ? gpibAt + 8 : at + 3;
  // Limiting at each digit prevents overflow however long the number is: "VXI9999" runs through 9,
  // 99, 256, 256. Callers reject 256 as out of range.
  for (; digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])); ++digits)
    result.number = std::min(result.number * 10 + (name[digits] - '0'), 256);
  return result;
}
