// textout.h - answers copied into the caller's text buffers, never past their size
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rigapi {

// The most characters a text output ever holds, whatever its buffer's size.
constexpr std::size_t kMaxText = 5000;

// Copies text into out, cut to size - 1 (at most kMaxText) characters and NUL-terminated: 0, the buffer-too-small
// status when it was cut, or the invalid-argument status without a buffer or with size <= 0.
std::int32_t CopyText(std::string_view text, std::int32_t size, char* out);

// A quoted answer's text: without its enclosing double quotes, each doubled quote inside made
// single; any other text as it stands.
std::string Unquote(std::string_view text);

// True when out and size can take at least the terminating NUL.
inline bool UsableBuffer(std::int32_t size, const char* out) { return out != nullptr && size > 0; }

}  // namespace rigapi
