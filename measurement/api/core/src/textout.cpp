// textout.cpp - a text handed out into a caller's buffer
#include "measapi/textout.h"

#include <cstring>

namespace measapi {

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The bytes of text up to and including the last UTF-8 sequence that ends before limit.
std::size_t WholeSequencesBefore(std::string_view text, std::size_t limit) {
  std::size_t cut = limit;
  while (cut > 0 && IsContinuationByte(text[cut])) --cut;
  return cut;
}

}  // namespace

void CopyTextOut(std::string_view text, char* buffer, std::int32_t size) {
  const std::size_t room = static_cast<std::size_t>(size) - 1;
  const std::size_t copied = text.size() <= room ? text.size() : WholeSequencesBefore(text, room);
  std::memcpy(buffer, text.data(), copied);
  std::memset(buffer + copied, 0, static_cast<std::size_t>(size) - copied);
}

}  // namespace measapi
