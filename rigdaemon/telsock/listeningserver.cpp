// listeningserver.cpp - raw socket and telnet listening servers, accepting on the loop's thread
#include "telsock/telsock.h"

#include "rigserver/acceptfailure.h"
#include "rigserver/socketloop.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

struct InetServer {
  SocketLoop* loop;
  int kind;
  int port;
  int bufferSize;
  bool keepAlive;
  ZarvMemOps* allocator;
  ConnectionCallback callback;
  void* user;
  int listenFd;
};

namespace {

void AcceptConnections(InetServer& server) {
  for (;;) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int fd = accept4(server.listenFd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0 && AfterAcceptFailure(*server.loop, server.listenFd, errno) == AcceptFailure::Retry) continue;
    if (fd < 0) return;  // nothing more waiting, or resting while out of descriptors
    char address[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address);
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (server.keepAlive && setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0) {
      shutdown(fd, SHUT_RDWR);
      close(fd);
      continue;
    }
    // The numeric address stands for the host name: a name lookup would stall the loop.
    int status = 0;
    telsock_open_connection(*server.loop, server.allocator, server.callback, server.user,
                            server.kind == kTelnetServer, fd, address, address, server.bufferSize, &status);
  }
}

InetServer* OpenServer(SocketLoop& loop, int kind, int port, int bufferSize, bool keepAlive, ZarvMemOps* allocator,
                       ConnectionCallback callback, void* user, int* status, const char* listenAddress) {
  auto fail = [status](int code) -> InetServer* {
    if (status != nullptr) *status = code;
    return nullptr;
  };
  if (port == -1) port = kind == kTelnetServer ? 5024 : 5025;
  if (bufferSize == -1) bufferSize = kDefaultSocketBufferSize;
  if (port < 0 || port > 65535 || bufferSize <= 0 || bufferSize > kMaxSocketBufferSize || callback == nullptr)
    return fail(DRV_PARAMETER);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (listenAddress != nullptr && *listenAddress != '\0' && inet_pton(AF_INET, listenAddress, &address.sin_addr) != 1)
    return fail(DRV_INVALID_ADDRESS);
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return fail(DRV_NO_RESOURCES);
  const int on = 1;
  if (setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
    close(fd);
    return fail(DRV_SYSTEM);
  }
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return fail(DRV_ALREADY_ESTABLISHED);
  }
  socklen_t length = sizeof address;
  if (listen(fd, 5) != 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    return fail(DRV_SYSTEM);
  }
  InetServer* server = new InetServer{&loop, kind, ntohs(address.sin_port), bufferSize, keepAlive, allocator,
                                      callback, user, fd};
  if (!loop.Watch(fd, EPOLLIN, [server](std::uint32_t) { AcceptConnections(*server); })) {
    close(fd);
    delete server;
    return fail(DRV_NO_RESOURCES);
  }
  if (status != nullptr) *status = 0;
  return server;
}

int CloseServer(InetServer* server) {
  if (server == nullptr) return DRV_NOT_ESTABLISHED;
  server->loop->Unwatch(server->listenFd);
  shutdown(server->listenFd, SHUT_RDWR);
  close(server->listenFd);
  delete server;
  return 0;
}

}  // namespace

InetServer* inet_open_sockets_server(SocketLoop& loop, int port, int bufferSize, bool keepAlive, ZarvMemOps* allocator,
                                     ConnectionCallback callback, void* user, int* status, const char* listenAddress) {
  return OpenServer(loop, kRawSocketServer, port, bufferSize, keepAlive, allocator, callback, user, status,
                    listenAddress);
}

InetServer* inet_open_telnet_server(SocketLoop& loop, int port, int bufferSize, bool keepAlive, ZarvMemOps* allocator,
                                    ConnectionCallback callback, void* user, int* status, const char* listenAddress) {
  return OpenServer(loop, kTelnetServer, port, bufferSize, keepAlive, allocator, callback, user, status,
                    listenAddress);
}

int inet_server_port(const InetServer* server) { return server != nullptr ? server->port : 0; }

int inet_close_sockets_server(InetServer* server) { return CloseServer(server); }

int inet_close_telnet_server(InetServer* server) { return CloseServer(server); }
