// segfunctions.cpp - segment type and the generated-stream values read from a segment's parameters
#include "settingsdb/segfunctions.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "settingsdb/segconstants.h"
#include "settingsdb/stsegment.h"

namespace {

// The SFI-5 defaults F6F62828 and AAAAAAAA as binary digits, in the
// expression form that clients write.
constexpr char kDefaultFramingBytes[] = "(\"11110110111101100010100000101000\")";
constexpr char kDefaultExpansionHeader[] = "(\"10101010101010101010101010101010\")";

bool IsWrapping(char c) { return c == ' ' || c == '\t' || c == '(' || c == ')' || c == '"' || c == '\''; }

// The parameter's text without the blanks, parentheses and quotes around it.
bool ParameterText(const STSegment* segment, const char* name, std::string& text) {
  if (segment == nullptr) return false;
  STCString value;
  if (segment->GetParameter(name, value) != 0) return false;
  std::string bare(value.data(), value.length());
  // The wrapping characters are trimmed as a set, in any order and without pairing, and those
  // inside the text stay. (\"PURE\") becomes PURE. A text made only of them becomes empty but
  // still counts as present.
  std::size_t begin = 0;
  std::size_t end = bare.size();
  while (begin < end && IsWrapping(bare[begin])) ++begin;
  while (end > begin && IsWrapping(bare[end - 1])) --end;
  text = bare.substr(begin, end - begin);
  return true;
}

// A decimal text that fits an unsigned long and has nothing after its digits.
bool ParseDecimal(const std::string& text, unsigned long& value) {
  // strtoul would skip leading blanks and accept a sign, turning -1 into a huge number, so the
  // first character must be a digit.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  char* end = nullptr;
  // strtoul reports overflow through errno but does not clear it on success, so an older error
  // would otherwise look like a failure here.
  errno = 0;
  value = std::strtoul(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}

// The parameter as a number: a numeric parameter, or a text holding a decimal number.
bool ParameterNumber(const STSegment* segment, const char* name, unsigned long& value) {
  if (segment == nullptr) return false;
  // The stored type decides which GetParameter overload is called; an absent parameter ends in the
  // default case.
  switch (segment->TypeOfParameter(name)) {
    case STSegment::kUnsigned: return segment->GetParameter(name, value) == 0;
    case STSegment::kSigned: {
      long number = 0;
      // Negative numbers are refused because the cast below would turn them into large positive
      // ones.
      if (segment->GetParameter(name, number) != 0 || number < 0) return false;
      value = static_cast<unsigned long>(number);
      return true;
    }
    case STSegment::kText: {
      std::string text;
      return ParameterText(segment, name, text) && ParseDecimal(text, value);
    }
    default: return false;
  }
}

unsigned long NumberOr(const STSegment* segment, const char* name, unsigned long missing) {
  unsigned long value = missing;
  // A failed parse may already have changed value, for example to ULONG_MAX on overflow, so
  // missing is returned explicitly.
  return ParameterNumber(segment, name, value) ? value : missing;
}

// The position of the parameter's text among words (counted from 1), missing
// when the parameter is absent, 0 for any other text.
template <std::size_t N>
int WordIndex(const STSegment* segment, const char* name, const char* const (&words)[N], int missing) {
  // The comparison is exact and case-sensitive. With the words of SegGetPRxSType, DENSITY gives 3,
  // density gives 0, and an absent parameter gives the caller's default.
  std::string text;
  if (!ParameterText(segment, name, text)) return missing;
  for (std::size_t i = 0; i < N; ++i)
    if (text == words[i]) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

int SegGetType(const STSegment* segment) { return segment != nullptr ? segment->type_ : SegTypeNone; }

void SegSetType(STSegment* segment, int type) {
  if (segment != nullptr) segment->type_ = type;
}

void SegInitSFI5(STSegment* segment) {
  if (segment == nullptr) return;
  SegSetType(segment, SegTypeSfi5);
  // Both defaults are stored with their parentheses and quotes; SegGetFramingBytes and
  // SegGetExpHeader strip these and return the 32 bare digits.
  segment->SetParameter(SegFramingBytesS, STCString(kDefaultFramingBytes));
  segment->SetParameter(SegExpHeaderS, STCString(kDefaultExpansionHeader));
}

// Returns the exponent n, or 0 for an absent or malformed text. For 2^23-1 the minus is at index
// 4, so substr(2, 2) yields 23. 2^-1 leaves an empty exponent, which ParseDecimal rejects.
unsigned long SegGetPolynom(const STSegment* segment) {
  std::string text;
  unsigned long degree = 0;
  // "2^n-1"
  if (!ParameterText(segment, SegPolynomS, text) || text.rfind("2^", 0) != 0) return 0;
  const std::size_t minus = text.find('-');
  if (minus == std::string::npos || text.substr(minus) != "-1") return 0;
  return ParseDecimal(text.substr(2, minus - 2), degree) ? degree : 0;
}

int SegGetPRxSType(const STSegment* segment) {
  static const char* const kTypes[] = {"PURE", "ERRORED", "DENSITY", "EXTENDED"};
  return WordIndex(segment, SegPRxSTypeS, kTypes, 1);
}

int SegGetPRxSLogic(const STSegment* segment) {
  static const char* const kLogics[] = {"NORMAL", "INVERTED"};
  return WordIndex(segment, SegPRxSLogicS, kLogics, 1);
}

unsigned long SegGetPRxSErrValue(const STSegment* segment) { return NumberOr(segment, SegPRxSErrorsS, 0); }

// Gives the density in eighths, so 3/4 becomes 6. An absent parameter counts as 1/2, hence 4. Only
// the listed spellings match: 2/4 gives 0.
unsigned long SegGetPRxSMarkerValue(const STSegment* segment) {
  static const struct {
    const char* text;
    unsigned long eighths;
  } kDensities[] = {{"1/8", 1}, {"1/4", 2}, {"1/2", 4}, {"3/4", 6}, {"7/8", 7}};
  std::string text;
  if (!ParameterText(segment, SegPRxSDensityS, text)) return 4;
  for (const auto& density : kDensities)
    if (text == density.text) return density.eighths;
  return 0;
}

void SegGetPRxSExtendedRun(const STSegment* segment, unsigned long& zerosRun, unsigned long& onesRun) {
  static const char* const kWhich[] = {"ZERO", "ONE"};
  const unsigned long run = NumberOr(segment, SegPRxSNumberS, 0);
  // An absent choice means ZERO, while an unknown word gives 0 and leaves both runs at 0. A run of
  // 5 with ONE sets zerosRun to 0 and onesRun to 5.
  const int which = WordIndex(segment, SegPRxSWhichS, kWhich, 1);
  zerosRun = which == 1 ? run : 0;
  onesRun = which == 2 ? run : 0;
}

int SegGetRotating(const STSegment* segment) {
  // Presence alone decides: a rotating parameter whose value is 0 still gives 1.
  return segment != nullptr && segment->TypeOfParameter(SegRotatingS) != STSegment::kNoParameter ? 1 : 0;
}

unsigned long SegGetPrxsBitRepetition(const STSegment* segment) {
  return NumberOr(segment, SegPrxsBitRepetitionS, 0);
}

STCString SegGetFramingBytes(const STSegment* segment) {
  std::string text;
  return ParameterText(segment, SegFramingBytesS, text) ? STCString(text.data(), text.size()) : STCString();
}

STCString SegGetExpHeader(const STSegment* segment) {
  std::string text;
  return ParameterText(segment, SegExpHeaderS, text) ? STCString(text.data(), text.size()) : STCString();
}
