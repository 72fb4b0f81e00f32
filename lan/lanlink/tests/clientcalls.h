// clientcalls.h - a client handle's write of a program message and read of a reply, as the tests make them
#pragma once

#include "lanlink/l488.h"

#include <string>

namespace lanlink_test {

struct Reply {
  int status;
  std::string text;
  int reason;
  bool operator==(const Reply&) const = default;
};

// Writes text with END (or as mode says); the status. count, when given, gets the bytes written.
inline int WriteMessage(L488Handle* handle, const std::string& text, int mode = kL488WriteEnd,
                        long timeoutMs = 10000, int* written = nullptr) {
  int count = static_cast<int>(text.size());
  int reason = 0;
  const int status = L488_writeBytes(handle, timeoutMs, text.data(), &count, &reason, mode);
  if (written != nullptr) *written = count;
  return status;
}

// Reads up to count bytes (termination character -1: none).
inline Reply ReadReply(L488Handle* handle, int count = 512, long timeoutMs = 10000, int termination = -1) {
  std::string buffer(static_cast<std::size_t>(count > 0 ? count : 0), '\0');
  int reason = 0;
  const int status = L488_readBytes(handle, timeoutMs, buffer.data(), &count, &reason, termination);
  buffer.resize(static_cast<std::size_t>(count > 0 ? count : 0));
  return {status, buffer, reason};
}

}  // namespace lanlink_test
