// scriptedserver.h - a firmware server on loopback whose answers a test scripts, for the error
// paths and state sequences the instrument model cannot give
#pragma once

#include <memory>
#include <string>

class RunningServer;

// Speaks the server's wire protocol on 127.0.0.1 at a free port (discovery included). Each
// program message is looked up in the script: its replies come in the order they were added,
// and the last one stays for every later call. A message the script lacks gets status 1 and an
// empty answer.
//   ScriptedServer server;
//   server.Add(":_API:SYST:ERR?", 0, "-100,\"Command error\"");
//   server.Add(":_API:SYST:ERR?", 0, "0,\"No error\"");
//   ... connect to server.Address() ...
class ScriptedServer {
public:
  ScriptedServer();
  ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  bool Opened() const;
  unsigned short Port() const;
  std::string Address() const;  // "127.0.0.1:<port>"

  void Add(const std::string& message, int status, const std::string& answer);
  // The program messages received so far, in order, one a line.
  std::string Received() const;
  // Ends the server and closes its connections: its clients' later calls fail.
  void Stop();

private:
  class Script;
  std::unique_ptr<Script> script_;
  std::unique_ptr<RunningServer> server_;
  unsigned short port_ = 0;
};
