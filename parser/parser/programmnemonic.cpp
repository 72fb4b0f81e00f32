// programmnemonic.cpp - header keyword forms and matching
#include "parser/programmnemonic.h"

#include <cstring>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpperOrDigit(char c) { return (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_'; }
char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr unsigned long kSuffixLimit = 4294967295UL;

// Byte-wise comparison of a terminated name with length bytes of text as
// unsigned characters; the shorter one sorts first when one is a prefix.
int CompareBounded(const char* name, const char* text, std::size_t length) {
  std::size_t i = 0;
  for (; i < length && name[i] != 0; ++i) {
    const auto a = static_cast<unsigned char>(name[i]);
    const auto b = static_cast<unsigned char>(text[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  if (name[i] != 0) return 1;
  return i < length ? -1 : 0;
}

thread_local char displayBuffer[ProgramMnemonic::kMaxLength + 1];
thread_local char shortBuffer[ProgramMnemonic::kMaxLength + 1];

}  // namespace

HeaderKeyword::HeaderKeyword(const char* keyword)
    : text(keyword), length(std::strlen(keyword)), stemLength(length), suffix(1) {
  while (stemLength > 0 && IsDigit(text[stemLength - 1])) --stemLength;
  if (!HasDigits()) return;
  unsigned long value = 0;
  for (std::size_t i = stemLength; i < length; ++i) {
    const unsigned long digit = static_cast<unsigned long>(text[i] - '0');
    value = (value > (kSuffixLimit - digit) / 10) ? kSuffixLimit : value * 10 + digit;
  }
  suffix = value;
}

unsigned long SuffixValue(const char* text) { return HeaderKeyword(text).suffix; }

ProgramMnemonic::ProgramMnemonic(const char* definition) : shortLength_(0), name_{} {
  const char* text = definition ? definition : "";
  std::size_t i = 0;
  for (; i < kMaxLength && text[i] != 0; ++i) name_[i] = ToUpper(text[i]);
  name_[i] = 0;
  while (static_cast<std::size_t>(shortLength_) < kMaxLength && IsUpperOrDigit(text[shortLength_]))
    ++shortLength_;
}

int ProgramMnemonic::MatchesStem(const char* text, std::size_t length) const {
  std::size_t walked = 0;
  while (walked < length && name_[walked] != 0 && text[walked] == name_[walked]) ++walked;
  if (walked < length) return 0;
  if (walked == static_cast<std::size_t>(shortLength_)) return 1;
  return name_[walked] == 0 ? 1 : 0;
}

int ProgramMnemonic::Matches(const char* text) const {
  return MatchesStem(text, std::strlen(text));
}

const char* ProgramMnemonic::DisplayForm() const {
  std::size_t i = 0;
  for (; name_[i] != 0; ++i)
    displayBuffer[i] = static_cast<int>(i) < shortLength_ ? name_[i] : ToLower(name_[i]);
  displayBuffer[i] = 0;
  return displayBuffer;
}

const char* ProgramMnemonic::ShortForm() const {
  std::memcpy(shortBuffer, name_, static_cast<std::size_t>(shortLength_));
  shortBuffer[shortLength_] = 0;
  return shortBuffer;
}

ProgramMnemonicWithSuffix::ProgramMnemonicWithSuffix(const char* definition, int suffix)
    : ProgramMnemonic(definition), suffix_(suffix) {}

int ProgramMnemonicWithSuffix::Matches(const char* text) const {
  return Matches(HeaderKeyword(text));
}

int ProgramMnemonicWithSuffix::Matches(const HeaderKeyword& keyword) const {
  // Without a suffix, digits whose value is not 1 are part of the keyword
  // itself ("PRBS31").
  const bool digitsInStem = !suffix_ && keyword.HasDigits() && keyword.suffix != 1;
  const std::size_t stem = digitsInStem ? keyword.length : keyword.stemLength;
  if (!MatchesStem(keyword.text, stem)) return 0;
  return (suffix_ || digitsInStem || !keyword.HasDigits() || keyword.suffix == 1) ? 1 : 0;
}

int ProgramMnemonicWithSuffix::CompareToText(const HeaderKeyword& keyword) const {
  const std::size_t length = suffix_ ? keyword.stemLength : keyword.length;
  const int whole = CompareBounded(Name(), keyword.text, length);
  if (whole == 0 || length != static_cast<std::size_t>(ShortLength())) return whole;
  const int head = std::memcmp(Name(), keyword.text, length);
  return (head > 0) - (head < 0);
}
