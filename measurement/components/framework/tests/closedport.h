// closedport.h - a loopback port that nothing listens on, for tests of a server that does not answer
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Bound once by the system's choice, then let go.
inline int ClosedPort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  return ntohs(address.sin_port);
}
