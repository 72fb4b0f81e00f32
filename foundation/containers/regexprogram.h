// regexprogram.h - compiled form of a regular expression
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

// One step of the matching machine. Steps that consume a character test it;
// split and jump fork or move the thread without consuming; bol and eol test
// the position.
enum class RegexOp : std::uint8_t { literal, any, set, bol, eol, split, jump, match };

struct RegexInstr {
  RegexOp op;
  unsigned char ch;  // literal: the character
  std::uint32_t x;   // set: index into sets; split and jump: target
  std::uint32_t y;   // split: the second, lower-priority target
};

using RegexByteSet = std::bitset<256>;

struct RegexProgram {
  std::vector<RegexInstr> code;  // starts at 0, ends with match
  std::vector<RegexByteSet> sets;
  // The characters a match can begin with at a position after the start of
  // the text, where ^ cannot match; lets the search skip ahead.
  RegexByteSet firstBytes;
  int onlyFirstByte = -1;  // the one member of firstBytes, -1 unless exactly one
};
