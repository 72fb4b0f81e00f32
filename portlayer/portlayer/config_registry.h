// config_registry.h - registry keys of the I/O configuration and the reading and writing helpers
#pragma once

#include "registry/registry.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace configkeys {

inline constexpr char kProduct[] = "Software\\Velmora\\Velmora 38655";
inline constexpr char kConfig[] = "Software\\Velmora\\Velmora 38655\\VyrConfig";
inline constexpr char kInterfaces[] = "Software\\Velmora\\Velmora 38655\\VyrConfig\\Interfaces";
inline constexpr char kRun[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr char kHwprime[] = "Software\\Velmora\\Velmora 38655\\HWPRIME";
inline constexpr char kSerialTester[] = "SOFTWARE\\Velmora\\S2758A";
inline constexpr char kPortKit[] = "SOFTWARE\\Velmora\\PortKit\\CurrentVersion";
inline constexpr char kOlderLibrary[] = "SOFTWARE\\Merrowe-Castell\\Wexl\\CurrentVersion";

}  // namespace configkeys

// Opens an existing key of HKEY_LOCAL_MACHINE (or of the given hive).
bool OpenKey(const char* path, registry::Key& key,
             registry::Hive hive = registry::Hive::LocalMachine);
// Opens the key, creating it (and its parents) when missing.
bool CreateKey(const char* path, registry::Key& key,
               registry::Hive hive = registry::Hive::LocalMachine,
               registry::Persistence persistence = registry::Persistence::Persistent);

// A text value as a 1024-byte buffer takes it; a value of another type counts as missing.
bool ReadText(const registry::Key& key, const char* name, std::string& text);
bool ReadNumber(const registry::Key& key, const char* name, std::uint32_t& number);
bool WriteText(const registry::Key& key, const char* name, const std::string& text);
bool WriteNumber(const registry::Key& key, const char* name, std::uint32_t number);

// Copies at most size - 1 characters and a terminator.
void CopyText(const std::string& text, char* buffer, std::size_t size);

// An interface named in a text such as "VXI3" or "GPIB-VXI1::24::INSTR".
struct InterfaceName {
  bool named = false;  // the text (up to its first ":", upper-cased) contains "VXI"
  bool gpib = false;   // it contains "GPIB-"
  int number = 0;      // the decimal number after "VXI" (after "GPIB-VXI"); 256 for any larger
};
InterfaceName ParseInterfaceName(const std::string& text);
