// framesearch.cpp - a captured frame's place in the generated loop, found from its first eight
// payload bytes, with the PRBS generator brought back to that frame's payload
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "framegen/framecheck.h"
#include "winlite/msgbox.h"

namespace {

constexpr int kSearchBytes = 8;
// Seven of the eight first payload bytes must agree.
constexpr int kMatchingBytes = 7;

bool Matches(const std::int32_t* expected, const std::int32_t* received) {
  int same = 0;
  for (int i = 0; i < kSearchBytes; ++i) same += expected[i] == received[i];
  return same >= kMatchingBytes;
}

const char* ConstantName(int kind) {
  switch (kind) {
    case kAllZeros: return "All 0";
    case kAllOnes: return "All 1";
    case kAlternating: return "Alternating 01";
    case kPayloadFile: return "Binary File";
    default: return nullptr;
  }
}

}  // namespace

void CFrameChecker::Log(const char* format, ...) const {
  if (!app_.postProcessingLog) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(app_.postProcessingLog, format, args);
  va_end(args);
}

void CFrameChecker::Fail(const char* text) {
  winlite::MessageBox(owner_, text, CFramegenApp::kTitle, winlite::MB_OK | winlite::MB_ICONWARNING);
  stop = true;
}

void CFrameChecker::NewRun() {
  found = false;
  loopRegisters_.clear();
}

void CFrameChecker::FillLoopRegisters(int order, int frames) {
  const int length = int(app_.dataLength);
  const bool asGenerated = app_.prbsAsGenerated != 0;
  const LoopKey key{order, asGenerated, length, frames};
  if (!loopRegisters_.empty() && key == loopKey_) return;
  loopKey_ = key;
  loopRegisters_.clear();
  app_.PrbsFill(nullptr, 0, order, asGenerated, true);
  // The register at the start of every place's payload, and at the two places after the loop.
  for (int j = 0; j < frames + 2; ++j) {
    loopRegisters_.push_back(app_.prbs.shift);
    for (int i = 0; i < length; ++i) app_.PrbsNextByte();
  }
}

void CFrameChecker::SearchPrbs(const std::int32_t bytes[8], int order, int frames) {
  FillLoopRegisters(order, frames);
  const bool asGenerated = app_.prbsAsGenerated != 0;
  app_.PrbsFill(nullptr, 0, order, asGenerated, true);
  app_.prbs.leadBits = 0;
  std::int32_t head[kSearchBytes];
  for (int j = 0; j < frames; ++j) {
    app_.prbs.shift = loopRegisters_[std::size_t(j)];
    app_.PrbsFill(head, kSearchBytes, order, asGenerated, false);
    if (!Matches(head, bytes)) continue;
    found = true;
    position = j;
    app_.prbs.shift = app_.prbs.startCopy = loopRegisters_[std::size_t(j)];
    return;
  }
  // Where a search through every place's payload leaves the generator.
  app_.prbs.startCopy = loopRegisters_[std::size_t(frames)];
  app_.prbs.shift = loopRegisters_[std::size_t(frames) + 1];
}

bool CFrameChecker::SearchExpected(const std::int32_t bytes[8], bool search, bool& firstForBuild) {
  if (search) CCoding::Init_CRC32_Table();
  firstForBuild = false;
  const int order = app_.payloadOrder;
  if (order == 0) {
    if (const char* name = ConstantName(app_.payloadKind)) Log("Selected Pattern: '%s'\n", name);
    std::int32_t expected[kSearchBytes] = {};
    app_.FillPayload(expected, search, kSearchBytes);
    if (Matches(expected, bytes)) {
      found = true;
      position = 1;
    }
  } else {
    if (order == 7 || order == 15) app_.prbsAsGenerated = 1;
    else if (order != 9) app_.prbsAsGenerated = 0;
    if (order != 9) Log("Selected Pattern: 'PRBS %d'\n", order);
    const int frames = app_.frameCount;
    if (search) {
      Log("Searching PRBS pattern...");
      SearchPrbs(bytes, order, frames);
    } else if (++position >= frames) {
      // The segment starts again: the PRBS and the payload file restart.
      position = 0;
      firstForBuild = true;
    }
  }
  Log(found ? "found.\n" : "not found.\n");
  const int excluded = app_.output10G ? 0 : app_.frameCount - 1;
  counted = position != excluded;
  return found;
}
