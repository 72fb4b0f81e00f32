// serverlink.cpp - connection state of one client object: set-up, connect and disconnect
#include "serverlink.h"

#include "connectiontext.h"
#include "hostaddress.h"
#include "socketerror.h"

#include "basetypes/vyrenvironment.h"
#include "rigwire/cataloguetext.h"
#include "rigwire/portnumber.h"
#include "rigwire/streamconnect.h"
#include "rigwire/wireconstants.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace riglink {

ServerLink::ServerLink() : defaultPort_(rigwire::kDefaultPort), state_(0), socket_(-1) {
  const Dstring& setting = VYREnvironment::GetEnv(VYRKESSPORT);
  unsigned short port = 0;
  if (!rigwire::ParsePortNumber(setting.c_str(), port)) {
    errorText_ = rigwire::CatalogueText("RIGLINK_PORT_SETTING_INVALID", {"VYRKESSPORT", setting});
    state_ = kUnusable;
    return;
  }
  defaultPort_ = port;
  state_ = kReady;
}

ServerLink::~ServerLink() {
  if (socket_ >= 0) close(socket_);
}

int ServerLink::Connect(const Dstring& hostAndPort) {
  if (state_ == kUnusable) return -3;
  if (state_ == kConnected) return -4;

  ConnectionText text = SplitConnectionText(hostAndPort);
  if (text.host.length() == 0) text.host = "127.0.0.1";
  unsigned short port = defaultPort_;
  if (text.port.length() != 0 && !rigwire::ParsePortNumber(text.port.c_str(), port)) {
    errorText_ = rigwire::CatalogueText("RIGLINK_PORT_SPEC_INVALID", {text.port});
    return -3;
  }
  in_addr address{};
  if (!ResolveHostAddress(text.host, address)) {
    errorText_ = rigwire::CatalogueText("RIGLINK_HOST_UNRESOLVED", {text.host});
    return -3;
  }
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    errorText_ = rigwire::CatalogueText("RIGLINK_SOCKET_NOT_INITIALIZED");
    return -3;
  }
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(port);
  server.sin_addr = address;
  // Programs connect on their window thread: a host that does not answer must not hold them for
  // the system's own connect time-out of minutes.
  int error = rigwire::ConnectStreamWithin(fd, server, kConnectTimeoutMs);
  // Calls wait in send and recv, so the connection goes back to blocking.
  if (error == 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) error = errno;
  if (error != 0) {
    errorText_ = SocketErrorText(rigwire::CatalogueText("RIGLINK_OP_CONNECT"), WsaCodeOfErrno(error));
    close(fd);
    host_.reset();
    portText_.reset();
    return -3;
  }
  // Requests and answers alternate; a short last piece must not wait for an acknowledgement.
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  socket_ = fd;
  ApplyReceiveTimeout();
  state_ = kConnected;
  host_ = text.host;
  portText_.sprintf("%u", static_cast<unsigned>(port));
  return 0;
}

int ServerLink::Disconnect() {
  if (state_ != kConnected) return -5;
  const int result = close(socket_);
  const int error = errno;
  socket_ = -1;
  state_ = kReady;
  host_.reset();
  portText_.reset();
  if (result != 0) {
    errorText_ = SocketErrorText(rigwire::CatalogueText("RIGLINK_OP_DISCONNECT"), WsaCodeOfErrno(error));
    return -3;
  }
  return 0;
}

}  // namespace riglink
