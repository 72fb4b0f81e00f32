// hostaddress.h - host names and IPv4 addresses for connections and discovery
#pragma once

#include "basetypes/dstring.h"

#include <netinet/in.h>

namespace riglink {

// A host text that begins with a digit is taken as a dotted address; any other is looked up by
// name and its first IPv4 address taken. False when neither gives an address.
bool ResolveHostAddress(const Dstring& host, in_addr& address);

// The local host's address (its name looked up); false with errorText set on failure.
bool LocalHostAddress(in_addr& address, Dstring& errorText);

// The address in dotted text.
Dstring DottedAddress(in_addr address);

// The name registered for an address, or the dotted address when it has none.
Dstring HostNameOfAddress(in_addr address);

}  // namespace riglink
