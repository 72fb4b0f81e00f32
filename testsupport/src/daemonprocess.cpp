// daemonprocess.cpp - a program run as a child process, its standard output and error collected
#include "testsupport/daemonprocess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "vyrbuildtree.h"

extern char** environ;

DaemonProcess::DaemonProcess(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment, const char* program) {
  std::vector<std::string> words = {VyrBuildTreePath(program)};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = environment;
  for (char** entry = environ; *entry != nullptr; ++entry) variables.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, errorPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errorPipe[1], 2);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(errorPipe[1]);
  errorFd_ = errorPipe[0];
  if (spawned != 0) return;
  pid_ = pid;
  reader_ = std::thread([this] {
    char buffer[4096];
    ssize_t got;
    while ((got = read(errorFd_, buffer, sizeof buffer)) > 0) {
      std::lock_guard<std::mutex> hold(lock_);
      output_.append(buffer, static_cast<std::size_t>(got));
    }
    std::lock_guard<std::mutex> hold(lock_);
    outputEnded_ = true;
  });
}

DaemonProcess::~DaemonProcess() {
  if (pid_ > 0 && exitCode_ < 0) {
    kill(pid_, SIGKILL);
    Wait();
  }
  if (reader_.joinable()) reader_.join();
  if (errorFd_ >= 0) close(errorFd_);
}

std::string DaemonProcess::Output() const {
  std::lock_guard<std::mutex> hold(lock_);
  return output_;
}

bool DaemonProcess::WaitForOutput(const std::string& text, int seconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (output_.find(text) != std::string::npos) return true;
      // The program and everything it started have closed the output: the text cannot come.
      if (outputEnded_) return false;
    }
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void DaemonProcess::Signal(int number) {
  if (pid_ > 0 && exitCode_ < 0) kill(pid_, number);
}

int DaemonProcess::Wait(int seconds) {
  if (pid_ <= 0 || exitCode_ >= 0) return exitCode_;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      if (reader_.joinable()) reader_.join();
      return exitCode_;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      AppendThreadStacks();
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// A program that does not end is stuck somewhere: its threads' stacks go into the output that
// the failing test prints, once.
void DaemonProcess::AppendThreadStacks() {
  if (stacksTaken_) return;
  stacksTaken_ = true;
  const std::string command =
      "timeout 60 gdb -p " + std::to_string(pid_) + " -batch -nx -ex 'thread apply all bt' 2>&1";
  std::string stacks = "\n--- threads of the program that did not end ---\n";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) stacks.append(buffer, got);
    pclose(pipe);
  }
  std::lock_guard<std::mutex> hold(lock_);
  output_ += stacks;
}
