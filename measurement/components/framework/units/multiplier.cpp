// multiplier.cpp - the engineering multiplier letter of a value and the factor of a letter
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "qzframework/qzUnits.h"

namespace {

struct MultiplierRange {
  int lowest;  // decimal exponents lowest..lowest+2 (..12 for 'G')
  int highest;
  char letter;
  double factor;
};

constexpr MultiplierRange kRanges[] = {
    {-18, -16, 'a', 1e18}, {-15, -13, 'f', 1e15}, {-12, -10, 'p', 1e12}, {-9, -7, 'n', 1e9},
    {-6, -4, 'u', 1e6},    {-3, -1, 'm', 1e3},    {0, 2, ' ', 1.0},      {3, 5, 'k', 1e-3},
    {6, 8, 'M', 1e-6},     {9, 12, 'G', 1e-9},
};

}  // namespace

char GetEngineeringMultiplier(double& value) {
  char text[64];
  std::snprintf(text, sizeof text, "%E", value);
  const char* mark = std::strchr(text, 'E');
  if (!mark) return ' ';  // infinities and NaN carry no exponent
  int exponent = std::atoi(mark + 1);
  for (const MultiplierRange& range : kRanges) {
    if (exponent >= range.lowest && exponent <= range.highest) {
      value *= range.factor;
      return range.letter;
    }
  }
  return ' ';
}

double EngineeringMultiplierFactor(char letter) {
  switch (letter) {
    case 'G': return 1e9;
    case 'M': return 1e6;
    case 'K':
    case 'k': return 1e3;
    case 'm': return 1e-3;
    case 'u': return 1e-6;
    case 'n': return 1e-9;
    case 'p': return 1e-12;
    case 'f': return 1e-15;
    case 'a': return 1e-18;
    default: return 1.0;
  }
}
