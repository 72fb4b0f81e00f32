// process_files.h - executables of running processes, read from /proc
#pragma once

#include <string>

// The full path of the executable that process `pid` runs; false when the process does not
// exist, has ended, or may not be looked at.
bool ExecutableOf(int pid, std::string& path);
bool OwnExecutable(std::string& path);
int OwnProcessId();
