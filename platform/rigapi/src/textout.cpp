// textout.cpp - answers copied into the caller's text buffers, never past their size
#include "textout.h"

#include "rigapi/qx38655.h"

#include <algorithm>
#include <cstring>

namespace rigapi {

std::int32_t CopyText(std::string_view text, std::int32_t size, char* out) {
  if (!UsableBuffer(size, out)) return QX38655_INVALID_ARGUMENT;
  const std::size_t room = std::min(static_cast<std::size_t>(size) - 1, kMaxText);
  const std::size_t count = text.size() < room ? text.size() : room;
  std::memcpy(out, text.data(), count);
  out[count] = '\0';
  return count < text.size() ? QX38655_BUFFER_TOO_SMALL : QX38655_SUCCESS;
}

std::string Unquote(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::string(text);
  std::string inner;
  for (std::size_t index = 1; index + 1 < text.size(); ++index) {
    inner.push_back(text[index]);
    if (text[index] == '"' && text[index + 1] == '"') ++index;
  }
  return inner;
}

}  // namespace rigapi
