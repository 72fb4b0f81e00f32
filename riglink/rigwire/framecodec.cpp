// framecodec.cpp - escaping of request and answer texts and the answer's status field
#include "rigwire/framecodec.h"

#include "rigwire/wireconstants.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace rigwire {

namespace {

// The length of the leading run of text[0..length) that needs no escape: up to the first CR or
// ESC. Answers carry blocks of binary data, so runs are copied whole rather than byte by byte.
std::size_t PlainRun(const char* text, std::size_t length) {
  const void* cr = std::memchr(text, kCR, length);
  const std::size_t beforeCr = cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - text) : length;
  const void* esc = std::memchr(text, kESC, beforeCr);
  return esc != nullptr ? static_cast<std::size_t>(static_cast<const char*>(esc) - text) : beforeCr;
}

}  // namespace

std::size_t EncodeWhileBelow(const char* text, std::size_t length, char* out, std::size_t& fill,
                             std::size_t limit) {
  std::size_t taken = 0;
  while (taken < length && fill < limit) {
    const std::size_t window = std::min(length - taken, limit - fill);
    const std::size_t run = PlainRun(text + taken, window);
    std::memcpy(out + fill, text + taken, run);
    fill += run;
    taken += run;
    if (run < window) {
      out[fill++] = kESC;
      out[fill++] = text[taken++];
    }
  }
  return taken;
}

void AppendEncoded(const char* text, std::size_t length, std::string& out) {
  char chunk[4096 + 1];
  std::size_t taken = 0;
  while (taken < length) {
    std::size_t fill = 0;
    taken += EncodeWhileBelow(text + taken, length - taken, chunk, fill, sizeof chunk - 1);
    out.append(chunk, fill);
  }
}

void AppendStatusField(int status, std::string& out) {
  // As "%3d" and a TAB, without the cost of a formatted print for every answer.
  char digits[16];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, status);
  const std::size_t length = static_cast<std::size_t>(end.ptr - digits);
  if (length < 3) out.append(3 - length, ' ');
  out.append(digits, length);
  out += kTAB;
}

int ParseStatusText(const char* text, std::size_t length) {
  char digits[24];
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < length && text[i] == ' ') ++i;
  while (i < length && n + 1 < sizeof digits) digits[n++] = text[i++];
  digits[n] = '\0';
  return static_cast<int>(std::strtol(digits, nullptr, 10));
}

std::size_t FrameDecoder::Decode(const char* in, std::size_t length, char* out,
                                 std::size_t& outLength) {
  outLength = 0;
  std::size_t used = 0;
  while (used < length && !complete_) {
    if (escapePending_) {
      escapePending_ = false;
      out[outLength++] = in[used++];
      continue;
    }
    const std::size_t run = PlainRun(in + used, length - used);
    // Callers decode in place: out may be in itself.
    std::memmove(out + outLength, in + used, run);
    outLength += run;
    used += run;
    if (used == length) break;
    // The run ended at an unescaped ESC or at the frame's end.
    if (in[used++] == kESC)
      escapePending_ = true;
    else
      complete_ = true;
  }
  return used;
}

void FrameDecoder::Reset() {
  escapePending_ = false;
  complete_ = false;
}

}  // namespace rigwire
