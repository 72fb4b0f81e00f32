// unrolledbuild.cpp - walking the unrolled sequence's pieces into an unrolled pattern
#include <cstring>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "parser/lisplist.h"
#include "rigmodel/kesssegeditadmin.h"
#include "rigmodel/sequences/unrolledsequence.h"
#include "segments/editor/patternlayout.h"
#include "segments/editor/segeditorcall.h"
#include "segments/editor/segmentpath.h"
#include "segments/pseudosegments/unrolledpattern.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stsegment.h"

namespace {

bool HeadIs(const LispList& items, const char* head) {
  if (items.length() == 0 || !items[0].isAtom()) return false;
  const DataItem& atom = items[0].getDI();
  return atom.ValueType() == DIstringT && atom.s() == head;
}

std::uint64_t CountOf(const LispListElement& element) {
  if (!element.isAtom()) return 0;
  const DataItem& atom = element.getDI();
  if (atom.ValueType() == DIuintT) return atom.u();
  if (atom.ValueType() == DIintT && atom.i() > 0) return static_cast<std::uint64_t>(atom.i());
  if (atom.ValueType() == DIdoubleT && atom.d() > 0) return static_cast<std::uint64_t>(atom.d());
  return 0;
}

Dstring Unquoted(const Dstring& text) {
  const unsigned long n = text.length();
  if (n >= 2 && (text[0] == '"' || text[0] == '\'') && text[n - 1] == text[0])
    return Dstring(text.c_str() + 1, n - 2);
  return text;
}

}  // namespace

ExState SegEditorCall::ReadSegmentPiece(const Dstring& name, std::uint64_t firstTrace,
                                        std::uint64_t lastTrace, std::uint64_t first,
                                        std::uint64_t count, const Dstring& coding,
                                        TraceBlocks& out) {
  const unsigned bits = BitsPerState(coding.length());
  const std::uint64_t traces = lastTrace - firstTrace + 1;
  if (count == 0) return AllocateTraceBlocks(traces, 0, out, conditions);
  ResolvedSegment resolved;
  ExState state = admin.ResolvePath(name, resolved, conditions);
  if (state >= 2) return state;
  STSegment* segment = nullptr;
  KESS_DBInterface* database = KessSegEditAdmin::GetDbInterface();
  if (!resolved.path.stored || !resolved.exists ||
      database->GetObject(resolved.path.name, resolved.path.folder, segment, 2, 0) == 0)
    return Refuse("VECTOR_EDITOR_NO_SUCH_SEGMENT");
  std::unique_ptr<unsigned char[]> block;
  std::uint64_t size = 0;
  const Dstring stored(segment->GetCoding().c_str());
  state = ReadRectangle(segment, SegRectangle(firstTrace, first, lastTrace, first + count - 1),
                        false, block, size);
  database->PassBack(segment);
  if (state < 2) state = AllocateTraceBlocks(traces, count * bits, out, conditions);
  if (state >= 2) return state;
  // Each state keeps its character; one the coding lacks becomes state 0.
  const unsigned storedBits = BitsPerState(stored.length());
  const std::uint64_t storedRow = PackedRowSize(count, storedBits);
  for (std::uint64_t t = 0; t < traces; ++t)
    for (std::uint64_t v = 0; v < count; ++v) {
      const unsigned value = GetPackedState(block.get() + t * storedRow, v, storedBits);
      const char* found = value < stored.length() ? std::strchr(coding.c_str(), stored[value]) : nullptr;
      const unsigned mapped = found != nullptr ? static_cast<unsigned>(found - coding.c_str()) : 0;
      SetPackedState(out.rows.get() + t * out.RowBytes(), v, bits, mapped);
    }
  return 0;
}

ExState SegEditorCall::BuildUnrolledPattern(const LispList& items, std::uint64_t firstTrace,
                                            std::uint64_t lastTrace, const Dstring& coding,
                                            const Dstring& receiveMode, TraceBlocks& out) {
  const std::uint64_t traces = lastTrace - firstTrace + 1;
  if (HeadIs(items, "NAME") && items.length() == 4 && items[1].isAtom()) {
    const DataItem& element = items[1].getDI();
    const std::uint64_t first = CountOf(items[2]);
    const std::uint64_t count = CountOf(items[3]);
    if (IsStateWordAtom(element))
      return FillStateRun(element.s(), traces, count, BitsPerState(coding.length()), receiveMode,
                          out, conditions);
    return ReadSegmentPiece(Unquoted(element.s()), firstTrace, lastTrace, first, count, coding, out);
  }
  if (HeadIs(items, "LOOP") && items.length() == 3 && items[2].isList()) {
    TraceBlocks body;
    const ExState state = BuildUnrolledPattern(*items[2].getList(), firstTrace, lastTrace, coding,
                                               receiveMode, body);
    return state >= 2 ? state : RepeatTraceBlocks(body, CountOf(items[1]), out, conditions);
  }
  std::vector<TraceBlocks> parts;
  if (HeadIs(items, "SEQ")) {
    parts.resize(items.length() - 1);
    for (unsigned long i = 1; i < items.length(); ++i) {
      if (!items[i].isList()) continue;
      const ExState state = BuildUnrolledPattern(*items[i].getList(), firstTrace, lastTrace,
                                                 coding, receiveMode, parts[i - 1]);
      if (state >= 2) return state;
      parts[i - 1].traces = traces;
    }
  }
  // An empty list or another head gives nothing.
  if (parts.empty()) return AllocateTraceBlocks(traces, 0, out, conditions);
  return JoinTraceBlocks(parts, out, conditions);
}
