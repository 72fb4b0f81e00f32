// regexmatcher.h - finds the first match of a compiled regular expression
#pragma once

#include <cstddef>

struct RegexProgram;

// Leftmost match of program in text[0, length), with ^ at 0 and $ at length;
// among matches at that start, the one a backtracking matcher would take
// (earlier branches first, greedy repetitions). Runs the program as a set of
// threads over the text, so time is linear in the length and the stack stays
// flat.
bool findRegexMatch(const RegexProgram& program, const char* text, std::size_t length,
                    std::size_t& matchStart, std::size_t& matchLength);
