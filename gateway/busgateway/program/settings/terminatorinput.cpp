// terminatorinput.cpp - names and typed numbers of the terminator character
#include "busgateway/terminatorinput.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace {

constexpr const char* kControlNames[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",
                                         "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4",
                                         "NAK", "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS", "US"};
constexpr int kSpace = 32;

template <typename Digit>
bool AllDigits(const std::string& text, std::size_t from, Digit isDigit) {
  if (from >= text.size()) return false;
  for (std::size_t at = from; at < text.size(); ++at) {
    if (!isDigit(static_cast<unsigned char>(text[at]))) return false;
  }
  return true;
}

// The digits as a number, capped so that a long input still reads as "too large".
int ValueOf(const std::string& digits, int base) {
  const long value = std::strtol(digits.c_str(), nullptr, base);
  return value > INT_MAX || value < 0 ? INT_MAX : static_cast<int>(value);
}

}  // namespace

std::string TerminatorName(int character) {
  if (character >= 0 && character < kSpace) return kControlNames[character];
  if (character == kSpace) return "SP";
  return std::string("'") + static_cast<char>(character) + "'";
}

TerminatorInput ParseTerminatorInput(const std::string& text) {
  const auto decimal = [](unsigned char c) { return std::isdigit(c) != 0; };
  if (text.size() == 1) {
    if (!decimal(static_cast<unsigned char>(text[0]))) return {};
    return {true, text[0] - '0', NumberKind::Decimal};
  }
  if (text.size() < 2) return {};
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    if (!AllDigits(text, 2, [](unsigned char c) { return std::isxdigit(c) != 0; })) return {};
    return {true, ValueOf(text.substr(2), 16), NumberKind::Hexadecimal};
  }
  if (text[0] == '0') {
    if (!AllDigits(text, 1, [](unsigned char c) { return c >= '0' && c <= '7'; })) return {};
    return {true, ValueOf(text, 8), NumberKind::Octal};
  }
  if (!AllDigits(text, 0, decimal)) return {};
  return {true, ValueOf(text, 10), NumberKind::Decimal};
}

std::string MostTerminatorIn(NumberKind kind) {
  switch (kind) {
    case NumberKind::Octal: return "177";
    case NumberKind::Hexadecimal: return "7f";
    default: return "127";
  }
}
