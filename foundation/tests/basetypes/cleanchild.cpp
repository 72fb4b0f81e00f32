// cleanchild.cpp - runs test code in a fresh copy of the test program with a controlled environment
#include "cleanchild.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

const char* const kReadVariables[] = {
    "LorvoDebug",      "LorvoDebugAll",   "LorvoDebugFile",        "LorvoDebugIndent",
    "LorvoHwIoDebug",  "LorvoDebugHeaderFormat", "VYRKESSDEBUGGEROUTPUT", "VYRKESSBASEDIR",
    "VYRKESSHELPDIR",  "VYRKESSDOCDIR",   "VYRKESSCFGDIR",         "VYRKESSCDIR",
    "VYRKESSBINDIR",   "VYRKESSSETUPDIR", "VYRKESSDBDIR",          "VYRKESSORBFILE",
    "TEMP",            "VYRKESSERRFILE",  "VYRKESSSERVER",         "VYRKESSPORT",
    "VYRKESSUSERLEVEL", "VYRKESSLOGDIR",  "VYRKESSSPS"};

// Names the test's shared directory for the copies of the program.
constexpr char kSharedDirectoryVariable[] = "VYRKESS_TEST_SHARED_DIR";

// The child reports its outcome on the standard error that gtest collects, after this marker,
// as three fields "<length>\n<bytes>": result, standard output, standard error.
constexpr char kReportMarker[] = "\n--- clean child outcome ---\n";

std::string MakeTemporaryDirectory(const char* prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

void SetVariable(const char* name, const std::optional<std::string>& value) {
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

// Everything written to fd from its start.
std::string ReadBack(int fd) {
  std::string content;
  if (lseek(fd, 0, SEEK_SET) != 0) return content;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) content.append(buffer, got);
  return content;
}

void WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) return;
    done += static_cast<std::size_t>(wrote);
  }
}

std::string Field(const std::string& bytes) { return std::to_string(bytes.size()) + "\n" + bytes; }

// Takes the next field of a report off text at position; false when it is cut short.
bool TakeField(const std::string& text, std::size_t& position, std::string& field) {
  const std::size_t end = text.find('\n', position);
  if (end == std::string::npos) return false;
  const std::size_t length = std::strtoul(text.c_str() + position, nullptr, 10);
  if (length > text.size() - end - 1) return false;
  field = text.substr(end + 1, length);
  position = end + 1 + length;
  return true;
}

// Runs in the copy of the program: the body with its output caught, then the report.
[[noreturn]] void RunBodyAndReport(const EnvironmentSettings& settings,
                                   const std::function<std::string()>& body) {
  for (const char* name : kReadVariables) unsetenv(name);
  for (const auto& [name, value] : settings) SetVariable(name.c_str(), value);
  std::fflush(stdout);
  std::fflush(stderr);
  const int report = dup(STDERR_FILENO);
  std::FILE* output = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  if (report < 0 || output == nullptr || errors == nullptr) _exit(3);
  dup2(fileno(output), STDOUT_FILENO);
  dup2(fileno(errors), STDERR_FILENO);
  const std::string result = body();
  std::fflush(stdout);
  std::fflush(stderr);
  WriteAll(report, kReportMarker + Field(result) + Field(ReadBack(fileno(output))) +
                       Field(ReadBack(fileno(errors))));
  _exit(0);
}

}  // namespace

ChildOutcome RunInCleanChild(const EnvironmentSettings& settings,
                             const std::function<std::string()>& body) {
  ChildOutcome outcome;
  std::string report;
  const auto exitedNormally = [&outcome](int status) {
    outcome.exitedNormally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome.exitedNormally;
  };
  const auto keepReport = [&report](const std::string& standardError) {
    report = standardError;
    return true;
  };

  const std::string scratch = MakeTemporaryDirectory("vyrkess-child-");
  const char* temporary = std::getenv("TMPDIR");
  const std::optional<std::string> savedTemporary =
      temporary ? std::optional<std::string>(temporary) : std::nullopt;
  const std::string savedStyle = GTEST_FLAG_GET(death_test_style);
  if (!scratch.empty()) setenv("TMPDIR", scratch.c_str(), 1);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunBodyAndReport(settings, body), exitedNormally, testing::Truly(keepReport));
  GTEST_FLAG_SET(death_test_style, savedStyle);
  SetVariable("TMPDIR", savedTemporary);
  std::error_code error;
  if (!scratch.empty()) std::filesystem::remove_all(scratch, error);

  if (!outcome.exitedNormally) return outcome;
  std::size_t position = report.rfind(kReportMarker);
  if (position != std::string::npos) position += sizeof kReportMarker - 1;
  if (position == std::string::npos || !TakeField(report, position, outcome.result) ||
      !TakeField(report, position, outcome.standardOutput) ||
      !TakeField(report, position, outcome.standardError)) {
    ADD_FAILURE() << "the child exited without its whole report:\n" << report;
    outcome.exitedNormally = false;
  }
  return outcome;
}

SharedTestDirectory::SharedTestDirectory() {
  if (const char* inherited = std::getenv(kSharedDirectoryVariable)) {
    path_ = inherited;
    return;
  }
  path_ = MakeTemporaryDirectory("vyrkess-shared-");
  if (path_.empty()) return;
  made_ = true;
  setenv(kSharedDirectoryVariable, path_.c_str(), 1);
}

SharedTestDirectory::~SharedTestDirectory() {
  if (!made_) return;
  unsetenv(kSharedDirectoryVariable);
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}
