// chanlistv2.cpp - ChanListV2: numbers and number ranges
#include "parser/chanlistv2.h"

#include <climits>

#include "basetypes/conditionlistloader.h"
#include "parser/chanlistentries.h"

namespace {

// A run of decimal digits as a number; beyond an unsigned long it saturates.
unsigned long Number(const Dstring& digits) {
  unsigned long value = 0;
  for (unsigned long i = 0; i < digits.length(); ++i) {
    const unsigned long digit = static_cast<unsigned long>(digits[i] - '0');
    value = value > (ULONG_MAX - digit) / 10 ? ULONG_MAX : value * 10 + digit;
  }
  return value;
}

}  // namespace

void ChanListV2::Append(const Dstring& number) { appendEntry(new Nr(number)); }

void ChanListV2::Append(unsigned long number) {
  Dstring text;
  text.sprintf("%lu", number);
  Append(text);
}

Dstring ChanListV2::asExpression() const { return joinedExpression(); }

ExState ChanListV2::appendItem(const Dstring& digits, ConditionListLoader& loader) {
  if (room(1, digits, loader) >= 2) return 2;
  Append(digits);
  return 0;
}

ExState ChanListV2::appendRange(const Dstring& first, const Dstring& second,
                                ConditionListLoader& loader) {
  const unsigned long from = Number(first);
  const unsigned long to = Number(second);
  if (from == to) {
    loader.ConditionToken("PARSER_NUMBER_RANGE_INVALID");
    loader.ConditionArgument(from);
    loader.ConditionArgument(to);
    loader.ConditionDone();
    return 2;
  }
  const bool up = to > from;
  if (room(up ? to - from : from - to, first + ":" + second, loader) >= 2) return 2;
  for (unsigned long number = from; number != to;) {
    number = up ? number + 1 : number - 1;
    Append(number);
  }
  return 0;
}
