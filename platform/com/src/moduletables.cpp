// moduletables.cpp - the string and message tables registered by the libraries of the process
#include "com/moduletables.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "com/errorinfo.h"

namespace {

struct ModuleTables {
  std::map<UINT, const char*> strings;
  std::map<UINT, const char*> messages;
};

std::mutex tablesMutex;
std::map<HMODULE, ModuleTables>& Tables() {
  static std::map<HMODULE, ModuleTables> tables;
  return tables;
}

void Register(std::map<UINT, const char*>& table, const StringTableEntry* entries,
              std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) table[entries[i].id] = entries[i].text;
}

const char* Find(HMODULE module, UINT id, std::map<UINT, const char*> ModuleTables::*table) {
  std::lock_guard<std::mutex> lock(tablesMutex);
  auto tables = Tables().find(module);
  if (tables == Tables().end()) return nullptr;
  auto found = (tables->second.*table).find(id);
  return found == (tables->second.*table).end() ? nullptr : found->second;
}

void Expand(const std::string& message, const std::vector<std::string>& inserts,
            std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] != '%' || i + 1 == message.size()) {
      out += message[i];
      continue;
    }
    char next = message[i + 1];
    if (next == '0') return;
    if (next >= '1' && next <= '9') {
      std::size_t number = static_cast<std::size_t>(next - '0');
      ++i;
      if (i + 1 < message.size() && message[i + 1] >= '0' && message[i + 1] <= '9')
        number = number * 10 + static_cast<std::size_t>(message[++i] - '0');
      if (number <= inserts.size()) out += inserts[number - 1];
      continue;
    }
    out += next;  // "%%" and any other escaped character
    ++i;
  }
}

}  // namespace

namespace com {

void RegisterStringTable(HMODULE module, const StringTableEntry* entries, std::size_t count) {
  std::lock_guard<std::mutex> lock(tablesMutex);
  Register(Tables()[module].strings, entries, count);
}

void RegisterMessageTable(HMODULE module, const StringTableEntry* entries, std::size_t count) {
  std::lock_guard<std::mutex> lock(tablesMutex);
  Register(Tables()[module].messages, entries, count);
}

void UnregisterModuleTables(HMODULE module) {
  std::lock_guard<std::mutex> lock(tablesMutex);
  Tables().erase(module);
}

bool FormatMessageText(HMODULE module, DWORD id, const std::vector<std::string>& inserts,
                       std::string& out) {
  const char* own = module ? Find(module, id, &ModuleTables::messages) : nullptr;
  std::string message = own ? own : SystemMessage(static_cast<HRESULT>(id));
  if (message.empty()) {
    out.clear();
    return false;
  }
  Expand(message, inserts, out);
  return true;
}

}  // namespace com

int LoadString(HINSTANCE module, UINT id, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const char* text = Find(module, id, &ModuleTables::strings);
  if (!text) {
    buffer[0] = '\0';
    return 0;
  }
  std::size_t length = std::min(std::strlen(text), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}
