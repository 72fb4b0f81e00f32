// framecodec.cpp - escaping of request and answer texts and the answer's status field
#include "rigwire/framecodec.h"

#include "rigwire/wireconstants.h"

#include <cstdio>
#include <cstdlib>

namespace rigwire {

std::size_t EncodeWhileBelow(const char* text, std::size_t length, char* out, std::size_t& fill,
                             std::size_t limit) {
  std::size_t taken = 0;
  while (taken < length && fill < limit) {
    const char c = text[taken++];
    if (c == kCR || c == kESC) out[fill++] = kESC;
    out[fill++] = c;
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
  char field[16];
  const int n = std::snprintf(field, sizeof field, "%3d\t", status);
  out.append(field, static_cast<std::size_t>(n));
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
    const char c = in[used++];
    if (escapePending_) {
      escapePending_ = false;
      out[outLength++] = c;
    } else if (c == kESC) {
      escapePending_ = true;
    } else if (c == kCR) {
      complete_ = true;
    } else {
      out[outLength++] = c;
    }
  }
  return used;
}

void FrameDecoder::Reset() {
  escapePending_ = false;
  complete_ = false;
}

}  // namespace rigwire
