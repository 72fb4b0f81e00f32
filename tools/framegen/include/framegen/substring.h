// substring.h - the first place of a pattern in a text (Knuth-Morris-Pratt)
#pragma once
#include <string_view>
#include <vector>

// The failure table of the pattern: table[j] is where the match goes on after a mismatch at j.
void BuildFailureTable(std::string_view pattern, std::vector<int>& table);
// The start of the pattern's first occurrence in the text; the text's length when it has none;
// 0 for an empty pattern.
int FindSubstring(std::string_view text, std::string_view pattern);
