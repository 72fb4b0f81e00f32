// runningserver.cpp - a firmware server on a free loopback port, run on its own thread for a test
#include "runningserver.h"

#include "resourceprobes.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::FILE* OpenTemporaryLog(std::string& path) {
  char name[] = "/tmp/rigserver-log-XXXXXX";
  const int fd = mkstemp(name);
  path = name;
  return fdopen(fd, "w");
}

}  // namespace

RunningServer::RunningServer(InstrumentModel& model, ServerSettings settings)
    : logFile_(OpenTemporaryLog(logPath_)), log_(logFile_), server_(model, log_) {
  opened_ = server_.Open(settings);
  if (opened_)
    thread_ = std::thread([this] {
      server_.Run();
      ended_ = true;
    });
}

RunningServer::~RunningServer() {
  Shutdown();
  if (thread_.joinable()) thread_.join();
  std::fclose(logFile_);
  unlink(logPath_.c_str());
}

ServerSettings RunningServer::LoopbackSettings() {
  ServerSettings settings;
  settings.port = 0;
  settings.listenAddress = "127.0.0.1";
  settings.resolveHostNames = false;
  return settings;
}

std::string RunningServer::Log() const {
  std::ifstream file(logPath_);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool RunningServer::WaitForLog(const std::string& text) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Log().find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

bool RunningServer::Shutdown() {
  if (!thread_.joinable()) return true;
  server_.RequestShutdown();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!ended_ && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  if (!ended_) return false;
  thread_.join();
  return true;
}

std::chrono::nanoseconds RunningServer::SocketThreadCpuTime() { return ThreadCpuTime(thread_); }
