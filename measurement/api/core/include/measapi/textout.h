// textout.h - a text handed out into a caller's buffer
#pragma once

#include <cstdint>
#include <string_view>

namespace measapi {

// Copies the text with its terminator when it fits in size bytes; a longer text arrives as its
// first size - 1 bytes, cut before a UTF-8 sequence that would not fit whole, with the rest of the
// buffer zero (the terminator in its last byte). size must be at least 1.
void CopyTextOut(std::string_view text, char* buffer, std::int32_t size);

}  // namespace measapi
