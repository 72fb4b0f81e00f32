// nr3text.cpp - the response exponent form of numbers
#include "parser/nr3text.h"

#include <charconv>
#include <cstring>

#include "basetypes/dstring.h"

namespace {

char ExponentToUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Writes the C exponent form with the given digits after the point, then
// cuts trailing zeros of the mantissa (one digit after the point stays) and
// rewrites the exponent as E+n or E-n.
void AppendNr3(Dstring& text, double value, int digits) {
  char buffer[48];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits);
  char* end = written.ptr;
  char* exponent = static_cast<char*>(std::memchr(buffer, 'e', static_cast<std::size_t>(end - buffer)));
  if (!exponent) {  // infinity or not a number, written as the C formatter does
    for (char* p = buffer; p < end; ++p) *p = ExponentToUpper(*p);
    text.appendbin(buffer, static_cast<unsigned long>(end - buffer));
    return;
  }
  char* mantissaEnd = exponent;
  while (mantissaEnd - buffer >= 3 && mantissaEnd[-1] == '0' && mantissaEnd[-2] != '.') --mantissaEnd;
  char out[48];
  std::size_t length = static_cast<std::size_t>(mantissaEnd - buffer);
  std::memcpy(out, buffer, length);
  out[length++] = 'E';
  out[length++] = exponent[1];  // to_chars always writes the sign
  const char* exponentDigits = exponent + 2;
  while (exponentDigits + 1 < end && *exponentDigits == '0') ++exponentDigits;
  const std::size_t digitCount = static_cast<std::size_t>(end - exponentDigits);
  std::memcpy(out + length, exponentDigits, digitCount);
  text.appendbin(out, static_cast<unsigned long>(length + digitCount));
}

}  // namespace

void AppendDoubleNr3(Dstring& text, double value) { AppendNr3(text, value, 12); }

void AppendFloatNr3(Dstring& text, float value) { AppendNr3(text, value, 6); }
