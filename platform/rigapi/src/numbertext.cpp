// numbertext.cpp - numbers of commands and answers written and read the same way in every locale
#include "numbertext.h"

#include <charconv>
#include <cmath>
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

}  // namespace

bool ParseNumber(std::string_view text, std::int16_t& value) { return ParseWhole(text, value, 10); }
bool ParseNumber(std::string_view text, std::int32_t& value) { return ParseWhole(text, value, 10); }

bool ParseNumber(std::string_view text, double& value) {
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
