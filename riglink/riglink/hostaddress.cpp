// hostaddress.cpp - host names and IPv4 addresses for connections and discovery
#include "hostaddress.h"

#include "socketerror.h"

#include "rigwire/cataloguetext.h"
#include "rigwire/hostresolve.h"

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace riglink {

bool ResolveHostAddress(const Dstring& host, in_addr& address) {
  return rigwire::ResolveIpv4Host(host.c_str(), address);
}

bool LocalHostAddress(in_addr& address, Dstring& errorText) {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) {
    errorText = SocketErrorText(rigwire::CatalogueText("RIGLINK_OP_LOCAL_NAME"), WsaCodeOfErrno(errno));
    return false;
  }
  if (!ResolveHostAddress(Dstring(name), address)) {
    errorText = SocketErrorText(rigwire::CatalogueText("RIGLINK_OP_LOCAL_ADDRESS"), kWsaHostNotFound);
    return false;
  }
  return true;
}

Dstring DottedAddress(in_addr address) {
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address, text, sizeof text);
  return Dstring(text);
}

Dstring HostNameOfAddress(in_addr address) {
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_addr = address;
  char name[NI_MAXHOST] = {};
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&peer), sizeof peer, name, sizeof name,
                  nullptr, 0, NI_NAMEREQD) != 0)
    return DottedAddress(address);
  return Dstring(name);
}

}  // namespace riglink
