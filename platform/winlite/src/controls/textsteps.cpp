// textsteps.cpp - caret steps through a line of UTF-8 text
#include "textsteps.h"

#include <algorithm>

namespace winlite::core {

namespace {

// Moves byte offsets through UTF-8 text. Character steps skip continuation bytes, those of the
// form 10xxxxxx; word steps split at spaces and tabs alone. Offsets past the end are clamped.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
bool Space(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::size_t NextCharacter(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  // The lead byte is passed first, then its continuation bytes: a two-byte letter at 0 gives 2.
  ++at;
  while (at < text.size() && Continuation(text[at])) ++at;
  return at;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  if (at == 0) return 0;
  --at;
  while (at > 0 && Continuation(text[at])) --at;
  return at;
}

std::size_t NextWord(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  while (at < text.size() && !Space(text[at])) ++at;
  while (at < text.size() && Space(text[at])) ++at;
  return at;
}

std::size_t PreviousWord(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  while (at > 0 && Space(text[at - 1])) --at;
  while (at > 0 && !Space(text[at - 1])) --at;
  return at;
}

std::pair<std::size_t, std::size_t> WordAround(std::string_view text, std::size_t at) {
  if (text.empty()) return {0, 0};
  // The end itself holds no byte, so it counts as the last one: in "ab cd", 5 becomes 4 and gives
  // [3, 5).
  at = std::min(at, text.size() - 1);
  const bool space = Space(text[at]);
  std::size_t first = at, end = at;
  while (first > 0 && Space(text[first - 1]) == space) --first;
  while (end < text.size() && Space(text[end]) == space) ++end;
  return {first, end};
}

}  // namespace winlite::core
