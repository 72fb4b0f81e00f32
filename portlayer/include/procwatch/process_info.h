// process_info.h - the registry of running instrument programs and the single-instance rule
#pragma once

// The instrument programs the registry knows.
enum VyrProcessID : int {
  VyrProcHwprime = 1,     // resource manager starter/synchronizer
  VyrProcStartsetup = 2,  // startup configuration
  VyrProcFrontdesk = 3,   // user interface
  VyrProcRigdaemon = 4,   // firmware server
  VyrProcS275xfw = 5,     // serial tester firmware server
  VyrProcBusgateway = 6,  // GPIB platform gateway
  VyrProcFlashtool = 7,   // module update
  VyrProcRiglaunch = 8,   // program launcher
  VyrProcRigcheck = 9     // diagnostics tool
};

// Keeps the running instrument programs in a volatile registry key (one value per process:
// its id and executable path), so that a program can refuse a second instance of itself,
// wait for programs that need exclusive VXI access, find the other running programs, and
// bring a running instance's windows to the front when a second start is refused.
// Only entries of live processes running the program they name count; stale entries are
// ignored. A program registers first thing at start:
//
//   int refusal = ProcessInfo::Register();
//   if (refusal != 0) { show ProcessInfo::GetErrorStr(refusal); return 1; }
//
// Executables match their program by file name, with or without the ".exe" the table
// gives, without regard to case. There is no lock: two programs registering at the same
// moment may both pass the instance check.
class ProcessInfo {
public:
  // 0 registered (Unregister then runs at normal exit), 1 instance limit reached, 2 own file
  // name not available, 3 no exclusive VXI access, 4 the diagnostics tool runs.
  static int Register();
  static void Unregister();
  // The text of a Register result, naming the program concerned; empty for other codes.
  static char* GetErrorStr(int code);

  static int GetMaxInstances(VyrProcessID id);  // 0 unlimited, -1 unknown id
  static int IsExclusiveVXIAccessRequired(VyrProcessID id);
  static const char* GetDescription(VyrProcessID id);  // null for an unknown id
  static int GetNumInstances(VyrProcessID id);         // -1 for an unknown id
  static int IsRunning(VyrProcessID id);
  static int IsExclusiveVXIAccessPossible();

  // Asks every live registered process of the program to bring its top-level windows to the
  // front (a process hears it once it listens, see procwatch/bring_to_top.h); the second form
  // asks the caller's own program, and nothing when the caller's file has no row.
  static void BringWindowsToTop(VyrProcessID id);
  static void BringWindowsToTop();

  // Calls fn for every live registered instrument program until fn returns 0.
  static void EnumVyrProcesses(int (*fn)(VyrProcessID id, int pid, char* path, char* description,
                                         void* user),
                               void* user);

private:
  ProcessInfo() = delete;
};
