// framesearch.cpp - a captured frame's place in the generated loop, found from its first eight
// payload bytes, with the PRBS generator brought back to that frame's payload
#include <algorithm>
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
      const int length = int(app_.dataLength);
      std::vector<std::int32_t> payload(std::size_t(std::max(length, kSearchBytes)), 0);
      const bool asGenerated = app_.prbsAsGenerated != 0;
      app_.PrbsFill(payload.data(), length, order, asGenerated, true);
      for (int j = 0; j < frames; ++j) {
        if (Matches(payload.data(), bytes)) {
          found = true;
          position = j;
          app_.prbs.shift = app_.prbs.startCopy;
          break;
        }
        app_.prbs.startCopy = app_.prbs.shift;
        app_.PrbsFill(payload.data(), length, order, asGenerated, false);
      }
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
