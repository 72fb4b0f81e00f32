// scannerelements.cpp - ScannerBase: the scans of mnemonics, numbers, blocks, strings and expressions
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "parser/scannerbase.h"
#include "scannerchars.h"

using namespace scannerchars;

namespace {

// The value of a number text made of an optional sign, mantissa, and an
// exponent letter with its optional sign and digits. Independent of the
// C locale. A text without mantissa digits gives 0; beyond the range of a
// double it gives an infinity, below it 0.
double DecimalValue(const char* buffer, unsigned long length) {
  const char* begin = buffer;
  const char* end = buffer + length;
  const bool negative = begin != end && *begin == '-';
  if (begin != end && (*begin == '+' || *begin == '-')) ++begin;
  double value = 0.0;
  const auto result = std::from_chars(begin, end, value);
  if (result.ec == std::errc::invalid_argument) return 0.0;
  if (result.ec == std::errc::result_out_of_range) {
    const char* exponent = static_cast<const char*>(std::memchr(begin, 'E', end - begin));
    const bool tiny = exponent != nullptr && exponent + 1 != end && exponent[1] == '-';
    value = tiny ? 0.0 : HUGE_VAL;
  }
  return negative ? -value : value;
}

// Value of a digit of the radix that the letter after '#' names, -1 otherwise.
int RadixDigit(int letter, int c) {
  switch (letter) {
    case 'H': case 'h': return HexValue(c);
    case 'Q': case 'q': return c >= '0' && c <= '7' ? c - '0' : -1;
    default: return c == '0' || c == '1' ? c - '0' : -1;
  }
}

int RadixBits(int letter) {
  switch (letter) {
    case 'H': case 'h': return 4;
    case 'Q': case 'q': return 3;
    default: return 1;
  }
}

}  // namespace

void ScannerBase::ProgramMnemonic(int first) {
  // The cursor is read into locals: the stores into the mnemonic buffers
  // could otherwise alias it, and every byte would reload it.
  const char* const text = text_;
  const unsigned long length = length_;
  unsigned long column = column_;
  unsigned long kept = 0;
  char upper = ToUpper(first);
  char typed = static_cast<char>(first);
  for (;;) {
    if (kept < kMnemonicLength) {
      typedMnemonic_[kept] = typed;
      mnemonic_[kept++] = upper;
    }
    if (column >= length) break;
    typed = text[column];
    upper = kMnemonicUpper[static_cast<unsigned char>(typed)];
    if (upper == 0) break;
    ++column;
  }
  typedMnemonic_[kept] = '\0';
  mnemonic_[kept] = '\0';
  mnemonicLength_ = kept;
  column_ = column;  // on the first byte after the mnemonic
}

ExState ScannerBase::DecimalNumericProgramData(int first, Token& token) {
  char buffer[kNumberBufferLength];
  unsigned long used = 0;
  const auto keep = [&](int c) {
    if (used < kNumberBufferLength) buffer[used++] = static_cast<char>(c);
  };
  ExState state = 0;
  token = DECIMAL_NUMERIC_NR1;
  int c = first;
  if (c == '+' || c == '-') {
    keep(c);
    c = input();
  }
  bool digits = false;
  bool point = false;
  for (;; c = input()) {
    if (IsDigit(c)) {
      keep(c);
      digits = true;
    } else if (c == '.' && !point) {
      keep(c);
      point = true;
      token = DECIMAL_NUMERIC_NR2;
    } else {
      break;
    }
  }
  if (!digits) {
    reportAtColumn("PARSER_NO_MANTISSA_DIGITS");
    state = 1;
  }
  bool skipped = false;
  while (is_scpi_whitespace(c)) {
    skipped = true;
    c = input();
  }
  const bool exponent = c == 'E' || c == 'e';
  if (exponent) {
    token = DECIMAL_NUMERIC_NR3;
    keep('E');
    do {
      c = input();
    } while (is_scpi_whitespace(c));
    if (c == '+' || c == '-') {
      keep(c);
      c = input();
    }
    if (!IsDigit(c)) {
      reportAtColumn("PARSER_EXPONENT_MISSING");
      state = 2;
    }
    while (IsDigit(c)) {
      keep(c);
      c = input();
    }
  }
  unput(c);
  if (skipped && !exponent) unput(c);  // the whitespace becomes the next token
  number_ = DecimalValue(buffer, used);
  return state;
}

ExState ScannerBase::NonDecimalNumericProgramData(int letter) {
  const int bitsPerDigit = RadixBits(letter);
  std::uint32_t value = 0;
  unsigned long bits = 0;
  int c;
  int digit;
  while ((digit = RadixDigit(letter, c = input())) >= 0) {
    value = (value << bitsPerDigit) | static_cast<std::uint32_t>(digit);
    if (bits > 0 || digit != 0) bits += bitsPerDigit;
  }
  unput(c);
  unsignedValue_ = value;
  if (bits > 32) {
    reportAtColumn("PARSER_NON_DECIMAL_OVERFLOW");
    return 2;
  }
  return 0;
}

ExState ScannerBase::ArbitaryBlockProgramData(int digit) {
  if (digit == '0') return indefiniteBlock();
  return definiteBlock(digit - '0');
}

ExState ScannerBase::definiteBlock(int digitCount) {
  unsigned long count = 0;
  for (int i = 0; i < digitCount; ++i) {
    const int c = input();
    if (!IsDigit(c)) {
      unput(c);
      reportAtColumn("PARSER_END_OF_INPUT_UNEXPECTED");
      return 2;
    }
    count = count * 10 + static_cast<unsigned long>(c - '0');
  }
  // Checked before any storage is taken: the count comes from outside.
  if (count > length_ - column_) {
    reportAtColumn("PARSER_END_OF_INPUT_UNEXPECTED");
    return 2;
  }
  data_.setbin(text_ + column_, count);
  column_ += count;
  return 0;
}

ExState ScannerBase::indefiniteBlock() {
  const unsigned long remaining = length_ - column_;
  if (remaining > 0 && text_[length_ - 1] == '\n') {
    data_.setbin(text_ + column_, remaining - 1);
    column_ = length_ - 1;  // the LF becomes the terminator
    return 0;
  }
  data_.setbin(text_ + column_, remaining);
  column_ = length_;
  reportAtColumn("PARSER_NL_MISSING_AT_END");
  return 1;
}

ExState ScannerBase::StringProgramData(int quote) {
  for (;;) {
    const unsigned long start = column_;
    const void* hit = std::memchr(text_ + start, quote, length_ - start);
    if (hit == nullptr) {
      data_.appendbin(text_ + start, length_ - start);
      column_ = length_ + 1;  // the end of the text was read
      reportAtColumn("PARSER_UNTERMINATED_STRING");
      column_ = length_;
      return 2;
    }
    const unsigned long at = static_cast<unsigned long>(static_cast<const char*>(hit) - text_);
    data_.appendbin(text_ + start, at - start);
    column_ = at + 1;
    if (column_ >= length_ || text_[column_] != quote) return 0;
    data_ += static_cast<char>(quote);  // a doubled delimiter stands for one
    ++column_;
  }
}

ExState ScannerBase::ExpressionProgramData() {
  const unsigned long start = column_ - 1;  // the opening parenthesis
  unsigned long depth = 1;
  while (column_ < length_) {
    const char c = text_[column_++];
    if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      data_.setbin(text_ + start, column_ - start);
      return 0;
    }
  }
  column_ = length_ + 1;  // the end of the text was read
  reportAtColumn("PARSER_EXPRESSION_MISSING_PARANTHESIS");
  column_ = length_;
  return 2;
}

void ScannerBase::pinName(int) {
  const unsigned long start = column_ - 1;
  while (IsDigit(input())) {
  }
  unput(0);
  data_.setbin(text_ + start, column_ - start);
}

void ScannerBase::whiteSpace() {
  while (is_scpi_whitespace(input())) {
  }
  unput(0);
}
