// substring.cpp - Knuth-Morris-Pratt search
#include "framegen/substring.h"

void BuildFailureTable(std::string_view pattern, std::vector<int>& table) {
  table.assign(pattern.size() + 1, -1);
  int k = -1;
  for (std::size_t j = 0; j < pattern.size(); ++j) {
    table[j] = k;
    while (k >= 0 && pattern[j] != pattern[std::size_t(k)]) k = table[std::size_t(k)];
    ++k;
  }
}

int FindSubstring(std::string_view text, std::string_view pattern) {
  std::vector<int> table;
  BuildFailureTable(pattern, table);
  const int length = int(pattern.size());
  int i = 0;
  std::size_t j = 0;
  for (; j < text.size() && i < length; ++j) {
    while (i >= 0 && text[j] != pattern[std::size_t(i)]) i = table[std::size_t(i)];
    ++i;
  }
  return i == length ? int(j) - length : int(text.size());
}
