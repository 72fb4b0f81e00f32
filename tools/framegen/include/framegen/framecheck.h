// framecheck.h - the captured frames checked against the frames the generator sent: the search
// of a frame's place in the generated loop, the XAUI and the 10GBASE-R frame checks, and their
// counters
#pragma once
#include <cstdint>
#include <vector>

#include "coding/ccoding.h"
#include "framegen/capturedecode.h"
#include "framegen/framegenapp.h"
#include "winlite/types.h"

struct XauiCounters {
  double frames = 0;
  double crcErrors = 0;
  double frameBits = 0;
  double idleBits = 0;
  double laneErrors[4] = {};
};

struct TenGCounters {
  double frames = 0;
  double crcErrors = 0;
  double idleBits = 0;
  double frameBits = 0;
  double bitErrors = 0;
  double blockErrors = 0;
};

class CFrameChecker {
public:
  CFrameChecker(CFramegenApp& app, winlite::HWND owner) : app_(app), owner_(owner) {}

  void SetOwner(winlite::HWND owner) { owner_ = owner; }
  // A new measurement: no frame found yet, the loop's PRBS registers computed anew.
  void NewRun();
  // Matches a frame's first eight received payload bytes to its place in the generated loop
  // (search anew when search is set, else the next place); sets the position, the counted flag
  // and firstForBuild. false when no search of this run has found the frame.
  bool SearchExpected(const std::int32_t bytes[8], bool search, bool& firstForBuild);

  // Walks the aligned lanes of columns columns; false when it ended without the fields to be
  // refreshed (a frame not found).
  bool CheckFramesXaui(const XauiLaneChars& lanes, int columns);
  // Walks the first count blocks; false as for XAUI.
  bool CheckFrames10G(std::vector<BlockRecord>& blocks, int count);

  XauiCounters xaui;
  TenGCounters tenG;
  int characterCount = 0;  // 4 x the XAUI columns
  int position = 0;        // the current frame's place in the generated loop
  bool counted = false;    // the current frame's results count
  bool found = false;      // a search of this run has found its frame
  bool stop = false;       // a failure ended the measurement series
  CCoding coding;          // the descrambler runs on from capture to capture

  // A character of the aligned lanes.
  struct CharPos {
    int column = 0;
    int lane = 0;
  };
  // The idle characters of the column from the position's lane on; the position moves to the
  // next column's lane 0.
  void CheckIdleColumn(const XauiLaneChars& lanes, CharPos& pos);

private:
  struct BlockPos {
    int block = 0;
    int byte = 0;
  };

  struct LoopKey {
    int order = 0;
    bool asGenerated = false;
    int length = 0;
    int frames = 0;
    bool operator==(const LoopKey&) const = default;
  };

  // One pass through the loop's payloads keeps the PRBS register at each place's start.
  void FillLoopRegisters(int order, int frames);
  void SearchPrbs(const std::int32_t bytes[8], int order, int frames);
  void Log(const char* format, ...) const;
  void Fail(const char* text);

  // XAUI.
  const LaneChar& At(const XauiLaneChars& lanes, const CharPos& pos) const;
  int NextByte(const XauiLaneChars& lanes, CharPos& pos) const;
  bool ProcessFrameXaui(const XauiLaneChars& lanes, CharPos& pos, bool search);
  std::uint32_t CheckFrameHeaderXaui(const XauiLaneChars& lanes, CharPos pos, const FrameWords& frame, int n);
  void CompareFrameXaui(const XauiLaneChars& lanes, CharPos& pos, const FrameWords& frame, int m);

  // 10GBASE-R.
  void CheckControlBlock(std::vector<BlockRecord>& blocks, int k);
  int NextBlockByte(const std::vector<BlockRecord>& blocks, BlockPos& pos) const;
  bool ProcessFrame10G(std::vector<BlockRecord>& blocks, BlockPos& pos, bool search);
  std::uint32_t CheckFrameHeader10G(const std::vector<BlockRecord>& blocks, BlockPos pos);
  void CompareFrame10G(std::vector<BlockRecord>& blocks, BlockPos& pos, const FrameWords& frame, int m);
  int CompareBlock(std::vector<BlockRecord>& blocks, int j, std::uint64_t plain);
  std::uint64_t Scramble(std::uint64_t state, std::uint64_t plain);

  CFramegenApp& app_;
  winlite::HWND owner_;
  int blockCount_ = 0;
  LoopKey loopKey_;
  std::vector<std::uint32_t> loopRegisters_;
};
