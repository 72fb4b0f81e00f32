// connectiontext.cpp - splitting a connection text into host and port
#include "connectiontext.h"

#include <cstring>

namespace riglink {

ConnectionText SplitConnectionText(const Dstring& text) {
  static const char kSeparators[] = ",;: \t";
  ConnectionText parts;
  const char* p = text.c_str();
  const char* end = p + text.length();
  const char* hostEnd = p;
  while (hostEnd < end && (*hostEnd == '\0' || !std::strchr(kSeparators, *hostEnd))) ++hostEnd;
  parts.host.setbin(p, static_cast<unsigned long>(hostEnd - p));
  for (const char* c = hostEnd; c < end; ++c)
    if (*c == '\0' || !std::strchr(kSeparators, *c)) parts.port += *c;
  return parts;
}

}  // namespace riglink
