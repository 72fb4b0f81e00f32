// process_info.cpp - registering instrument programs and counting the live ones
#include "procwatch/process_info.h"

#include "bring_requests.h"
#include "process_files.h"
#include "program_table.h"
#include "registered_processes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <thread>

namespace {

// The program named in the last refusal; process-wide and not guarded.
std::string& LastName() {
  static std::string name;
  return name;
}

// How long a program that needs exclusive VXI access waits for the hardware initialization
// program: this many checks one second apart.
constexpr int kExclusiveAccessChecks = 60;

const char* const kErrorTexts[] = {
    "SUCCESS\n\nNo Error.",
    "ERROR\n\nThe maximum number of instances\nallowed for %s is already running.",
    "INTERNAL ERROR\n\nCannot get the filename of this program.",
    "ERROR\n\nCannot get exclusive VXI access because\n%s is already running",
    "ERROR\n\nCannot start %s while the\nVelmora 38655 Platform Diagnostics Tool\nis running.",
};

void UnregisterAtExit() {
  ProcessInfo::Unregister();
}

}  // namespace

int ProcessInfo::Register() {
  const int pid = OwnProcessId();
  DeleteRegisteredProcess(pid);
  std::string path;
  if (!OwnExecutable(path)) return 2;
  if (const ProgramRow* row = RowByPath(path)) {
    if (row->id != VyrProcRigcheck && row->id != VyrProcFlashtool &&
        GetNumInstances(VyrProcRigcheck) > 0) {
      LastName() = ProgramFileName(*row);
      return 4;
    }
    if (row->maxInstances > 0 && GetNumInstances(row->id) >= row->maxInstances) {
      LastName() = ProgramFileName(*row);
      return 1;
    }
    if (row->exclusiveVxi) {
      for (int i = 0; i < kExclusiveAccessChecks && !IsExclusiveVXIAccessPossible() &&
                      IsRunning(VyrProcHwprime);
           ++i)
        std::this_thread::sleep_for(std::chrono::seconds(1));
      if (!IsExclusiveVXIAccessPossible()) return 3;
    }
  }
  if (WriteRegisteredProcess(pid, path)) {
    static const bool unregisterAtExit = std::atexit(UnregisterAtExit) == 0;
    (void)unregisterAtExit;
  }
  return 0;
}

void ProcessInfo::Unregister() {
  DeleteRegisteredProcess(OwnProcessId());
}

char* ProcessInfo::GetErrorStr(int code) {
  static char text[512];
  text[0] = '\0';
  if (code >= 0 && code < static_cast<int>(std::size(kErrorTexts)))
    std::snprintf(text, sizeof text, kErrorTexts[code], LastName().c_str());
  return text;
}

int ProcessInfo::GetMaxInstances(VyrProcessID id) {
  const ProgramRow* row = RowById(id);
  return row ? row->maxInstances : -1;
}

int ProcessInfo::IsExclusiveVXIAccessRequired(VyrProcessID id) {
  const ProgramRow* row = RowById(id);
  return row && row->exclusiveVxi ? 1 : 0;
}

const char* ProcessInfo::GetDescription(VyrProcessID id) {
  const ProgramRow* row = RowById(id);
  return row ? row->description : nullptr;
}

int ProcessInfo::GetNumInstances(VyrProcessID id) {
  const ProgramRow* row = RowById(id);
  if (!row) return -1;
  int count = 0;
  std::string live;
  for (const RegisteredProcess& entry : ReadRegisteredProcesses())
    if (RunsProgram(entry, *row, live)) ++count;
  return count;
}

int ProcessInfo::IsRunning(VyrProcessID id) {
  return GetNumInstances(id) > 0 ? 1 : 0;
}

int ProcessInfo::IsExclusiveVXIAccessPossible() {
  std::string live;
  for (const RegisteredProcess& entry : ReadRegisteredProcesses()) {
    const ProgramRow* row = RowByPath(entry.path);
    if (row && row->exclusiveVxi && RunsProgram(entry, *row, live)) {
      LastName() = ProgramFileName(*row);
      return 0;
    }
  }
  return 1;
}

void ProcessInfo::BringWindowsToTop(VyrProcessID id) {
  const ProgramRow* row = RowById(id);
  if (!row) return;
  std::string live;
  for (const RegisteredProcess& entry : ReadRegisteredProcesses())
    if (RunsProgram(entry, *row, live)) AskToBringWindowsToTop(entry.pid);
}

void ProcessInfo::BringWindowsToTop() {
  std::string path;
  if (!OwnExecutable(path)) return;
  if (const ProgramRow* row = RowByPath(path)) BringWindowsToTop(row->id);
}

void ProcessInfo::EnumVyrProcesses(int (*fn)(VyrProcessID id, int pid, char* path,
                                             char* description, void* user),
                                   void* user) {
  std::string live;
  for (const RegisteredProcess& entry : ReadRegisteredProcesses()) {
    const ProgramRow* row = RowByPath(entry.path);
    if (!row || !RunsProgram(entry, *row, live)) continue;
    std::string description = row->description;
    if (fn(row->id, entry.pid, live.data(), description.data(), user) == 0) return;
  }
}
