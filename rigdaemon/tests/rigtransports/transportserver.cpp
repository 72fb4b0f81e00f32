// transportserver.cpp - a firmware server with its raw socket and telnet servers on free ports
#include "transportserver.h"

#include "resourceprobes.h"

#include "rigserver/serversettings.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string TemporaryDirectory() {
  char name[] = "/tmp/rigtransports-XXXXXX";
  return mkdtemp(name) != nullptr ? name : "/tmp";
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

TransportServer::TransportServer(std::size_t requestBytesTotal)
    : directory_(TemporaryDirectory()),
      logFile_(std::fopen((directory_ + "/server.log").c_str(), "w")),
      log_(logFile_),
      server_(model_, log_),
      transports_(model_, log_, directory_) {
  ServerSettings settings;
  settings.port = 0;
  settings.listenAddress = "127.0.0.1";
  settings.resolveHostNames = false;
  settings.requestBytesTotal = requestBytesTotal;
  server_.Open(settings);
  RemoteAccess access;
  access.socketServer = true;
  access.telnetServer = true;
  access.socketPort = 0;
  access.telnetPort = 0;
  transports_.Open(server_.Sockets(), server_.Requests(), access, "127.0.0.1");
  server_.OnClientTable([this] { transports_.ReportClients(); });
  thread_ = std::thread([this] { server_.Run(); });
}

TransportServer::~TransportServer() {
  server_.RequestShutdown();
  thread_.join();
  transports_.Close(server_.Sockets());
  std::fclose(logFile_);
  std::filesystem::remove_all(directory_);
}

std::chrono::nanoseconds TransportServer::SocketThreadCpuTime() { return ThreadCpuTime(thread_); }

std::string TransportServer::InetLog() const { return ReadFile(directory_ + "/inet.log"); }

std::string TransportServer::Log() const { return ReadFile(directory_ + "/server.log"); }

bool TransportServer::WaitForClientTable(const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (AskForClientTable(); Log().find(text) == std::string::npos; AskForClientTable()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

bool TransportServer::WaitForLog(const std::string& text) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Log().find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}
