// discoveryident.cpp - the test both ends apply to a discovery datagram
#include "rigwire/discoveryident.h"

#include "rigwire/wireconstants.h"

#include <cstring>

namespace rigwire {

bool IsDiscoveryIdent(const char* datagram, std::size_t length) {
  // The 39 bytes compared include the text's terminating NUL, which a datagram of exactly
  // 38 bytes gets from the receiver.
  if (length < kDiscoveryIdentLength || length > kDiscoveryReadSize) return false;
  if (std::memcmp(datagram, kDiscoveryIdent, kDiscoveryIdentLength) != 0) return false;
  return length == kDiscoveryIdentLength || datagram[kDiscoveryIdentLength] == '\0';
}

}  // namespace rigwire
