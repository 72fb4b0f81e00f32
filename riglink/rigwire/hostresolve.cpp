// hostresolve.cpp - the IPv4 address of a host text
#include "rigwire/hostresolve.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

namespace rigwire {

// Resolves a host text to an IPv4 address: a leading digit means dotted notation, which never
// reaches the resolver; for other texts the first address that getaddrinfo finds is taken.
bool ResolveIpv4Host(const char* host, in_addr& address) {
  if (host[0] >= '0' && host[0] <= '9') return inet_pton(AF_INET, host, &address) == 1;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &found) != 0 || found == nullptr) return false;
  address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return true;
}

}  // namespace rigwire
