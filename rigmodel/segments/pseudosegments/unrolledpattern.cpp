// unrolledpattern.cpp - state runs, joined and repeated trace rows of unrolled segments
#include "segments/pseudosegments/unrolledpattern.h"

#include <cstring>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dstring.h"
#include "segments/editor/patternlayout.h"
#include "segments/editor/segeditorcall.h"

namespace {

ExState RefuseTooLarge(ConditionList& conditions, std::uint64_t size) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("VECTOR_EDITOR_ANSWER_TOO_LARGE");
  loader.ConditionArgument(static_cast<unsigned long>(size));
  loader.ConditionArgument(static_cast<unsigned long>(kSegEditMaxAnswerText));
  loader.ConditionDone();
  return 2;
}

unsigned char StateFill(const Dstring& word, const Dstring& receiveMode) {
  if (word == "PAUSE1" || word == "EXPECTED1") return 0xFF;
  if (word == "PAUSE") return receiveMode == "ECO" ? 0xAA : 0x55;
  if (word == "DONTCARE") return 0xAA;
  return 0x00;
}

// Copies bits bits of a packed row to bit offset of a zeroed row.
void PlaceBits(unsigned char* row, std::uint64_t offset, const unsigned char* bits,
               std::uint64_t count) {
  if (count == 0) return;
  MergeRowBits(row + offset / 8, static_cast<unsigned>(offset % 8), count, bits);
}

}  // namespace

ExState AllocateTraceBlocks(std::uint64_t traces, std::uint64_t bitsPerRow, TraceBlocks& out,
                            ConditionList& conditions) {
  const std::uint64_t rowBytes = bitsPerRow / 8 + 1;
  if (bitsPerRow > kSegEditMaxAnswerText * 8 || (traces != 0 && rowBytes > kSegEditMaxAnswerText / traces))
    return RefuseTooLarge(conditions, traces != 0 && rowBytes <= UINT64_MAX / traces ? traces * rowBytes : UINT64_MAX);
  out.traces = traces;
  out.bitsPerRow = bitsPerRow;
  out.rows = AllocateZeroed(traces * out.RowBytes() + 1);
  if (out.rows) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  loader.ConditionDone();
  return 2;
}

ExState FillStateRun(const Dstring& word, std::uint64_t traces, std::uint64_t vectors,
                     unsigned bitsPerState, const Dstring& receiveMode, TraceBlocks& out,
                     ConditionList& conditions) {
  if (vectors > UINT64_MAX / 8 / (bitsPerState + 1)) return RefuseTooLarge(conditions, UINT64_MAX);
  const ExState state = AllocateTraceBlocks(traces, vectors * bitsPerState, out, conditions);
  if (state >= 2) return state;
  const std::uint64_t rowBytes = out.RowBytes();
  const unsigned endBits = static_cast<unsigned>(out.bitsPerRow % 8);
  for (std::uint64_t t = 0; t < traces; ++t) {
    unsigned char* row = out.rows.get() + t * rowBytes;
    std::memset(row, StateFill(word, receiveMode), rowBytes);
    if (endBits != 0) row[rowBytes - 1] = static_cast<unsigned char>(row[rowBytes - 1] & (0xFF00u >> endBits));
  }
  return 0;
}

ExState JoinTraceBlocks(const std::vector<TraceBlocks>& parts, TraceBlocks& out,
                        ConditionList& conditions) {
  std::uint64_t bits = 0;
  std::uint64_t traces = 0;
  for (const TraceBlocks& part : parts) {
    if (part.bitsPerRow > UINT64_MAX - bits) return RefuseTooLarge(conditions, UINT64_MAX);
    bits += part.bitsPerRow;
    traces = part.traces;
  }
  const ExState state = AllocateTraceBlocks(traces, bits, out, conditions);
  if (state >= 2) return state;
  for (std::uint64_t t = 0; t < traces; ++t) {
    unsigned char* row = out.rows.get() + t * out.RowBytes();
    std::uint64_t offset = 0;
    for (const TraceBlocks& part : parts) {
      PlaceBits(row, offset, part.rows.get() + t * part.RowBytes(), part.bitsPerRow);
      offset += part.bitsPerRow;
    }
  }
  return 0;
}

ExState RepeatTraceBlocks(const TraceBlocks& body, std::uint64_t count, TraceBlocks& out,
                          ConditionList& conditions) {
  if (body.bitsPerRow != 0 && count > UINT64_MAX / body.bitsPerRow)
    return RefuseTooLarge(conditions, UINT64_MAX);
  const ExState state = AllocateTraceBlocks(body.traces, body.bitsPerRow * count, out, conditions);
  if (state >= 2) return state;
  for (std::uint64_t t = 0; t < body.traces; ++t) {
    unsigned char* row = out.rows.get() + t * out.RowBytes();
    const unsigned char* pass = body.rows.get() + t * body.RowBytes();
    for (std::uint64_t i = 0; i < count; ++i) PlaceBits(row, i * body.bitsPerRow, pass, body.bitsPerRow);
  }
  return 0;
}
