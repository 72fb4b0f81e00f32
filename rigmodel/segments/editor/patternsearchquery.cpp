// patternsearchquery.cpp - the FIND and ERRor queries of an open segment
#include <cctype>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "rigmodel/kesssegeditadmin.h"
#include "segments/editor/patternlayout.h"
#include "segments/editor/patternsearch.h"
#include "segments/editor/segeditorcall.h"
#include "segments/editor/segsubedit.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/stbytestream.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr int kSearchErrorPrevious = 18;
constexpr int kSearchErrorFirst = 20;
constexpr int kSearchPatternPrevious = 21;
constexpr int kSearchPatternFirst = 23;
constexpr std::uint64_t kSearchReversed = 1;
constexpr std::uint64_t kSearchAlongTraces = 1;

std::string UpperSymbols(const std::string& coding) {
  std::string symbols;
  for (const char c : coding) symbols += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return symbols;
}

// The editor's segment read into memory, symbols in upper case. An unrolled segment holds no
// data: its states are built from the sequence, as a pattern read builds them, and one too
// large to build (a sequence that never ends) is refused like a pattern without memory.
ExState LoadSearchedPattern(SegEditorCall& call, SearchedPattern& pattern) {
  STSegment* segment = call.editor->GetSegment();
  pattern.width = segment->GetWidth();
  pattern.length = segment->GetLength();
  const std::string coding(segment->GetCoding().c_str());
  const TraceRowLayout layout(pattern.length, pattern.width, coding.size());
  pattern.bits = layout.bits;
  pattern.rowSize = layout.rowSize;
  pattern.symbols = UpperSymbols(coding);
  if (call.editor->GetFolder() == "Unrolled") {
    if (layout.dataSize > kSegEditMaxAnswerText)
      return call.Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
    std::unique_ptr<unsigned char[]> block;
    const ExState state = call.ReadUnrolledRectangle(
        SegRectangle(0, 0, pattern.width - 1, pattern.length - 1), block);
    if (state >= 2) return state;
    pattern.data.assign(block.get(), block.get() + layout.dataSize);
    return state;
  }
  try {
    pattern.data.assign(layout.dataSize + 1, 0);
  } catch (const std::bad_alloc&) {
    return call.Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  }
  ReadStreamSpan(segment->GetByteStream(), 0, layout.dataSize, pattern.data.data());
  return 0;
}

ExState RefuseDigit(ConditionList& conditions, char digit, bool octal) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("VECTOR_EDITOR_DIGIT_NOT_IN_RANGE");
  loader.ConditionArgument(Dstring(std::string(1, digit).c_str()));
  loader.ConditionArgument(octal ? "OCT" : "HEX");
  loader.ConditionArgument("0");
  loader.ConditionArgument(octal ? "7" : "F");
  loader.ConditionDone();
  return 2;
}

// A search of the command's editor; its two answers when it succeeded.
using SearchOperation = ExState (SegEditorCall::*)(int, std::int64_t&, std::int64_t&);
ExState AnswerSearch(KessSegEditAdmin& admin, SearchOperation search, int subCode,
                     DataParcel& input, DataParcel& side, DataParcel& output,
                     ConditionList& conditions) {
  SegEditorCall call(admin, input, side, conditions);
  std::int64_t first = -1;
  std::int64_t second = -1;
  const ExState state = (call.*search)(subCode, first, second);
  if (state >= 2) return state;
  output.append(DataItem(static_cast<long>(first)));
  output.append(DataItem(static_cast<long>(second)));
  return state;
}

}  // namespace

ExState KessSegEditAdmin::FindPattern(int subCode, DataParcel& input, DataParcel& side,
                                      DataParcel& output, ConditionList& conditions) {
  return AnswerSearch(*this, &SegEditorCall::FindPattern, subCode, input, side, output,
                      conditions);
}

ExState KessSegEditAdmin::FindError(int subCode, DataParcel& input, DataParcel& side,
                                    DataParcel& output, ConditionList& conditions) {
  return AnswerSearch(*this, &SegEditorCall::FindError, subCode, input, side, output,
                      conditions);
}

std::int64_t SegEditorCall::Signed(unsigned long index) const {
  if (index >= side.length()) return 0;
  const DataItem& item = side[index];
  if (item.ValueType() == DIintT) return item.i();
  if (item.ValueType() == DIuintT) return static_cast<std::int64_t>(item.u());
  return 0;
}

ExState SegEditorCall::FindPattern(int subCode, std::int64_t& group, std::int64_t& vector) {
  const ExState state = OpenEditor();
  if (state >= 2) return state;
  STSegment* segment = editor->GetSegment();
  if (segment->GetWidth() == 0 || segment->GetLength() == 0) return 0;
  SearchedPattern pattern;
  pattern.width = segment->GetWidth();
  pattern.length = segment->GetLength();
  const bool first = subCode == kSearchPatternFirst;
  const unsigned long at = first ? 0 : 2;
  PatternSearch search;
  search.fromStart = first;
  search.order.backwards = subCode == kSearchPatternPrevious;
  search.alongTraces = Number(at + 1) == kSearchAlongTraces;
  search.order.reversed = Number(at + 2, 0) == kSearchReversed;
  std::string text(Text(at).c_str());
  if (text.empty()) return 0;
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const char suffix = text.back();
  search.digitBits = suffix == 'O' ? 3 : suffix == 'H' ? 4 : 1;
  if (suffix == 'B' || suffix == 'O' || suffix == 'H') text.pop_back();
  const std::string symbols = UpperSymbols(segment->GetCoding().c_str());
  unsigned leadingZeros = 0;
  for (const char c : text) {
    if (search.digitBits == 1) {
      if (symbols.find(c) == std::string::npos || c == '\0')
        return Refuse("VECTOR_EDITOR_UNKNOWN_STATE_CODE");
      search.expanded += c;
      continue;
    }
    const char* digits = search.digitBits == 3 ? "01234567" : "0123456789ABCDEF";
    const char* found = c != '\0' ? std::strchr(digits, c) : nullptr;
    if (found == nullptr) return RefuseDigit(conditions, c, search.digitBits == 3);
    const unsigned value = static_cast<unsigned>(found - digits);
    for (unsigned b = search.digitBits; b-- > 0;) search.expanded += (value >> b) & 1u ? '1' : '0';
  }
  if (search.expanded.empty()) return 0;
  while (leadingZeros + 1 < search.digitBits && search.expanded[leadingZeros] == '0') ++leadingZeros;
  // Digits are written most significant first; NORMal puts the first digit's lowest bit on
  // the lowest trace.
  if (!search.order.reversed && search.digitBits > 1)
    search.expanded.assign(search.expanded.rbegin(), search.expanded.rend());
  const std::uint64_t digits = search.expanded.size() / search.digitBits;
  if (!first) {
    search.group = Signed(0);
    search.vector = Signed(1);
    const std::int64_t lastGroup = static_cast<std::int64_t>((pattern.width - 1) / search.digitBits);
    if (search.group < 0 || search.group > lastGroup || search.vector < 0 ||
        search.vector >= static_cast<std::int64_t>(pattern.length))
      return Refuse("VECTOR_EDITOR_INVALID_SEARCH_POINT");
  }
  if (search.alongTraces ? digits > pattern.length
                         : search.expanded.size() > pattern.width + leadingZeros)
    return Refuse("VECTOR_EDITOR_PATTERN_TOO_LONG");
  const ExState loaded = LoadSearchedPattern(*this, pattern);
  if (loaded >= 2) return loaded;
  FindPatternIn(pattern, search, group, vector);
  return 0;
}

ExState SegEditorCall::FindError(int subCode, std::int64_t& trace, std::int64_t& vector) {
  const ExState state = OpenEditor();
  if (state >= 2) return state;
  STSegment* segment = editor->GetSegment();
  if (segment->GetWidth() == 0 || segment->GetLength() == 0) return 0;
  if (std::strcmp(segment->GetCoding().c_str(), UploadSegCoding0K1R) != 0)
    return Refuse("VECTOR_EDITOR_INCORRECT_BIT_STATES");
  const bool first = subCode == kSearchErrorFirst;
  SearchOrder order;
  order.backwards = subCode == kSearchErrorPrevious;
  order.reversed = Number(first ? 0 : 2, 0) == kSearchReversed;
  if (!first) {
    trace = Signed(0);
    vector = Signed(1);
    if (trace < 0 || trace >= static_cast<std::int64_t>(segment->GetWidth()) || vector < 0 ||
        vector >= static_cast<std::int64_t>(segment->GetLength()))
      return Refuse("VECTOR_EDITOR_INVALID_SEARCH_POINT");
  }
  SearchedPattern pattern;
  const ExState loaded = LoadSearchedPattern(*this, pattern);
  if (loaded >= 2) return loaded;
  FindErrorIn(pattern, order, first, trace, vector);
  return 0;
}
