// chanlist.cpp - ChanList: pin names, their numbers and pin ranges
#include "parser/chanlist.h"

#include "basetypes/conditionlistloader.h"
#include "parser/chanlistentries.h"

namespace {

struct PinNumbers {
  unsigned long group = 0;
  unsigned long module = 0;
  unsigned long connector = 0;
};

// Reads at most width decimal digits from text at pos (stops at any other byte).
unsigned long Digits(const Dstring& text, unsigned long& pos, unsigned long width) {
  unsigned long value = 0;
  for (unsigned long end = pos + width; pos < end && pos < text.length(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<unsigned long>(c - '0');
  }
  return value;
}

// Seven characters read as "%02u%02u%03u", any other name as "%1u%02u%03u".
PinNumbers Split(const Dstring& name) {
  PinNumbers pin;
  unsigned long pos = 0;
  pin.group = Digits(name, pos, name.length() == 7 ? 2 : 1);
  pin.module = Digits(name, pos, 2);
  pin.connector = Digits(name, pos, 3);
  return pin;
}

Dstring PinName(unsigned long group, unsigned long module, unsigned long connector) {
  Dstring name;
  name.sprintf("%02lu%02lu%03lu", group, module, connector);
  return name;
}

ExState ReportPinName(const Dstring& pin, ConditionListLoader& loader) {
  loader.ConditionToken("PARSER_PIN_NAME");
  loader.ConditionArgument(pin);
  loader.ConditionDone();
  return 2;
}

Dstring PinText(std::string_view digits) {
  Dstring text;
  text.setbin(digits.data(), digits.size());
  return text;
}

}  // namespace

ChanList::ChanList() : entries_(64) {}

ChanList::~ChanList() { entries_.clearAndDestroy(); }

unsigned long ChanList::entryCount() const { return entries_.entries(); }

Dstring ChanList::entryText(unsigned long index) const {
  return static_cast<const ChanListPin*>(entries_[index])->Text();
}

void ChanList::clearEntries() { entries_.clearAndDestroy(); }

ChanListPin* ChanList::current() const {
  return IsDone() ? nullptr : static_cast<ChanListPin*>(entries_[cursor()]);
}

void ChanList::Append(const Dstring& pin, void* data) { entries_.append(new ChanListPin(pin, data)); }

void ChanList::Append(unsigned long group, unsigned long module, unsigned long connector,
                      void* data) {
  Append(PinName(group, module, connector), data);
}

Dstring ChanList::CurrentItem(void*& data) const {
  const auto* pin = static_cast<const ChanListPin*>(current());
  data = pin != nullptr ? pin->Data() : nullptr;
  return CurrentItem();
}

void ChanList::CurrentItem(unsigned long& group, unsigned long& module,
                           unsigned long& connector) const {
  const PinNumbers pin = Split(CurrentItem());
  group = pin.group;
  module = pin.module;
  connector = pin.connector;
}

void ChanList::CurrentItem(unsigned long& group, unsigned long& module, unsigned long& connector,
                           void*& data) const {
  CurrentItem(group, module, connector);
  CurrentItem(data);
}

void ChanList::ChangeCurrentItem(void* data) {
  if (auto* pin = static_cast<ChanListPin*>(current())) pin->SetData(data);
}

Dstring ChanList::asList() const { return joined(); }

Dstring ChanList::asExpression() const { return joinedExpression(); }

ExState ChanList::appendItem(std::string_view digits, ConditionListLoader& loader) {
  if (digits.size() != 6 && digits.size() != 7) return ReportPinName(PinText(digits), loader);
  if (room(1, digits, {}, loader) >= 2) return 2;
  Append(PinText(digits), nullptr);
  return 0;
}

ExState ChanList::appendRange(std::string_view firstDigits, std::string_view secondDigits,
                              ConditionListLoader& loader) {
  const Dstring first = PinText(firstDigits);
  const Dstring second = PinText(secondDigits);
  if (second.length() != 7) return ReportPinName(second, loader);
  const PinNumbers from = Split(first);
  const PinNumbers to = Split(second);
  if (from.group != to.group || from.module != to.module || from.connector == to.connector) {
    loader.ConditionToken("PARSER_PIN_RANGE_INVALID");
    loader.ConditionArgument(first);
    loader.ConditionArgument(second);
    loader.ConditionDone();
    return 2;
  }
  const bool up = to.connector > from.connector;
  const unsigned long count = up ? to.connector - from.connector : from.connector - to.connector;
  if (room(count, firstDigits, secondDigits, loader) >= 2) return 2;
  for (unsigned long connector = from.connector; connector != to.connector;) {
    connector = up ? connector + 1 : connector - 1;
    Append(from.group, from.module, connector, nullptr);
  }
  return 0;
}
