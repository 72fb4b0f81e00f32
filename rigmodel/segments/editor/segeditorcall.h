// segeditorcall.h - one segment editor command: its parcels, its editor and its operations
#pragma once

#include <cstdint>
#include <memory>

#include "basetypes/exstate.h"
#include "segments/editor/patternlayout.h"

class ConditionList;
class DataItem;
class DataParcel;
class Dstring;
class KessSegEditAdmin;
class STSegment;
class SegSubEdit;
class LispList;
struct TraceBlocks;
struct PseudoSegmentPath;

// Longest answer text the firmware server sends; a longer one would cost the client its
// connection, so the editor refuses to build it.
inline constexpr std::uint64_t kSegEditMaxAnswerText = std::uint64_t{64} << 20;
// Limits of the reshaping operations.
inline constexpr std::uint64_t kSegEditMaxWidth = 256;
inline constexpr std::uint64_t kSegEditMaxLength = std::uint64_t{1} << 26;

// A rectangle of a segment (or of the clipboard) checked against its shape.
struct PreparedRectangle {
  PreparedRectangle(const SegRectangle& rectangle, unsigned bits, std::uint64_t rowSize)
      : rectangle(rectangle), bits(bits), span(rectangle, bits, rowSize) {}
  std::uint64_t PackedSize() const { return rectangle.Traces() * span.packedRowSize; }
  SegRectangle rectangle;
  unsigned bits;
  RectangleSpan span;
};

// A part of a pattern being reshaped: where it lies (from, count) in the chosen dimension,
// where it goes (to), and its states, packed, while the data is rebuilt.
struct ReshapeMove {
  std::unique_ptr<unsigned char[]> block;
  std::uint64_t size = 0;
  std::uint64_t from = 0;
  std::uint64_t to = 0;
  std::uint64_t count = 0;
};

// The work of one command: the node parcel (item 0 the handle, item 1 the editor number), the
// argument parcel and the caller's conditions. The checks and commands of every part of the
// editor are its operations; each appends its conditions and returns the command's state.
struct SegEditorCall {
  SegEditorCall(KessSegEditAdmin& admin, DataParcel& input, DataParcel& side,
                ConditionList& conditions);

  // Arguments.
  const Dstring& Handle() const;
  bool HasArgument(unsigned long index) const;
  std::uint64_t Number(unsigned long index, std::uint64_t otherwise = 0) const;
  Dstring Text(unsigned long index) const;
  SegRectangle Corners(unsigned long first = 0) const;

  // Appends the token without arguments; 2.
  ExState Refuse(const char* token);
  // Editor number and owner checks; sets editor.
  ExState OpenEditor();
  // Editor number check only.
  ExState FindNumberedEditor();
  // Pseudo segments refuse changes of pattern, coding, type and parameters.
  ExState RequireChangeable();

  // Set commands (sub codes 1 to 18) and queries (1 to 17).
  ExState Perform(int subCode);
  ExState Answer(int subCode, DataItem& answer);

  // Paths and editor life.
  ExState CreateSegment(DataItem& answer);
  ExState OpenSegment(DataItem& answer);
  ExState OpenAnalyzerSegment(const Dstring& path, const PseudoSegmentPath& classified,
                              DataItem& answer);
  ExState OpenUnrolledSegment(const Dstring& path, const PseudoSegmentPath& classified,
                              DataItem& answer);
  // The rectangle of the editor's unrolled segment in packed form, built from the sequence.
  ExState ReadUnrolledRectangle(const SegRectangle& rectangle,
                                std::unique_ptr<unsigned char[]>& block);
  ExState CloseEditor();
  ExState SaveSegment();
  ExState DeleteSegment();
  ExState QueryExists(DataItem& answer);
  ExState QueryResolvedPath(DataItem& answer);
  // Takes the editor of (name, folder) for the command's handle, or a new one.
  ExState TakeEditor(STSegment* segment, const Dstring& name, const Dstring& folder,
                     const Dstring& clientPath, const Dstring& sentPath, unsigned& number);

  // Pattern data.
  ExState PrepareRectangle(STSegment* segment, const SegRectangle& rectangle,
                           bool fromClipboard, std::unique_ptr<PreparedRectangle>& prepared);
  // The rectangle in packed form into block (PackedSize bytes).
  ExState ReadRectangle(STSegment* segment, const SegRectangle& rectangle, bool fromClipboard,
                        std::unique_ptr<unsigned char[]>& block, std::uint64_t& size);
  // Writes a packed block into the rectangle; a shorter block is refused.
  ExState WriteRectangle(STSegment* segment, const SegRectangle& rectangle,
                         const unsigned char* block, std::uint64_t blockSize);
  // Each trace row of the editor's rectangle as a packed row, changed in place by edit
  // (packed row, vector count, bits per state); only the rectangle's states change.
  ExState EditRows(const SegRectangle& rectangle,
                   void (*edit)(unsigned char*, std::uint64_t, unsigned, std::uint64_t),
                   std::uint64_t value);
  ExState CutToDataSize(STSegment* segment);
  ExState QueryPatternData(DataItem& answer);
  // The pattern of the traces firstTrace to lastTrace that the pieces of the unrolled
  // sequence make (state runs, pieces of segments, loops, joined sequences) in the coding.
  ExState BuildUnrolledPattern(const LispList& items, std::uint64_t firstTrace,
                               std::uint64_t lastTrace, const Dstring& coding,
                               const Dstring& receiveMode, TraceBlocks& out);
  // The vectors first to first + count - 1 of the traces of a stored segment, in the coding.
  ExState ReadSegmentPiece(const Dstring& name, std::uint64_t firstTrace,
                           std::uint64_t lastTrace, std::uint64_t first, std::uint64_t count,
                           const Dstring& coding, TraceBlocks& out);
  ExState WritePatternData();
  ExState SetCoding();

  // Clipboard and rectangle edits.
  ExState CopyRectangle();
  ExState PasteClipboard();
  ExState FillRectangle();
  ExState InvertRectangle();
  ExState MirrorRectangle();
  ExState AnswerClipboard(int subCode, DataItem& answer);

  // Reshaping.
  ExState ReplaceData(std::uint64_t dataSize, std::uint64_t width, std::uint64_t length,
                      const unsigned char* block);
  // Reads the parts, rebuilds the data as zero rows of the new shape and writes each part at
  // its new place.
  ExState MoveParts(ReshapeMove (&moves)[2], bool traces, std::uint64_t width,
                    std::uint64_t length, std::uint64_t newWidth, std::uint64_t newLength);
  ExState InsertVectorsOrTraces();
  ExState DeleteVectorsOrTraces();
  ExState ConvertCoding();
  ExState SerializeTraces();
  ExState DeserializeTrace();

  // Searches (sub codes 21 to 23 and 18 to 20): a position, or -1, -1.
  ExState FindPattern(int subCode, std::int64_t& group, std::int64_t& vector);
  ExState FindError(int subCode, std::int64_t& trace, std::int64_t& vector);
  // A signed argument.
  std::int64_t Signed(unsigned long index) const;

  // Type and parameters.
  ExState SetType();
  ExState QueryType(DataItem& answer);
  ExState SetParameter();
  ExState QueryParameter(DataItem& answer);
  ExState RemoveParameter();
  ExState QueryParameterCount(DataItem& answer);
  ExState QueryParameterList(DataItem& answer);

  KessSegEditAdmin& admin;
  DataParcel& input;
  DataParcel& side;
  ConditionList& conditions;
  SegSubEdit* editor = nullptr;
  unsigned long number = 0;
};

// Zero-filled bytes, or null when there is no memory.
std::unique_ptr<unsigned char[]> AllocateZeroed(std::uint64_t size);
// True when the path begins with a pseudo-segment folder and its separator.
bool IsPseudoSegmentPath(const Dstring& path);
