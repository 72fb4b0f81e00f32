// registered_processes.cpp - the volatile registry key that lists registered processes
#include "registered_processes.h"

#include "process_files.h"

#include "registry/registry.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

constexpr char kProductKey[] = "Software\\Velmora\\Velmora 38655";
constexpr char kProcWatchKey[] = "Software\\Velmora\\Velmora 38655\\ProcWatch";

bool ParsePid(const std::string& text, int& pid) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || value <= 0 || value > INT_MAX) return false;
  pid = static_cast<int>(value);
  return true;
}

}  // namespace

std::vector<RegisteredProcess> ReadRegisteredProcesses() {
  std::vector<RegisteredProcess> entries;
  registry::Key key;
  std::vector<registry::ValueInfo> values;
  if (registry::Key::Open(registry::Hive::CurrentUser, kProcWatchKey, key) !=
          registry::Status::Ok ||
      key.ListValues(values) != registry::Status::Ok)
    return entries;
  for (const registry::ValueInfo& value : values) {
    RegisteredProcess entry;
    if (value.type != registry::ValueType::Text || !ParsePid(value.name, entry.pid) ||
        key.ReadText(value.name, entry.path) != registry::Status::Ok)
      continue;
    entries.push_back(std::move(entry));
  }
  return entries;
}

bool WriteRegisteredProcess(int pid, const std::string& path) {
  registry::Key product;
  registry::Key key;
  return registry::Key::Create(registry::Hive::CurrentUser, kProductKey, product) ==
             registry::Status::Ok &&
         registry::Key::Create(registry::Hive::CurrentUser, kProcWatchKey, key,
                               registry::Persistence::Volatile) == registry::Status::Ok &&
         key.WriteText(std::to_string(pid), path) == registry::Status::Ok;
}

void DeleteRegisteredProcess(int pid) {
  registry::Key key;
  if (registry::Key::Open(registry::Hive::CurrentUser, kProcWatchKey, key) == registry::Status::Ok)
    key.DeleteValue(std::to_string(pid));
}

bool RunsProgram(const RegisteredProcess& entry, const ProgramRow& row, std::string& livePath) {
  return RowByPath(entry.path) == &row && ExecutableOf(entry.pid, livePath) &&
         RowByPath(livePath) == &row;
}
