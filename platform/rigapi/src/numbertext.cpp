// numbertext.cpp - numbers of commands and answers written and read the same way in every locale
#include "numbertext.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace rigapi {

namespace {

template <class Number, class... Format>
bool ParseWhole(std::string_view text, Number& value, Format... format) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  Number parsed{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, format...);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The eight ASCII digits at text as one number, eight at a time; false when one is not a digit.
bool EightDigits(const char* text, std::uint64_t& value) {
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, text, sizeof bytes);
  if ((((bytes + 0x4646464646464646u) | (bytes - 0x3030303030303030u)) & 0x8080808080808080u) != 0) return false;
  bytes -= 0x3030303030303030u;
  bytes = bytes * 10 + (bytes >> 8);  // pairs of digits
  bytes = (((bytes & 0x000000FF000000FFu) * 0x000F424000000064u) +
           (((bytes >> 16) & 0x000000FF000000FFu) * 0x0000271000000001u)) >>
          32;
  value = static_cast<std::uint32_t>(bytes);
  return true;
}

// The instrument's "%.12e" form, "-1.875000000000e-09", read without the library: thirteen
// digits are exact in a double, and with a power of ten of at most 22 either way one exact
// multiplication or division gives the correctly rounded value. False for any other text
// (value untouched), which the library then reads.
bool ParseInstrumentForm(std::string_view text, double& value) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const char* p = text.data();
  if (text.size() != 18 || !IsDigit(p[0]) || p[1] != '.' || p[14] != 'e' || (p[15] != '+' && p[15] != '-') ||
      !IsDigit(p[16]) || !IsDigit(p[17]))
    return false;
  std::uint64_t middle = 0;
  if (!EightDigits(p + 2, middle)) return false;
  std::uint64_t last = 0;
  for (int at = 10; at < 14; ++at) {
    if (!IsDigit(p[at])) return false;
    last = last * 10 + static_cast<unsigned>(p[at] - '0');
  }
  const std::uint64_t significand = static_cast<unsigned>(p[0] - '0') * 1000000000000u + middle * 10000u + last;
  const int exponent = (p[16] - '0') * 10 + (p[17] - '0');
  const int scale = (p[15] == '-' ? -exponent : exponent) - 12;
  if (scale < -22 || scale > 22) return false;
  const double magnitude = scale < 0 ? static_cast<double>(significand) / kExactPowers[-scale]
                                     : static_cast<double>(significand) * kExactPowers[scale];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

bool ParseNumber(std::string_view text, std::int16_t& value) { return ParseWhole(text, value, 10); }
bool ParseNumber(std::string_view text, std::int32_t& value) { return ParseWhole(text, value, 10); }

bool ParseNumber(std::string_view text, double& value) {
  if (ParseInstrumentForm(text, value)) return true;
  double parsed = 0;
  if (!ParseWhole(text, parsed, std::chars_format::general) || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool AppendNumber(double value, std::string& out) {
  if (!std::isfinite(value)) return false;
  char number[32];
  const auto [end, error] = std::to_chars(number, number + sizeof number, value);
  if (error != std::errc()) return false;
  out.append(number, end);
  return true;
}

}  // namespace rigapi
