// probe_process.cpp - runs copies of the registering probe program under instrument program names
#include "probe_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include "vyrbuildtree.h"

extern char** environ;

namespace {

constexpr char kEndLine[] = "--end--\n";

}  // namespace

ProbeProcess::ProbeProcess(const std::string& directory, const std::string& name, bool hold)
    : ProbeProcess(directory, name, "procwatch_probe", {hold ? "hold" : "once"}) {}

ProbeProcess::ProbeProcess(const std::string& directory, const std::string& name, const std::string& program,
                           const std::vector<std::string>& arguments)
    : path_(directory + "/" + name) {
  std::filesystem::create_directories(directory);
  if (!std::filesystem::exists(path_)) std::filesystem::copy_file(VyrBuildTreePath("bin/" + program), path_);
  int toProbe[2];
  int fromProbe[2];
  // Close-on-exec, so that probes started meanwhile do not hold this probe's input open.
  if (pipe2(toProbe, O_CLOEXEC) != 0 || pipe2(fromProbe, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toProbe[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromProbe[1], 1);
  posix_spawn_file_actions_addclose(&actions, toProbe[1]);
  posix_spawn_file_actions_addclose(&actions, fromProbe[0]);
  std::vector<std::string> texts = arguments;
  std::vector<char*> argv{path_.data()};
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  int spawned = posix_spawn(&pid, path_.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(toProbe[0]);
  close(fromProbe[1]);
  input_ = toProbe[1];
  if (spawned != 0) {
    close(fromProbe[0]);
    return;
  }
  pid_ = pid;
  // The probe prints its result, its text and an end line, then (held) keeps running.
  std::string output;
  char c;
  while (!output.ends_with(kEndLine) && read(fromProbe[0], &c, 1) == 1)
    output += c;
  output_ = fromProbe[0];
  if (!output.ends_with(kEndLine)) return;
  output.resize(output.size() - (sizeof kEndLine - 1));
  std::size_t end = output.find('\n');
  result_ = std::atoi(output.substr(0, end).c_str());
  text_ = output.substr(end + 1);
  if (!text_.empty() && text_.back() == '\n') text_.pop_back();
}

ProbeProcess::~ProbeProcess() {
  Finish();
}

bool ProbeProcess::ReadLine(std::string& line, int timeoutMs) {
  line.clear();
  pollfd ready{output_, POLLIN, 0};
  char c;
  while (output_ >= 0 && poll(&ready, 1, timeoutMs) == 1 && read(output_, &c, 1) == 1) {
    if (c == '\n') return true;
    line += c;
  }
  return false;
}

void ProbeProcess::Finish() {
  if (input_ >= 0) {
    close(input_);
    input_ = -1;
  }
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  if (output_ >= 0) {
    close(output_);
    output_ = -1;
  }
}
