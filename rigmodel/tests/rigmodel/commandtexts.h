// commandtexts.h - a list of command texts in a fixed order, for tests
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// The ';'-separated texts of a list or of a quoted answer, sorted: the firmware lists changed
// properties in no fixed order.
inline std::vector<std::string> SortedCommandTexts(std::string texts) {
  if (texts.size() >= 2 && texts.front() == '"' && texts.back() == '"')
    texts = texts.substr(1, texts.size() - 2);
  std::vector<std::string> sorted;
  std::istringstream in(texts);
  for (std::string text; std::getline(in, text, ';');) sorted.push_back(text);
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}
