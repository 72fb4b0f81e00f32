// chanlistv2.cpp - ChanListV2: numbers and number ranges
#include "parser/chanlistv2.h"

#include <charconv>
#include <climits>

#include "basetypes/conditionlistloader.h"

namespace {

// A run of decimal digits as a number; beyond an unsigned long it saturates.
unsigned long Number(std::string_view digits) {
  unsigned long value = 0;
  for (const char c : digits) {
    const unsigned long digit = static_cast<unsigned long>(c - '0');
    value = value > (ULONG_MAX - digit) / 10 ? ULONG_MAX : value * 10 + digit;
  }
  return value;
}

}  // namespace

void ChanListV2::Append(const Dstring& number) { AppendDigits(number.c_str(), number.length()); }

void ChanListV2::Append(unsigned long number) { entries_.push_back({number, false, Dstring()}); }

void ChanListV2::AppendDigits(const char* text, unsigned long length) {
  unsigned long number = 0;
  const auto read = std::from_chars(text, text + length, number);
  const bool plain = read.ec == std::errc() && read.ptr == text + length &&
                     (length == 1 || text[0] != '0');
  if (plain) {
    Append(number);
    return;
  }
  Dstring kept;
  kept.setbin(text, length);
  entries_.push_back({0, true, kept});
}

Dstring ChanListV2::asExpression() const { return joinedExpression(); }

unsigned long ChanListV2::entryCount() const { return entries_.size(); }

Dstring ChanListV2::entryText(unsigned long index) const {
  const Nr& entry = entries_[index];
  if (entry.asText) return entry.text;
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, entry.number);
  Dstring text;
  text.setbin(digits, static_cast<unsigned long>(written.ptr - digits));
  return text;
}

void ChanListV2::clearEntries() { entries_.clear(); }

ExState ChanListV2::appendItem(std::string_view digits, ConditionListLoader& loader) {
  if (room(1, digits, {}, loader) >= 2) return 2;
  AppendDigits(digits.data(), digits.size());
  return 0;
}

ExState ChanListV2::appendRange(std::string_view first, std::string_view second,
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
  if (room(up ? to - from : from - to, first, second, loader) >= 2) return 2;
  for (unsigned long number = from; number != to;) {
    number = up ? number + 1 : number - 1;
    Append(number);
  }
  return 0;
}
