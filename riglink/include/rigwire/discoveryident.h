// discoveryident.h - the test both ends apply to a discovery datagram
#pragma once

#include <cstddef>

namespace rigwire {

// True when a datagram (of which at most the first 80 bytes were read) is the identification:
// its first 38 bytes are the identification text and it ends there or goes on with a NUL.
bool IsDiscoveryIdent(const char* datagram, std::size_t length);

}  // namespace rigwire
