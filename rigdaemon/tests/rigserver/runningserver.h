// runningserver.h - a firmware server on a free loopback port, run on its own thread for a test
#pragma once

#include "rigserver/firmwareserver.h"
#include "rigserver/serverlog.h"
#include "rigserver/serversettings.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

class InstrumentModel;

// Opens the server on 127.0.0.1 at a free port and runs it; the destructor asks for the ending
// and waits for Run to return. The log goes to a temporary file that Log() reads back.
class RunningServer {
public:
  explicit RunningServer(InstrumentModel& model, ServerSettings settings = LoopbackSettings());
  ~RunningServer();
  RunningServer(const RunningServer&) = delete;
  RunningServer& operator=(const RunningServer&) = delete;

  static ServerSettings LoopbackSettings();

  bool Opened() const { return opened_; }
  unsigned short Port() const { return server_.Port(); }
  FirmwareServer& Server() { return server_; }
  std::string Log() const;
  // Waits up to five seconds until the log holds text.
  bool WaitForLog(const std::string& text) const;
  // Asks for the ending; true when Run returns within five seconds.
  bool Shutdown();
  // True when Run has returned without being asked to end.
  bool Ended() const { return ended_; }
  // Processor time the socket thread (the one in Run) has used so far.
  std::chrono::nanoseconds SocketThreadCpuTime();

private:
  std::string logPath_;
  std::FILE* logFile_;
  ServerLog log_;
  FirmwareServer server_;
  bool opened_ = false;
  std::atomic<bool> ended_{false};
  std::thread thread_;
};
