// update_program.cpp - start-up of the update program
#include "flashtool/update_program.h"

#include "flashtool/update_log.h"
#include "flashtool/update_windows.h"

#include "procwatch/bring_to_top.h"
#include "procwatch/process_info.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

#include "winlite/foreground.h"
#include "winlite/msgbox.h"

namespace flashtool {

namespace {

constexpr int kCallerWaitMs = 30000;

std::string ProgramFileName() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
}

}  // namespace

bool WaitForProcessEnd(unsigned long processId, int milliseconds) {
  int descriptor = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(processId), 0));
  if (descriptor < 0) return false;
  pollfd watched{descriptor, POLLIN, 0};
  int ready = poll(&watched, 1, milliseconds);
  close(descriptor);
  return ready > 0;
}

int StartUpdateProgram(const std::vector<std::string>& arguments) {
  UpdateLog log;
  if (!log.OpenUpdateLog()) {
    winlite::MessageBox(nullptr, "Can't open log file.", kApplicationName, winlite::MB_OK);
    return 0;
  }
  Options options = ParseOptions(arguments);
  if (options.optionError) {
    winlite::MessageBox(nullptr, options.errorText, kApplicationName,
                        winlite::MB_OK | winlite::MB_ICONERROR);
    log.WriteLogLine("<Error> " + options.errorText);
    return 0;
  }
  if (options.callerProcess != 0) WaitForProcessEnd(options.callerProcess, kCallerWaitMs);
  int exitCode = 0;
  int registered = ProcessInfo::Register();
  if (registered == 0) {
    ListenForBringWindowsToTop(winlite::BringOwnWindowsToTop);
    exitCode = RunUpdateProgram(options, log);
  } else if (registered == 1) {
    if (!options.silent) ProcessInfo::BringWindowsToTop();
  } else if (!options.silent) {
    const char* text = ProcessInfo::GetErrorStr(registered);
    winlite::MessageBox(nullptr, text ? text : "", ProgramFileName(),
                        winlite::MB_OK | winlite::MB_ICONERROR);
  }
  log.CloseUpdateLog();
  return exitCode;
}

}  // namespace flashtool
