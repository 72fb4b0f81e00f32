// registered_processes.h - the volatile registry key that lists registered processes
#pragma once

#include "program_table.h"

#include <string>
#include <vector>

// One registry value: a process id and the executable path it registered with.
struct RegisteredProcess {
  int pid = 0;
  std::string path;
};

// Every registered value; empty when the key is missing.
std::vector<RegisteredProcess> ReadRegisteredProcesses();
// Writes the value of a process; false when the key or the value cannot be written.
bool WriteRegisteredProcess(int pid, const std::string& path);
void DeleteRegisteredProcess(int pid);

// The live executable of the entry's process, when that process runs the program of `row`.
bool RunsProgram(const RegisteredProcess& entry, const ProgramRow& row, std::string& livePath);
