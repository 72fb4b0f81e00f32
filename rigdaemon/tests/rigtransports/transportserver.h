// transportserver.h - a firmware server with its raw socket and telnet servers on free ports
#pragma once

#include "scriptedmodel.h"

#include "rigserver/firmwareserver.h"
#include "rigserver/serverlog.h"
#include "rigserver/serversettings.h"
#include "rigtransports/transportset.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

// The scripted model served on 127.0.0.1: TCP clients on Port(), raw socket and telnet clients
// on SocketPort() and TelnetPort(). The log and inet.log go to a temporary directory.
class TransportServer {
public:
  // requestBytesTotal: what the unfinished requests of all clients may hold together.
  explicit TransportServer(std::size_t requestBytesTotal = ServerSettings().requestBytesTotal);
  ~TransportServer();
  TransportServer(const TransportServer&) = delete;
  TransportServer& operator=(const TransportServer&) = delete;

  ScriptedModel& Model() { return model_; }
  unsigned short Port() const { return server_.Port(); }
  int SocketPort() const { return transports_.SocketPort(); }
  int TelnetPort() const { return transports_.TelnetPort(); }
  std::string InetLog() const;
  std::string Log() const;
  // Waits up to ten seconds until the server log holds text.
  bool WaitForLog(const std::string& text) const;
  void AskForClientTable() { server_.RequestClientTable(); }
  // Asks for the client table until it shows the text: a byte is counted once its write returned,
  // which may be after the client has read it.
  bool WaitForClientTable(const std::string& text);
  // Processor time the socket thread (the server's, which the transports' servers share) has used.
  std::chrono::nanoseconds SocketThreadCpuTime();

private:
  std::string directory_;
  ScriptedModel model_;
  std::FILE* logFile_;
  ServerLog log_;
  FirmwareServer server_;
  TransportSet transports_;
  std::thread thread_;
};
