// reshaping.cpp - inserting and deleting vectors or traces, converting, serializing, dealing out
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "rigmodel/kesssegeditadmin.h"
#include "segments/editor/segeditorcall.h"
#include "segments/editor/segsubedit.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr std::uint64_t kReshapeTraces = 1;  // "TRACe"; "VECTor" is 0
constexpr std::uint64_t kReshapeAfter = 1;   // "AFTer"; "BEFore" is 0
constexpr std::uint64_t kReshapeReversed = 1;

ExState RefuseReshape(ConditionList& conditions, const char* token,
                      std::initializer_list<std::uint64_t> arguments) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  for (std::uint64_t argument : arguments)
    loader.ConditionArgument(static_cast<unsigned long>(argument));
  loader.ConditionDone();
  return 2;
}

// The rectangle of indexes first to last of the chosen dimension, all of the other.
SegRectangle ReshapePart(bool traces, std::uint64_t first, std::uint64_t last,
                         std::uint64_t width, std::uint64_t length) {
  return traces ? SegRectangle(first, 0, last, length - 1) : SegRectangle(0, first, width - 1, last);
}

}  // namespace

ExState SegEditorCall::ReplaceData(std::uint64_t dataSize, std::uint64_t width,
                                   std::uint64_t length, const unsigned char* block) {
  STSegment* segment = editor->GetSegment();
  STByteStream& stream = segment->GetByteStream();
  stream.reset();
  if (dataSize != 0) {
    // Without a block the rows are zeros: the stream reads its gap as zero bytes.
    const unsigned char zero = 0;
    const bool written = block != nullptr ? WriteStreamSpan(stream, 0, dataSize, block)
                                          : WriteStreamSpan(stream, dataSize - 1, 1, &zero);
    if (!written) return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  }
  segment->SetLength(static_cast<unsigned int>(length));
  segment->SetWidth(static_cast<unsigned int>(width));
  return 0;
}

ExState SegEditorCall::MoveParts(ReshapeMove (&moves)[2], bool traces, std::uint64_t width,
                                 std::uint64_t length, std::uint64_t newWidth,
                                 std::uint64_t newLength) {
  STSegment* segment = editor->GetSegment();
  ExState state = 0;
  for (ReshapeMove& move : moves) {
    if (move.count == 0) continue;
    state = ReadRectangle(segment, ReshapePart(traces, move.from, move.from + move.count - 1,
                                               width, length),
                          false, move.block, move.size);
    if (state >= 2) return state;
  }
  const TraceRowLayout layout(newLength, newWidth, segment->GetCoding().length());
  state = ReplaceData(layout.dataSize, newWidth, newLength, nullptr);
  for (ReshapeMove& move : moves) {
    if (state >= 2 || move.count == 0) continue;
    state = WriteRectangle(segment, ReshapePart(traces, move.to, move.to + move.count - 1,
                                                newWidth, newLength),
                           move.block.get(), move.size);
  }
  return state;
}

ExState SegEditorCall::InsertVectorsOrTraces() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  STSegment* segment = editor->GetSegment();
  if (segment->GetCoding().empty()) return Refuse("VECTOR_EDITOR_NO_CODING_SUPPLIED");
  const bool traces = Number(1) == kReshapeTraces;
  std::uint64_t position = Number(0);
  const std::uint64_t count = Number(3);
  const std::uint64_t width = segment->GetWidth();
  const std::uint64_t length = segment->GetLength();
  const std::size_t codingLength = segment->GetCoding().length();
  if (width == 0 || length == 0) {
    if (traces && width == 0) {
      if (count > kSegEditMaxWidth)
        return RefuseReshape(conditions, "VECTOR_EDITOR_TRACE_INSERT_TOO_LARGE", {kSegEditMaxWidth});
      return ReplaceData(TraceRowLayout(length, count, codingLength).dataSize, count, length,
                         nullptr);
    }
    if (!traces && length == 0) {
      if (count > kSegEditMaxLength)
        return RefuseReshape(conditions, "VECTOR_EDITOR_VEC_INSERT_TOO_LARGE", {kSegEditMaxLength});
      return ReplaceData(TraceRowLayout(count, width, codingLength).dataSize, width, count,
                         nullptr);
    }
    return 0;
  }
  const std::uint64_t newWidth = traces ? width + count : width;
  const std::uint64_t newLength = traces ? length : length + count;
  const std::uint64_t size = traces ? width : length;
  if (newLength > kSegEditMaxLength)
    return RefuseReshape(conditions, "VECTOR_EDITOR_VEC_INSERT_TOO_LARGE", {kSegEditMaxLength});
  if (newWidth > kSegEditMaxWidth)
    return RefuseReshape(conditions, "VECTOR_EDITOR_TRACE_INSERT_TOO_LARGE", {kSegEditMaxWidth});
  if (Number(2) == kReshapeAfter && ++position > size)
    return Refuse("VECTOR_EDITOR_INSERT_OUT_OF_RANGE");
  position = std::min(position, size);
  // The part before the position keeps its place, the part from it on moves up by count.
  ReshapeMove moves[2];
  moves[0].count = position;
  moves[1].from = moves[1].to = position;
  moves[1].to += count;
  moves[1].count = size - position;
  return MoveParts(moves, traces, width, length, newWidth, newLength);
}

ExState SegEditorCall::DeleteVectorsOrTraces() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  STSegment* segment = editor->GetSegment();
  const bool traces = Number(1) == kReshapeTraces;
  const std::int64_t count = static_cast<std::int64_t>(Number(2));
  std::int64_t position = static_cast<std::int64_t>(Number(0));
  if (Number(3) == kReshapeReversed) position = std::max<std::int64_t>(position - (count - 1), 0);
  const std::int64_t width = segment->GetWidth();
  const std::int64_t length = segment->GetLength();
  if (width == 0 && count > 0) return Refuse("VECTOR_EDITOR_DELETE_OUT_OF_RANGE");
  const std::int64_t last = (traces ? width : length) - 1;
  const std::int64_t lastDeleted = position + count - 1;
  if (count - 1 == last) {
    // The whole dimension goes, whatever the position.
    return ReplaceData(0, traces ? 0 : width, traces ? length : 0, nullptr);
  }
  if (position > last || lastDeleted > last) return Refuse("VECTOR_EDITOR_DELETE_OUT_OF_RANGE");
  const std::int64_t newWidth = traces ? width - count : width;
  const std::int64_t newLength = traces ? length : length - count;
  // The parts before and after the deleted range, the latter moved down to the position.
  ReshapeMove moves[2];
  moves[0].count = static_cast<std::uint64_t>(position);
  moves[1].from = static_cast<std::uint64_t>(lastDeleted + 1);
  moves[1].to = static_cast<std::uint64_t>(position);
  moves[1].count = static_cast<std::uint64_t>(last - lastDeleted);
  if (length == 0) return ReplaceData(0, newWidth, newLength, nullptr);
  return MoveParts(moves, traces, static_cast<std::uint64_t>(width),
                   static_cast<std::uint64_t>(length), static_cast<std::uint64_t>(newWidth),
                   static_cast<std::uint64_t>(newLength));
}

ExState SegEditorCall::ConvertCoding() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  STSegment* segment = editor->GetSegment();
  const Dstring coding = Text(0);
  const Dstring map = Text(1);
  if (coding.length() == 0) return Refuse("VECTOR_EDITOR_NO_CONVERSION_CODING");
  const STCString& oldCoding = segment->GetCoding();
  if (map.length() != oldCoding.length()) return Refuse("VECTOR_EDITOR_INCONSISTENT_MAPPING");
  std::vector<unsigned> newState(map.length());
  for (unsigned long s = 0; s < map.length(); ++s) {
    const char* found = std::strchr(coding.c_str(), map[s]);
    if (found == nullptr || map[s] == '\0') return Refuse("VECTOR_EDITOR_INCONSISTENT_MAPPING");
    newState[s] = static_cast<unsigned>(found - coding.c_str());
  }
  const std::uint64_t width = segment->GetWidth();
  const std::uint64_t length = segment->GetLength();
  std::unique_ptr<unsigned char[]> old;
  std::uint64_t oldSize = 0;
  state = ReadRectangle(segment, SegRectangle(0, 0, width - 1, length - 1), false, old, oldSize);
  if (state >= 2) return state;
  const TraceRowLayout from(length, width, oldCoding.length());
  const TraceRowLayout to(length, width, coding.length());
  std::unique_ptr<unsigned char[]> converted = AllocateZeroed(to.dataSize);
  if (!converted) return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  for (std::uint64_t t = 0; t < width; ++t) {
    const unsigned char* oldRow = old.get() + t * from.rowSize;
    unsigned char* newRow = converted.get() + t * to.rowSize;
    for (std::uint64_t v = 0; v < length; ++v) {
      // A stored value beyond the coding has no character; it reads as state 0.
      const unsigned value = GetPackedState(oldRow, v, from.bits);
      SetPackedState(newRow, v, to.bits, newState[value < newState.size() ? value : 0]);
    }
  }
  state = ReplaceData(to.dataSize, width, length, converted.get());
  if (state < 2) segment->SetCoding(STCString(coding));
  return state;
}

ExState SegEditorCall::SerializeTraces() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  STSegment* segment = editor->GetSegment();
  const std::uint64_t width = segment->GetWidth();
  const std::uint64_t length = segment->GetLength();
  const SegRectangle whole(0, 0, width - 1, length - 1);
  std::unique_ptr<PreparedRectangle> prepared;
  state = PrepareRectangle(segment, whole, false, prepared);
  if (state >= 2) return state;
  const std::uint64_t states = width * length;
  if (states > kSegEditMaxLength)
    return RefuseReshape(conditions, "VECTOR_EDITOR_INVALID_LENGTH", {states, kSegEditMaxLength});
  std::unique_ptr<unsigned char[]> old;
  std::uint64_t oldSize = 0;
  state = ReadRectangle(segment, whole, false, old, oldSize);
  if (state >= 2) return state;
  const TraceRowLayout from(length, width, segment->GetCoding().length());
  const TraceRowLayout to(states, 1, segment->GetCoding().length());
  std::unique_ptr<unsigned char[]> serial = AllocateZeroed(to.dataSize);
  if (!serial) return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  const bool reversed = Number(0) == kReshapeReversed;
  for (std::uint64_t j = 0; j < length; ++j) {
    for (std::uint64_t i = 0; i < width; ++i) {
      const std::uint64_t trace = reversed ? width - 1 - i : i;
      SetPackedState(serial.get(), j * width + i, to.bits,
                     GetPackedState(old.get() + trace * from.rowSize, j, from.bits));
    }
  }
  return ReplaceData(to.dataSize, 1, states, serial.get());
}

ExState SegEditorCall::DeserializeTrace() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  STSegment* segment = editor->GetSegment();
  const std::uint64_t width = Number(0);
  const std::uint64_t phase = Number(1);
  const std::uint64_t length = segment->GetLength();
  if (width < 2 || width > length || width > kSegEditMaxWidth)
    return RefuseReshape(conditions, "VECTOR_EDITOR_INVALID_WIDTH",
                         {width, 2, std::min(length, kSegEditMaxWidth)});
  if (length % width != 0)
    return RefuseReshape(conditions, "VECTOR_EDITOR_INVALID_DIMENSIONS", {width});
  if (phase >= width)
    return RefuseReshape(conditions, "VECTOR_EDITOR_INVALID_PHASE", {phase, width - 1});
  std::unique_ptr<unsigned char[]> serial;
  std::uint64_t serialSize = 0;
  // Only trace 0 is dealt out; the states of other traces are dropped.
  state = ReadRectangle(segment, SegRectangle(0, 0, 0, length - 1), false, serial, serialSize);
  if (state >= 2) return state;
  const unsigned bits = BitsPerState(segment->GetCoding().length());
  const TraceRowLayout to(length / width, width, segment->GetCoding().length());
  std::unique_ptr<unsigned char[]> dealt = AllocateZeroed(to.dataSize);
  if (!dealt) return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  for (std::uint64_t x = 0; x < length; ++x) {
    SetPackedState(dealt.get() + (x + phase) % width * to.rowSize, x / width, bits,
                   GetPackedState(serial.get(), x, bits));
  }
  return ReplaceData(to.dataSize, width, length / width, dealt.get());
}
