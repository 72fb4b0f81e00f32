// discovery.cpp - finding firmware servers with the discovery datagram
#include "discovery.h"

#include "hostaddress.h"
#include "socketerror.h"

#include "basetypes/dstringlist.h"
#include "rigwire/cataloguetext.h"
#include "rigwire/discoveryident.h"
#include "rigwire/wireconstants.h"

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace riglink {

namespace {

// A UDP socket bound to any address and port 0, or -1 with errorText set.
int OpenDiscoverySocket(bool broadcast, Dstring& errorText) {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    errorText = SocketErrorText(rigwire::CatalogueText("RIGLINK_SOCKET_NOT_INITIALIZED"),
                                WsaCodeOfErrno(errno));
    return -1;
  }
  const int on = 1;
  if (broadcast && setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
    errorText = SocketErrorText(rigwire::CatalogueText("RIGLINK_OP_BROADCAST"), WsaCodeOfErrno(errno));
    close(fd);
    return -1;
  }
  sockaddr_in any{};
  any.sin_family = AF_INET;
  any.sin_addr.s_addr = htonl(INADDR_ANY);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
    errorText = SocketErrorText(rigwire::CatalogueText("RIGLINK_OP_BIND"), WsaCodeOfErrno(errno));
    close(fd);
    return -1;
  }
  return fd;
}

void SendIdent(int fd, in_addr to, unsigned short port) {
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(port);
  target.sin_addr = to;
  sendto(fd, rigwire::kDiscoveryIdent, rigwire::kDiscoveryIdentLength, 0,
         reinterpret_cast<const sockaddr*>(&target), sizeof target);
}

bool WaitReadable(int fd, unsigned long timeoutMs) {
  pollfd entry{fd, POLLIN, 0};
  const int ms = timeoutMs > static_cast<unsigned long>(INT_MAX) ? INT_MAX : static_cast<int>(timeoutMs);
  int ready;
  do {
    ready = poll(&entry, 1, ms);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

// Reads one datagram; true when it is the identification, with its sender.
bool ReadIdent(int fd, sockaddr_in& sender) {
  char datagram[rigwire::kDiscoveryReadSize + 1];
  socklen_t senderLength = sizeof sender;
  const ssize_t got = recvfrom(fd, datagram, rigwire::kDiscoveryReadSize, 0,
                               reinterpret_cast<sockaddr*>(&sender), &senderLength);
  return got >= 0 && rigwire::IsDiscoveryIdent(datagram, static_cast<std::size_t>(got));
}

// Where the identification goes: the broadcast address, or the one dotted address that the
// environment variable VYRKESSDISCOVERY names (a test keeps its discovery on loopback so).
bool DiscoveryTarget(in_addr& target) {
  const char* named = std::getenv("VYRKESSDISCOVERY");
  if (named != nullptr && inet_pton(AF_INET, named, &target) == 1) return true;
  target.s_addr = htonl(INADDR_BROADCAST);
  return false;
}

}  // namespace

int PingServerHost(const Dstring& host, unsigned short port, unsigned long timeoutMs,
                   Dstring& errorText) {
  in_addr local{};
  if (!LocalHostAddress(local, errorText)) return -24;
  in_addr target = local;
  if (host.length() != 0 && !ResolveHostAddress(host, target)) {
    errorText = SocketErrorText(rigwire::CatalogueText("RIGLINK_OP_HOST_ADDRESS", {host}),
                                kWsaHostNotFound);
    return -24;
  }
  const int fd = OpenDiscoverySocket(false, errorText);
  if (fd < 0) return -24;
  SendIdent(fd, target, port);
  sockaddr_in sender{};
  const int answered = WaitReadable(fd, timeoutMs) && ReadIdent(fd, sender) ? 1 : 0;
  close(fd);
  return answered;
}

int ListServerHosts(DstringList& hosts, unsigned short port, unsigned long timeoutMs, int names,
                    Dstring& errorText) {
  in_addr local{};
  if (!LocalHostAddress(local, errorText)) return -23;
  in_addr target{};
  const bool named = DiscoveryTarget(target);
  const int fd = OpenDiscoverySocket(!named, errorText);
  if (fd < 0) return -23;
  SendIdent(fd, target, port);
  while (WaitReadable(fd, timeoutMs)) {
    sockaddr_in sender{};
    if (!ReadIdent(fd, sender)) continue;
    const Dstring name = HostNameOfAddress(sender.sin_addr);
    in_addr resolved{};
    if (!ResolveHostAddress(name, resolved))
      hosts.append(name);
    else if (resolved.s_addr == local.s_addr)
      hosts.append(Dstring(""));
    else if (names != 0)
      hosts.append(name);
    else
      hosts.append(DottedAddress(resolved));
  }
  close(fd);
  // A local server whose answer to the broadcast did not come back is still found; a named
  // address was asked already.
  if (!named && hosts.length() == 0 && PingServerHost(Dstring(), port, timeoutMs, errorText) == 1)
    hosts.append(Dstring(""));
  return 0;
}

}  // namespace riglink
