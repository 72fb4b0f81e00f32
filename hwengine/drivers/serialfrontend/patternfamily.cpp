// patternfamily.cpp - the serial tester's pattern types grouped into families with their exponent or slot
#include "drivers/serialfrontend/patternfamily.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr long kPrbsExponents[] = {7, 10, 11, 15, 23, 31};
constexpr long kPatternExponents[] = {7, 10, 11, 13, 15, 23};

}  // namespace

LumiPolynomial LumiPatternTypeToPolynomial(unsigned long patternType) {
  const unsigned long t = patternType;
  if (t <= 5) return {kLumiPrbs, kPrbsExponents[t]};
  if (t <= 11) return {kLumiPrbn, kPatternExponents[t - 6]};
  if (t <= 23) return {kLumiZeroSubstitution, kPatternExponents[(t - 12) % 6]};
  if (t <= 35) return {kLumiMarkDensity, kPatternExponents[(t - 24) % 6]};
  if (t == 36 || t == 37 || t == 49 || t == 50) return {kLumiUserPattern, 1};
  if (t <= 48) return {kLumiUserPattern, static_cast<long>(t - 36)};
  if (t <= 61) return {kLumiUserPattern, static_cast<long>(t - 49)};
  if (t == 62) return {kLumiSequence, 0};
  return {kLumiNoPattern, -1};
}

bool IsLumiPrbsExponent(unsigned long n) {
  return std::find(std::begin(kPrbsExponents), std::end(kPrbsExponents), static_cast<long>(n)) !=
         std::end(kPrbsExponents);
}

bool IsLumiPatternExponent(unsigned long n) {
  return std::find(std::begin(kPatternExponents), std::end(kPatternExponents),
                   static_cast<long>(n)) != std::end(kPatternExponents);
}
