// rectangleedits.cpp - copy and paste through the host's clipboard, fill, invert and mirror
#include <mutex>
#include <utility>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "rigmodel/kesssegeditadmin.h"
#include "segments/editor/clipboard.h"
#include "segments/editor/segeditorcall.h"
#include "segments/editor/segsubedit.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr std::uint64_t kPasteReversed = 1;
constexpr std::uint64_t kMirrorTraces = 1;

void FillPackedRow(unsigned char* row, std::uint64_t vectors, unsigned bits,
                   std::uint64_t value) {
  const unsigned state = static_cast<unsigned>(value & ((1u << bits) - 1u));
  for (std::uint64_t i = 0; i < vectors; ++i) SetPackedState(row, i, bits, state);
}

void InvertPackedRow(unsigned char* row, std::uint64_t vectors, unsigned bits, std::uint64_t) {
  for (std::uint64_t i = 0; i < vectors; ++i)
    SetPackedState(row, i, bits, GetPackedState(row, i, bits) ^ 1u);
}

void MirrorPackedRow(unsigned char* row, std::uint64_t vectors, unsigned bits, std::uint64_t) {
  for (std::uint64_t low = 0, high = vectors - 1; low < high; ++low, --high) {
    const unsigned first = GetPackedState(row, low, bits);
    SetPackedState(row, low, bits, GetPackedState(row, high, bits));
    SetPackedState(row, high, bits, first);
  }
}

// Packed rows of one trace at a time, read from and written to a segment's stream.
class SegEditRowAccess {
public:
  SegEditRowAccess(STByteStream& stream, const RectangleSpan& span)
      : stream_(stream), span_(span), row_(AllocateZeroed(span.spanBytes)) {}
  bool Usable() const { return row_ != nullptr; }
  void Read(std::uint64_t trace, unsigned char* packed) {
    ReadStreamSpan(stream_, span_.Offset(trace), span_.spanBytes, row_.get());
    ExtractRowBits(row_.get(), span_.shift, span_.bitCount, packed);
  }
  bool Write(std::uint64_t trace, const unsigned char* packed) {
    ReadStreamSpan(stream_, span_.Offset(trace), span_.spanBytes, row_.get());
    MergeRowBits(row_.get(), span_.shift, span_.bitCount, packed);
    return WriteStreamSpan(stream_, span_.Offset(trace), span_.spanBytes, row_.get());
  }

private:
  STByteStream& stream_;
  const RectangleSpan& span_;
  std::unique_ptr<unsigned char[]> row_;
};

}  // namespace

ExState SegEditorCall::EditRows(const SegRectangle& rectangle,
                                void (*edit)(unsigned char*, std::uint64_t, unsigned,
                                             std::uint64_t),
                                std::uint64_t value) {
  STSegment* segment = editor->GetSegment();
  std::unique_ptr<PreparedRectangle> prepared;
  const ExState state = PrepareRectangle(segment, rectangle, false, prepared);
  if (state >= 2) return state;
  SegEditRowAccess rows(segment->GetByteStream(), prepared->span);
  std::unique_ptr<unsigned char[]> packed = AllocateZeroed(prepared->span.packedRowSize);
  if (!rows.Usable() || !packed) return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  for (std::uint64_t t = rectangle.firstTrace; t <= rectangle.lastTrace; ++t) {
    rows.Read(t, packed.get());
    edit(packed.get(), rectangle.Vectors(), prepared->bits, value);
    if (!rows.Write(t, packed.get())) return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  }
  return CutToDataSize(segment);
}

ExState SegEditorCall::CopyRectangle() {
  ExState state = OpenEditor();
  if (state >= 2) return state;
  const SegRectangle rectangle = Corners(0);
  std::lock_guard<std::mutex> hold(ClipboardLock());
  std::unique_ptr<unsigned char[]> block;
  std::uint64_t size = 0;
  state = ReadRectangle(editor->GetSegment(), rectangle, false, block, size);
  if (state >= 2) return state;
  std::vector<unsigned char> data(block.get(), block.get() + size);
  admin.Clipboard().Take(std::move(data), static_cast<std::uint32_t>(rectangle.Traces()),
                         static_cast<std::uint32_t>(rectangle.Vectors()),
                         editor->GetSegment()->GetCoding().ToDstring());
  return 0;
}

ExState SegEditorCall::PasteClipboard() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  STSegment* segment = editor->GetSegment();
  std::lock_guard<std::mutex> hold(ClipboardLock());
  const CClipboard& clipboard = admin.Clipboard();
  if (!clipboard.Full() || !(clipboard.Coding() == segment->GetCoding().ToDstring()))
    return Refuse("VECTOR_EDITOR_PASTE_NOT_POSSIBLE");
  const std::uint64_t trace = Number(0);
  const std::uint64_t vector = Number(1);
  // The anchor itself must lie in the segment; the block is then clipped at its edges.
  std::unique_ptr<PreparedRectangle> anchor;
  state = PrepareRectangle(segment, SegRectangle(trace, vector, trace, vector), false, anchor);
  if (state >= 2) return state;
  const std::uint64_t width = segment->GetWidth();
  const std::uint64_t length = segment->GetLength();
  const std::uint64_t clipWidth = clipboard.Width();
  const std::uint64_t keptVectors = std::min<std::uint64_t>(clipboard.Length(), length - vector);
  std::uint64_t firstTrace = trace;
  std::uint64_t firstKept = 0;
  std::uint64_t keptTraces = std::min(clipWidth, width - trace);
  if (Number(2) == kPasteReversed) {
    // The anchor is the block's highest trace; the block extends towards trace 0.
    keptTraces = std::min(clipWidth, trace + 1);
    firstKept = clipWidth - keptTraces;
    firstTrace = trace + 1 - keptTraces;
  }
  const SegRectangle target(firstTrace, vector, firstTrace + keptTraces - 1,
                            vector + keptVectors - 1);
  if (keptTraces == clipWidth && keptVectors == clipboard.Length())
    return WriteRectangle(segment, target, clipboard.Data().data(), clipboard.Size());
  std::unique_ptr<unsigned char[]> block;
  std::uint64_t size = 0;
  state = ReadRectangle(nullptr, SegRectangle(firstKept, 0, firstKept + keptTraces - 1,
                                              keptVectors - 1),
                        true, block, size);
  if (state >= 2) return state;
  return WriteRectangle(segment, target, block.get(), size);
}

ExState SegEditorCall::FillRectangle() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  return EditRows(Corners(0), FillPackedRow, Number(4));
}

ExState SegEditorCall::InvertRectangle() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  if (editor->GetSegment()->GetCoding().length() > 2)
    return Refuse("VECTOR_EDITOR_MULTI_BIT_STATE");
  return EditRows(Corners(0), InvertPackedRow, 0);
}

ExState SegEditorCall::MirrorRectangle() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  const SegRectangle rectangle = Corners(0);
  if (Number(4) != kMirrorTraces) return EditRows(rectangle, MirrorPackedRow, 0);
  STSegment* segment = editor->GetSegment();
  std::unique_ptr<PreparedRectangle> prepared;
  state = PrepareRectangle(segment, rectangle, false, prepared);
  if (state >= 2) return state;
  const std::uint64_t rowBytes = prepared->span.packedRowSize;
  SegEditRowAccess rows(segment->GetByteStream(), prepared->span);
  std::unique_ptr<unsigned char[]> low = AllocateZeroed(rowBytes);
  std::unique_ptr<unsigned char[]> high = AllocateZeroed(rowBytes);
  if (!rows.Usable() || !low || !high) return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  for (std::uint64_t a = rectangle.firstTrace, b = rectangle.lastTrace; a < b; ++a, --b) {
    rows.Read(a, low.get());
    rows.Read(b, high.get());
    if (!rows.Write(a, high.get()) || !rows.Write(b, low.get()))
      return Refuse("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  }
  return CutToDataSize(segment);
}

ExState SegEditorCall::AnswerClipboard(int subCode, DataItem& answer) {
  std::lock_guard<std::mutex> hold(ClipboardLock());
  const CClipboard& clipboard = admin.Clipboard();
  switch (subCode) {
    case 13: answer.SetValue(clipboard.Full() ? 0ul : 1ul); break;
    // A copy of its own: the clipboard's text stays with the clipboard's lock.
    case 14: answer.SetValue(Dstring(clipboard.Coding().c_str())); break;
    case 15: answer.SetValue(static_cast<unsigned long>(clipboard.Length())); break;
    default: answer.SetValue(static_cast<unsigned long>(clipboard.Width())); break;
  }
  return 0;
}
