// xsession.cpp - Xvfb and openbox started for a test, and the X tools run against them
#include "xsession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

constexpr double kToolSeconds = 10;

// The program's path on PATH; empty when it is not installed.
std::string Which(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = dir + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

// Spawns args with DISPLAY set (when given), standard output into outFd (or /dev/null), -1 on
// failure.
pid_t Spawn(const std::vector<std::string>& args, const std::string& display, int outFd, int keepFd = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (outFd >= 0)
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (keepFd >= 0 && keepFd != 3) posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
  std::vector<std::string> variables;
  if (!display.empty()) variables.push_back("DISPLAY=" + display);
  for (char** entry = environ; *entry; ++entry)
    if (std::string(*entry).rfind("DISPLAY=", 0) != 0) variables.emplace_back(*entry);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

// Waits for the process up to the seconds, then kills it; its exit status, -1 when killed.
int Reap(pid_t pid, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  Reap(pid, 5);
}

std::vector<unsigned long> WindowIds(const std::string& text) {
  std::vector<unsigned long> ids;
  for (size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 2))
    ids.push_back(std::strtoul(text.c_str() + at, nullptr, 16));
  return ids;
}

std::string Hex(unsigned long window) {
  std::ostringstream out;
  out << "0x" << std::hex << window;
  return out.str();
}

// The number after a label in xwininfo's output.
int Field(const std::string& info, const std::string& label) {
  const size_t at = info.find(label);
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + label.size());
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

XSession::XSession() {
  for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"})
    if (Which(tool).empty()) {
      why_ = std::string("no X server for the desktop tests: ") + tool + " is not installed";
      return;
    }
  int fds[2];
  if (pipe(fds) != 0) {
    why_ = "no pipe for Xvfb's display number";
    return;
  }
  server_ = Spawn({Which("Xvfb"), "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, "", -1,
                  fds[1]);
  close(fds[1]);
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (server_ > 0 && number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd wait{fds[0], POLLIN, 0};
    if (poll(&wait, 1, 100) <= 0) continue;
    char buffer[32];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    number.append(buffer, size_t(got));
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) {
    why_ = "Xvfb did not start (no display number within 20 s)";
    return;
  }
  display_ = ":" + number.substr(0, number.find('\n'));
  manager_ = Spawn({Which("openbox")}, display_, -1);
  // The window manager is there once it names itself on the root window.
  const bool managed = WaitUntil([&] { return Run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("0x") != std::string::npos; }, 20);
  if (!managed) {
    why_ = "openbox did not start on " + display_;
    return;
  }
  ready_ = true;
}

XSession::~XSession() {
  Stop(manager_);
  Stop(server_);
}

std::string XSession::Run(const std::vector<std::string>& args, int* status) const {
  int fds[2];
  if (pipe(fds) != 0) return "";
  std::vector<std::string> full = args;
  full[0] = Which(args[0]);
  const pid_t pid = full[0].empty() ? -1 : Spawn(full, display_, fds[1]);
  close(fds[1]);
  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kToolSeconds);
  while (pid > 0 && std::chrono::steady_clock::now() < deadline) {
    pollfd wait{fds[0], POLLIN, 0};
    if (poll(&wait, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    out.append(buffer, size_t(got));
  }
  close(fds[0]);
  const int code = pid > 0 ? Reap(pid, 2) : -1;
  if (status) *status = code;
  return out;
}

std::vector<unsigned long> XSession::ManagedWindows() const {
  const std::string list = Run({"xprop", "-root", "_NET_CLIENT_LIST"});
  return WindowIds(list.substr(list.find('#') == std::string::npos ? list.size() : list.find('#')));
}

std::vector<unsigned long> XSession::WindowsOf(pid_t pid) const {
  std::vector<unsigned long> ids;
  std::stringstream lines(Run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)}));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) ids.push_back(std::strtoul(line.c_str(), nullptr, 10));
  return ids;
}

std::string XSession::Title(unsigned long window) const {
  std::string name = Run({"xdotool", "getwindowname", std::to_string(window)});
  while (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

XSession::Box XSession::Geometry(unsigned long window) const {
  const std::string info = Run({"xwininfo", "-id", Hex(window)});
  return {Field(info, "Absolute upper-left X:"), Field(info, "Absolute upper-left Y:"), Field(info, "Width:"),
          Field(info, "Height:")};
}

unsigned long XSession::TransientFor(unsigned long window) const {
  const std::string prop = Run({"xprop", "-id", Hex(window), "WM_TRANSIENT_FOR"});
  const std::vector<unsigned long> ids = WindowIds(prop);
  return ids.empty() ? 0 : ids.back();
}

bool XSession::OverrideRedirect(unsigned long window) const {
  return Run({"xwininfo", "-id", Hex(window)}).find("Override Redirect State: yes") != std::string::npos;
}

XSession::Extents XSession::FrameExtents(unsigned long window) const {
  // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 22, 1"
  const std::string prop = Run({"xprop", "-id", Hex(window), "_NET_FRAME_EXTENTS"});
  const std::size_t equals = prop.find('=');
  Extents extents;
  if (equals == std::string::npos) return extents;
  std::sscanf(prop.c_str() + equals + 1, "%d, %d, %d, %d", &extents.left, &extents.right, &extents.top,
              &extents.bottom);
  return extents;
}

unsigned long XSession::FindWindow(const std::string& title) const {
  // xdotool matches a regular expression: the title's own characters stand for themselves.
  std::string pattern = "^";
  for (char c : title) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
    pattern += c;
  }
  const std::string found = Run({"xdotool", "search", "--onlyvisible", "--name", pattern + "$"});
  return found.empty() ? 0 : std::strtoul(found.c_str(), nullptr, 10);
}

void XSession::ClickAt(int x, int y) const {
  Run({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)});
  Run({"xdotool", "click", "1"});
}

void XSession::Keys(const std::string& keys) const { Run({"xdotool", "key", "--delay", "30", keys}); }

void XSession::Type(const std::string& text) const { Run({"xdotool", "type", "--delay", "30", text}); }

bool XSession::Screenshot(const std::string& path) const {
  int status = -1;
  Run({"import", "-window", "root", path}, &status);
  return status == 0;
}
