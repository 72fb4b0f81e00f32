// textsteps.h - where a caret steps to in a line of UTF-8 text: by character, by word, the word under a place
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace winlite::core {

// The character boundary after / before the byte offset at (the text's ends stay).
std::size_t NextCharacter(std::string_view text, std::size_t at);
std::size_t PreviousCharacter(std::string_view text, std::size_t at);
// CTRL+Right: the start of the next word; CTRL+Left: the start of this or the previous word.
// Words are runs of characters other than spaces.
std::size_t NextWord(std::string_view text, std::size_t at);
std::size_t PreviousWord(std::string_view text, std::size_t at);
// The run of word characters (or of spaces) that holds the byte at, as [first, end).
std::pair<std::size_t, std::size_t> WordAround(std::string_view text, std::size_t at);

}  // namespace winlite::core
