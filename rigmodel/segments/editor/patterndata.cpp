// patterndata.cpp - rectangles of pattern data: checks, packed reads and writes, coding and shape
#include <cstring>
#include <iterator>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "rigmodel/kesssegeditadmin.h"
#include "segments/editor/clipboard.h"
#include "segments/editor/segeditorcall.h"
#include "segments/editor/segsubedit.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr std::uint64_t kPatternHexFormat = 0;
constexpr std::uint64_t kPatternBinFormat = 1;
// "#9" and nine digits before a definite-length block; quotes around hexadecimal text.
constexpr std::uint64_t kBlockHeaderBytes = 11;
constexpr std::uint64_t kHexQuoteBytes = 2;

ExState RefuseWithSizes(ConditionList& conditions, const char* token, std::uint64_t first,
                        std::uint64_t second) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionArgument(static_cast<unsigned long>(first));
  loader.ConditionArgument(static_cast<unsigned long>(second));
  loader.ConditionDone();
  return 2;
}

}  // namespace

ExState SegEditorCall::PrepareRectangle(STSegment* segment, const SegRectangle& rectangle,
                                        bool fromClipboard,
                                        std::unique_ptr<PreparedRectangle>& prepared) {
  if (segment == nullptr && !fromClipboard) return Refuse("VECTOR_EDITOR_INTERNAL_ERROR");
  const CClipboard& clipboard = admin.Clipboard();
  const std::uint64_t width = fromClipboard ? clipboard.Width() : segment->GetWidth();
  const std::uint64_t length = fromClipboard ? clipboard.Length() : segment->GetLength();
  const std::size_t codingLength =
      fromClipboard ? clipboard.Coding().length() : segment->GetCoding().length();
  if (width == 0) return Refuse("VECTOR_EDITOR_NO_WIDTH_SUPPLIED");
  if (length == 0) return Refuse("VECTOR_EDITOR_NO_LENGTH_SUPPLIED");
  if (codingLength == 0) return Refuse("VECTOR_EDITOR_NO_CODING_SUPPLIED");
  if (rectangle.lastTrace >= width) return Refuse("VECTOR_EDITOR_TRACE_RANGE_EXCEEDED");
  if (rectangle.lastVector >= length) return Refuse("VECTOR_EDITOR_VECTOR_RANGE_EXCEEDED");
  const TraceRowLayout layout(length, width, codingLength);
  prepared = std::make_unique<PreparedRectangle>(rectangle, layout.bits, layout.rowSize);
  return 0;
}

ExState SegEditorCall::ReadRectangle(STSegment* segment, const SegRectangle& rectangle,
                                     bool fromClipboard, std::unique_ptr<unsigned char[]>& block,
                                     std::uint64_t& size) {
  std::unique_ptr<PreparedRectangle> prepared;
  const ExState state = PrepareRectangle(segment, rectangle, fromClipboard, prepared);
  if (state >= 2) return state;
  const RectangleSpan& span = prepared->span;
  size = prepared->PackedSize();
  block = AllocateZeroed(size);
  std::unique_ptr<unsigned char[]> row = AllocateZeroed(span.spanBytes);
  if (!block || !row) return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  unsigned char* packed = block.get();
  for (std::uint64_t t = rectangle.firstTrace; t <= rectangle.lastTrace; ++t) {
    if (fromClipboard) {
      std::memcpy(row.get(), admin.Clipboard().Data().data() + span.Offset(t), span.spanBytes);
    } else {
      ReadStreamSpan(segment->GetByteStream(), span.Offset(t), span.spanBytes, row.get());
    }
    ExtractRowBits(row.get(), span.shift, span.bitCount, packed);
    packed += span.packedRowSize;
  }
  if (!fromClipboard) {
    const TraceRowLayout layout(segment->GetLength(), segment->GetWidth(),
                                segment->GetCoding().length());
    if (layout.dataSize != 0) segment->GetByteStream().truncate(layout.dataSize);
  }
  return 0;
}

ExState SegEditorCall::WriteRectangle(STSegment* segment, const SegRectangle& rectangle,
                                      const unsigned char* block, std::uint64_t blockSize) {
  std::unique_ptr<PreparedRectangle> prepared;
  const ExState state = PrepareRectangle(segment, rectangle, false, prepared);
  if (state >= 2) return state;
  if (blockSize < prepared->PackedSize())
    return RefuseWithSizes(conditions, "VECTOR_EDITOR_DATA_BLOCK_TOO_SHORT", blockSize,
                           prepared->PackedSize());
  const RectangleSpan& span = prepared->span;
  std::unique_ptr<unsigned char[]> row = AllocateZeroed(span.spanBytes);
  if (!row) return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  STByteStream& stream = segment->GetByteStream();
  for (std::uint64_t t = rectangle.firstTrace; t <= rectangle.lastTrace; ++t) {
    ReadStreamSpan(stream, span.Offset(t), span.spanBytes, row.get());
    MergeRowBits(row.get(), span.shift, span.bitCount, block);
    if (!WriteStreamSpan(stream, span.Offset(t), span.spanBytes, row.get()))
      return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
    block += span.packedRowSize;
  }
  return CutToDataSize(segment);
}

ExState SegEditorCall::CutToDataSize(STSegment* segment) {
  const TraceRowLayout layout(segment->GetLength(), segment->GetWidth(),
                              segment->GetCoding().length());
  if (layout.dataSize == 0) return 0;
  STByteStream& stream = segment->GetByteStream();
  if (stream.length() > layout.dataSize) stream.truncate(layout.dataSize);
  // A short stream grows to the full size; the bytes it gains read as zero.
  const unsigned char zero = 0;
  if (stream.length() < layout.dataSize &&
      !WriteStreamSpan(stream, layout.dataSize - 1, 1, &zero))
    return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  return 0;
}

ExState SegEditorCall::QueryPatternData(DataItem& answer) {
  ExState state = OpenEditor();
  if (state >= 2) return state;
  const SegRectangle rectangle = Corners(0);
  const bool hex = Number(4, kPatternBinFormat) == kPatternHexFormat;
  std::unique_ptr<PreparedRectangle> prepared;
  state = PrepareRectangle(editor->GetSegment(), rectangle, false, prepared);
  if (state >= 2) return state;
  const std::uint64_t size = prepared->PackedSize();
  const std::uint64_t text = hex ? 2 * size + kHexQuoteBytes : size + kBlockHeaderBytes;
  if (text > kSegEditMaxAnswerText)
    return RefuseWithSizes(conditions, "VECTOR_EDITOR_ANSWER_TOO_LARGE", text,
                           kSegEditMaxAnswerText);
  std::unique_ptr<unsigned char[]> block;
  std::uint64_t blockSize = size;
  // An unrolled segment holds no data: it is built from the sequence on each read.
  if (editor->GetFolder() == "Unrolled")
    state = ReadUnrolledRectangle(rectangle, block);
  else
    state = ReadRectangle(editor->GetSegment(), rectangle, false, block, blockSize);
  if (state >= 2) return state;
  Dstring bytes;
  bytes.setbin(reinterpret_cast<const char*>(block.get()), static_cast<unsigned long>(blockSize));
  answer.SetValue(bytes);
  answer.SetTag(Dstring(hex ? "X" : "D"));
  return 0;
}

ExState SegEditorCall::WritePatternData() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  const Dstring block = Text(4);
  return WriteRectangle(editor->GetSegment(), Corners(0),
                        reinterpret_cast<const unsigned char*>(block.c_str()), block.length());
}

ExState SegEditorCall::SetCoding() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  const Dstring coding = Text(0);
  STSegment* segment = editor->GetSegment();
  if (!segment->GetCoding().empty() && segment->GetCoding().length() != coding.length())
    return Refuse("VECTOR_EDITOR_DIFFERENT_CODING_LENGTH");
  for (const char* creatable : SegCodingCreatable) {
    if (!(coding == creatable)) continue;
    segment->SetCoding(STCString(coding));
    return 0;
  }
  return Refuse("VECTOR_EDITOR_CODING_NOT_ALLOWED");
}
