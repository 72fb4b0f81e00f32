// hostresolve.h - the IPv4 address of a host text, shared by the client library and the server's outgoing connections
#pragma once

#include <netinet/in.h>

namespace rigwire {

// A host text that begins with a digit is taken as a dotted address; any other is looked up by
// name and its first IPv4 address taken. False when neither gives an address.
bool ResolveIpv4Host(const char* host, in_addr& address);

}  // namespace rigwire
