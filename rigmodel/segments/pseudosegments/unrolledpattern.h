// unrolledpattern.h - the pattern of an unrolled segment built from the sequence's pieces
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;

// Trace rows of equal length: for each of `traces` traces bitsPerRow bits, packed from the
// most significant bit, each row RowBytes() bytes.
struct TraceBlocks {
  std::uint64_t RowBytes() const { return (bitsPerRow + 7) / 8; }
  std::uint64_t traces = 0;
  std::uint64_t bitsPerRow = 0;
  std::unique_ptr<unsigned char[]> rows;
};

// Zeroed rows of the shape; the size is checked against the answer limit of PATTern:DATA?
// before anything is allocated (VECTOR_EDITOR_ANSWER_TOO_LARGE, 2).
ExState AllocateTraceBlocks(std::uint64_t traces, std::uint64_t bitsPerRow, TraceBlocks& out,
                            ConditionList& conditions);
// Rows of vectors states of the coding, every byte the fill of the state word: PAUSE0 and
// EXPECTED0 0x00, PAUSE1 and EXPECTED1 0xFF, PAUSE 0xAA in receive mode ECO and 0x55
// otherwise, DONTCARE 0xAA, any other word 0x00; the bits past the last state are cleared.
ExState FillStateRun(const Dstring& word, std::uint64_t traces, std::uint64_t vectors,
                     unsigned bitsPerState, const Dstring& receiveMode, TraceBlocks& out,
                     ConditionList& conditions);
// The parts' rows joined per trace, each directly after the one before, in one pass.
ExState JoinTraceBlocks(const std::vector<TraceBlocks>& parts, TraceBlocks& out,
                        ConditionList& conditions);
// The body's rows count times over.
ExState RepeatTraceBlocks(const TraceBlocks& body, std::uint64_t count, TraceBlocks& out,
                          ConditionList& conditions);
