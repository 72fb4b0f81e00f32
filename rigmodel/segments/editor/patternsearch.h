// patternsearch.h - finding a pattern of states, or the next error, in a segment's pattern
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A segment's states in memory: width traces of length vectors, bits per state, and the
// coding's symbols in upper case.
struct SearchedPattern {
  unsigned State(std::uint64_t trace, std::uint64_t vector) const;
  std::uint64_t width = 0;
  std::uint64_t length = 0;
  unsigned bits = 0;
  std::uint64_t rowSize = 0;
  std::string symbols;
  std::vector<unsigned char> data;
};

// The order of a search: forwards (NEXT and FIRSt) or backwards (PREVious), NORMal or RVS.
struct SearchOrder {
  bool backwards = false;
  bool reversed = false;
};

// Where the search for an expanded pattern starts: FIRSt scans from the first position of
// the order, NEXT and PREVious from the position after the given one. The answer is the
// group and vector of the first match, or -1, -1.
struct PatternSearch {
  // The expanded pattern S (symbols, or the bits of the digits) and bits per digit h.
  std::string expanded;
  unsigned digitBits = 1;
  bool alongTraces = false;  // TRACe: the digits follow each other along the vectors
  SearchOrder order;
  bool fromStart = false;
  std::int64_t group = 0;
  std::int64_t vector = 0;
};
void FindPatternIn(const SearchedPattern& pattern, const PatternSearch& search,
                   std::int64_t& group, std::int64_t& vector);
// The next state whose error bit (the lower of two bits) is 1, from the given position on
// (or from the start): trace and vector, or -1, -1.
void FindErrorIn(const SearchedPattern& pattern, const SearchOrder& order, bool fromStart,
                 std::int64_t& trace, std::int64_t& vector);
