// localprogram.cpp - starting the local firmware server program, seeing whether it still runs,
// and reporting why it failed
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "framework/qzShellMessages.h"
#include "fwservermgr/qzFWSConnect.h"
#include "qzcommon/qzException.h"

extern char** environ;

namespace {

constexpr char kConnectSource[] = "FWServerMgr/qzFWSConnect";

// The shell's result for a program that could not be started, by the reason the system gave.
int ShellResult(int error) {
  switch (error) {
    case ENOENT:
      return 2;
    case ENOTDIR:
      return 3;
    case EACCES:
    case EPERM:
      return 5;
    case ENOMEM:
      return 8;
    case ENOEXEC:
      return 11;
    default:
      return 1;
  }
}

}  // namespace

bool CqzFWSConnect::RunProgram(const std::string& path) {
  // The program alone as its argument vector, no shell between.
  char* const arguments[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t child = -1;
  const int error = posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environ);
  if (error == 0) {
    localServerProcess_ = child;
    return true;
  }
  ReportShellError(ShellResult(error), path);
  return false;
}

bool CqzFWSConnect::LocalProgramRuns() {
  if (localServerProcess_ <= 0) return false;
  int status = 0;
  if (waitpid(localServerProcess_, &status, WNOHANG) != localServerProcess_) return true;
  localServerProcess_ = -1;
  return false;
}

void CqzFWSConnect::ReportShellError(int result, const std::string& path) {
  static const struct {
    int result;
    HRESULT code;
  } kCoded[] = {{5, static_cast<HRESULT>(0xE0000010)},  {8, static_cast<HRESULT>(0xE0000017)},
                {26, static_cast<HRESULT>(0xE0000018)}, {27, static_cast<HRESULT>(0xE0000011)},
                {28, static_cast<HRESULT>(0xE0000014)}, {29, static_cast<HRESULT>(0xE0000013)},
                {30, static_cast<HRESULT>(0xE0000012)}, {31, static_cast<HRESULT>(0xE0000016)},
                {32, static_cast<HRESULT>(0xE0000015)}};
  switch (result) {
    case 0:
      CqzException("The operating system is out of memory or resources.", kConnectSource, __LINE__).ReportError();
      return;
    case 2:
    case 3:
      CqzException("The specified file was not found.\n" + path, kConnectSource, __LINE__).ReportError();
      return;
    case 11:
      CqzException("The .exe file is invalid (non-Win32\xC2\xAE .exe or error in .exe image).", kConnectSource, __LINE__)
          .ReportError();
      return;
    default:
      break;
  }
  HRESULT code = shell::kUnknownException;
  for (const auto& entry : kCoded)
    if (entry.result == result) code = entry.code;
  shell::Report(code, kConnectSource, __LINE__);
}
