// serversettings.h - how the firmware server listens and when it ends
#pragma once

#include <cstddef>
#include <string>

struct ServerSettings {
  // TCP and UDP port; 0 takes a free port (for tests), the program passes 1 to 65534.
  unsigned short port = 2203;
  // Numeric IPv4 address to listen on; empty for all local addresses.
  std::string listenAddress;
  // Look up the host names of remote clients (on a thread of their own).
  bool resolveHostNames = true;
  // End the server when the last client has gone.
  bool exitWhenIdle = false;
  // Show the server's window, which asks the operator where the headless server takes its
  // default answers.
  bool window = false;
  // The most bytes that the unfinished requests of all clients (TCP, raw socket, telnet and
  // device links) may hold together; a client that sends more is refused and disconnected.
  std::size_t requestBytesTotal = std::size_t{512} << 20;
};
