// cleanchild.cpp - runs test code in a child process with a controlled environment
#include "cleanchild.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const char* const kReadVariables[] = {
    "LorvoDebug",      "LorvoDebugAll",   "LorvoDebugFile",        "LorvoDebugIndent",
    "LorvoHwIoDebug",  "LorvoDebugHeaderFormat", "VYRKESSDEBUGGEROUTPUT", "VYRKESSBASEDIR",
    "VYRKESSHELPDIR",  "VYRKESSDOCDIR",   "VYRKESSCFGDIR",         "VYRKESSCDIR",
    "VYRKESSBINDIR",   "VYRKESSSETUPDIR", "VYRKESSDBDIR",          "VYRKESSORBFILE",
    "TEMP",            "VYRKESSERRFILE",  "VYRKESSSERVER",         "VYRKESSPORT",
    "VYRKESSUSERLEVEL", "VYRKESSLOGDIR",  "VYRKESSSPS"};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void RedirectTo(int fd, const std::filesystem::path& file) {
  int target = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (target < 0) _exit(3);
  dup2(target, fd);
  close(target);
}

}  // namespace

ChildOutcome RunInCleanChild(const EnvironmentSettings& settings,
                             const std::function<std::string()>& body) {
  ChildOutcome outcome;
  char pattern[] = "/tmp/vyrkess-child-XXXXXX";
  if (!mkdtemp(pattern)) return outcome;
  std::filesystem::path directory = pattern;

  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    RedirectTo(STDOUT_FILENO, directory / "stdout");
    RedirectTo(STDERR_FILENO, directory / "stderr");
    for (const char* name : kReadVariables) unsetenv(name);
    for (const auto& [name, value] : settings) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    std::string result = body();
    std::ofstream(directory / "result", std::ios::binary) << result;
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
  }
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid)
    outcome.exitedNormally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  outcome.result = ReadFile(directory / "result");
  outcome.standardOutput = ReadFile(directory / "stdout");
  outcome.standardError = ReadFile(directory / "stderr");
  std::error_code error;
  std::filesystem::remove_all(directory, error);
  return outcome;
}
