// engineeringnotation.cpp - number text with an exponent that is a multiple of three
#include "engineeringnotation.h"

#include <cstdlib>
#include <string>

#include "basetypes/dstring.h"

namespace {

// Prefixes of the exponent groups -5 (f) to 4 (T).
constexpr const char* kPrefixes[] = {"f", "p", "n", "u", "m", "", "K", "M", "G", "T"};
constexpr int kLowestGroup = -5;
constexpr int kHighestGroup = 4;

}  // namespace

Dstring EngineeringNotation(double value, const char* unit, int precision) {
  if (unit == nullptr) unit = "";
  Dstring formatted;
  if (precision == 0)
    formatted.sprintf("%E", value);
  else
    formatted.sprintf("%.*E", precision, value);
  const std::string text = formatted.c_str();
  const std::size_t e = text.find('E');
  Dstring result;
  if (e == std::string::npos) {  // INF or NAN carry no exponent
    result.sprintf("%s%s", text.c_str(), unit);
    return result;
  }
  std::string mantissa = text.substr(0, e);
  int exponent = std::atoi(text.c_str() + e + 1);

  while (exponent % 3 != 0) {
    std::size_t point = mantissa.find('.');
    if (point == std::string::npos) {
      mantissa += '.';
      point = mantissa.size() - 1;
    }
    if (point + 1 < mantissa.size())
      std::swap(mantissa[point], mantissa[point + 1]);
    else
      mantissa.insert(point, 1, '0');
    --exponent;
  }
  if (mantissa.find('.') != std::string::npos) {
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
  }

  const int group = exponent / 3;
  if (group >= kLowestGroup && group <= kHighestGroup)
    result.sprintf("%s%s%s", mantissa.c_str(), kPrefixes[group - kLowestGroup], unit);
  else
    result.sprintf("%sE%d%s", mantissa.c_str(), exponent, unit);
  return result;
}
