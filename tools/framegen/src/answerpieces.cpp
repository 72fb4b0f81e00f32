// answerpieces.cpp - a list answer cut into its names
#include "framegen/answerpieces.h"

#include <algorithm>

std::vector<std::string> AnswerPieces(const std::string& text, const char* separators) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}
