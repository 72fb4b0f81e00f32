// unrolledsegment.cpp - unrolled pseudo segments: opened with the sequence's length, read by building
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "parser/lisplist.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/kesssegeditadmin.h"
#include "rigmodel/sequences/unrolledsequence.h"
#include "segments/editor/patternlayout.h"
#include "segments/editor/segeditorcall.h"
#include "segments/editor/segsubedit.h"
#include "segments/pseudosegments/pseudosegmentpaths.h"
#include "segments/pseudosegments/unrolledpattern.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

// The length an editor shows for a sequence that never ends, or that is longer than this.
constexpr unsigned kEndlessSegmentLength = 2147483646u;

std::atomic<unsigned> unrolledSegmentCounter{0};

// The port as the sequence reader sees it: its index among the data ports and its mode.
UnrollPort UnrollPortOf(const PseudoSegmentPath& classified) {
  UnrollPort port;
  port.index = classified.port - 1;
  KessSchemeGeneral* scheme = KessSegEditAdmin::GetSchemeHandler();
  port.count = scheme != nullptr ? scheme->GetPortCount(0) : 0;
  if (classified.kind != PseudoKind::Generated) port.receiveMode = classified.receiveMode;
  return port;
}

UnrolledDataKind ReaderKindOf(PseudoKind kind) {
  switch (kind) {
    case PseudoKind::Generated: return UnrolledDataKind::Generated;
    case PseudoKind::Expected: return UnrolledDataKind::Expected;
    case PseudoKind::Capture: return UnrolledDataKind::Capture;
    case PseudoKind::Compare: return UnrolledDataKind::Compare;
    default: return UnrolledDataKind::Error;
  }
}

}  // namespace

ExState SegEditorCall::OpenUnrolledSegment(const Dstring& path, const PseudoSegmentPath& classified,
                                           DataItem& answer) {
  Dstring text;
  bool clocked = false;
  ExState state = CurrentSequenceTextSource()(text, clocked, conditions);
  // Without a clock group the sequence plays nothing: the segment has no vectors.
  double total = 0;
  if (state < 2 && clocked)
    state = SequenceTextPortLength(text, UnrollPortOf(classified), total, conditions);
  if (state >= 2) return state;
  DstringList pins;
  ConditionList ignored;
  KessSchemeGeneral* scheme = KessSegEditAdmin::GetSchemeHandler();
  if (scheme == nullptr || scheme->GetPortBySuffix(classified.port, pins, ignored) >= 2)
    return Refuse("VECTOR_EDITOR_ERROR_FINDING_CONNECTOR_NAMES");
  const bool named = classified.kind == PseudoKind::Generated || classified.kind == PseudoKind::Expected;
  Dstring name(path.c_str() + 9);
  if (!named) name.sprintf("__unrseg__%u", unrolledSegmentCounter.fetch_add(1));
  STSegment* segment = nullptr;
  if (KessSegEditAdmin::GetDbInterface()->GetObject(name, "Unrolled", segment, 1, 0) == 0)
    return Refuse("VECTOR_EDITOR_INTERNAL_ERROR");
  SegSetType(segment, SegTypeMemory);
  segment->SetCoding(classified.kind == PseudoKind::Generated ? SegCoding01 : SegCoding0_x1);
  segment->SetWidth(static_cast<unsigned>(pins.length()));
  // A sequence longer than a segment can say shows as long as one that never ends.
  const double vectors = std::floor(total + 0.5);
  segment->SetLength(vectors >= kEndlessSegmentLength ? kEndlessSegmentLength
                                                      : static_cast<unsigned>(vectors));
  unsigned taken = 0;
  state = TakeEditor(segment, name, "Unrolled", path, path, taken);
  if (state < 2) answer.SetValue(static_cast<unsigned long>(taken));
  return state;
}

ExState SegEditorCall::ReadUnrolledRectangle(const SegRectangle& rectangle,
                                             std::unique_ptr<unsigned char[]>& block) {
  PseudoSegmentPath classified;
  ConditionList ignored;
  if (ClassifyUnrolledPath(editor->GetClientPath(), classified, ignored) >= 2 || !classified.exists)
    return Refuse("VECTOR_EDITOR_UNROLLED_SEGM_DISABLED");
  Dstring text;
  bool clocked = false;
  ExState state = CurrentSequenceTextSource()(text, clocked, conditions);
  LispList items;
  double total = 0;
  if (state < 2 && clocked)
    state = UnrollSequenceText(text, UnrollPortOf(classified), ReaderKindOf(classified.kind),
                               static_cast<double>(rectangle.firstVector),
                               static_cast<double>(rectangle.lastVector), total, items, conditions);
  TraceBlocks rows;
  const Dstring coding(editor->GetSegment()->GetCoding().c_str());
  if (state < 2)
    state = BuildUnrolledPattern(items, rectangle.firstTrace, rectangle.lastTrace, coding,
                                 classified.receiveMode, rows);
  if (state >= 2) return state;
  // The rows fill the rectangle's packed rows; a sequence shorter than the range leaves zeros.
  const std::uint64_t rowSize = PackedRowSize(rectangle.Vectors(), BitsPerState(coding.length()));
  block = AllocateZeroed(rectangle.Traces() * rowSize + 1);
  if (!block) return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  const std::uint64_t copied = std::min(rowSize, rows.RowBytes());
  for (std::uint64_t t = 0; t < rectangle.Traces() && copied != 0; ++t)
    std::memcpy(block.get() + t * rowSize, rows.rows.get() + t * rows.RowBytes(), copied);
  return 0;
}
