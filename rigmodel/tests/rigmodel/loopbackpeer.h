// loopbackpeer.h - test helper: listening sockets on ephemeral loopback ports and exact reads
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <string>

// A listening socket on 127.0.0.1 at a port the system chooses; -1 when none can be made. A
// small receive buffer lets a peer that never reads fall behind quickly.
inline int ListenOnLoopback(unsigned long& port, int backlog, int receiveBuffer = 0) {
  const int handle = socket(AF_INET, SOCK_STREAM, 0);
  if (handle < 0) return -1;
  if (receiveBuffer > 0)
    setsockopt(handle, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(handle, backlog) != 0 ||
      getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(handle);
    return -1;
  }
  port = ntohs(address.sin_port);
  return handle;
}

// Exactly size bytes from peer; fewer when it closes or stays silent for silenceMs.
inline std::string ReadExactly(int peer, std::size_t size, int silenceMs = 1000) {
  std::string bytes;
  char buffer[4096];
  while (bytes.size() < size) {
    pollfd wait{peer, POLLIN, 0};
    if (poll(&wait, 1, silenceMs) <= 0) break;
    const ssize_t got = recv(peer, buffer, std::min(sizeof(buffer), size - bytes.size()), 0);
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}
