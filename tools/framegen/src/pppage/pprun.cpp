// pprun.cpp - one post-processing measurement: the analyzer captures afresh, its capture is read
// back, decoded and checked on the XAUI and the 10GBASE-R port, and the rates follow
#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "framegen/apierror.h"
#include "framegen/capturedecode.h"
#include "framegen/framegenapp.h"
#include "framegen/pppage.h"
#include "framegen/segmenttransfer.h"
#include "rigapi/qx38655.h"
#include "winlite/cursor.h"
#include "winlite/msgbox.h"

namespace {

constexpr int kAnswerSize = 260;

bool StartsWith(const char* text, const char* prefix) { return std::string_view(text).starts_with(prefix); }

// Unlocks the system and restores the pointer when the measurement leaves after its lock.
class LockedMeasurement {
public:
  LockedMeasurement(std::int32_t session, winlite::HWND page) : session_(session), page_(page) {
    ReportApiError(session_, qx38655_lock(session_), "qx38655_lock", page_);
    winlite::SetWindowCursor(page_, winlite::IDC_WAIT);
  }
  ~LockedMeasurement() {
    ReportApiError(session_, qx38655_unlock(session_), "qx38655_unlock", page_);
    winlite::SetWindowCursor(page_, winlite::IDC_ARROW);
  }
  LockedMeasurement(const LockedMeasurement&) = delete;
  LockedMeasurement& operator=(const LockedMeasurement&) = delete;

private:
  std::int32_t session_;
  winlite::HWND page_;
};

}  // namespace

bool CFramegenPPTPage::RunPostProcessing(bool first) {
  if (std::FILE* log = app_.postProcessingLog) {
    const std::time_t now = std::time(nullptr);
    char date[16];
    char time[16];
    std::strftime(date, sizeof date, "%m/%d/%y", std::localtime(&now));
    std::strftime(time, sizeof time, "%H:%M:%S", std::localtime(&now));
    std::fprintf(log, "Date:\t%s Time:\t%s\n", date, time);
  }
  checker.NewRun();
  if (!CheckInstrument(first) || !CaptureAfresh() || app_.ports.empty()) return false;
  bool shown = true;
  {
    LockedMeasurement lock(app_.session, m_hWnd);
    std::vector<PortEntry>* ports = OpenCaptureSegments(app_, m_hWnd);
    if (!ports) {
      Show("No 10Gb Ethernet segments found.", pppage::kCaption, winlite::MB_ICONERROR);
      checker.stop = true;
      return false;
    }
    const PortEntry* tenG = app_.tenGAvailable && app_.tenGPort >= 0 ? &(*ports)[std::size_t(app_.tenGPort)] : nullptr;
    const PortEntry* xaui = app_.xauiAvailable && app_.xauiPort >= 0 ? &(*ports)[std::size_t(app_.xauiPort)] : nullptr;
    const bool tenGCaptured = tenG && tenG->length > 0;
    const bool xauiCaptured = xaui && xaui->length > 0;
    if (tenGCaptured) {
      shown = CheckTenG(*tenG);
      ReportApiError(app_.session, qx38655_segmentClose(app_.session, tenG->segment), "qx38655_segmentClose", m_hWnd);
    }
    if (xauiCaptured) {
      const bool goOn = CheckXaui(*xaui);
      ReportApiError(app_.session, qx38655_segmentClose(app_.session, xaui->segment), "qx38655_segmentClose", m_hWnd);
      if (!goOn) return false;
    }
    if (!tenGCaptured && !xauiCaptured) {
      Show("No Ethernet segments found.", CFramegenApp::kTitle, winlite::MB_ICONERROR);
      if (app_.postProcessingLog) std::fputs("\nNo Ethernet segmants found.\n", app_.postProcessingLog);
      checker.stop = true;
      return false;
    }
  }
  if (shown) {
    ComputeRates();
    ++count;
    Refresh();
  }
  const TenGCounters& t = checker.tenG;
  const XauiCounters& x = checker.xaui;
  return t.bitErrors == 0 && t.blockErrors == 0 && x.laneErrors[0] == 0 && x.laneErrors[1] == 0 &&
         x.laneErrors[2] == 0 && x.laneErrors[3] == 0;
}

bool CFramegenPPTPage::CheckInstrument(bool first) {
  const std::int32_t session = app_.session;
  char answer[kAnswerSize] = "";
  ReportApiError(session, qx38655_analyzerMode_Q(session, kAnswerSize, answer), "qx38655_analyzerMode_Q", m_hWnd);
  if (StartsWith(answer, "ECO")) {
    Show("Check measurement mode. Required mode is Capture.", CFramegenApp::kTitle, winlite::MB_ICONWARNING);
    checker.stop = true;
    return false;
  }
  answer[0] = '\0';
  ReportApiError(session, qx38655_sequence_Q(session, kAnswerSize, answer), "qx38655_sequence_Q", m_hWnd);
  if (first && std::string_view(answer).find(",INF,") != std::string_view::npos &&
      Ask("Infinite loop found. Do you want to continue anyway ?") == winlite::IDCANCEL) {
    checker.stop = true;
    return false;
  }
  answer[0] = '\0';
  ReportApiError(session, qx38655_PllState_Q(session, kAnswerSize, answer), "qx38655_PllState_Q", m_hWnd);
  if (first && std::string_view(answer).find("LOCK") == std::string_view::npos &&
      Ask("PLL not locked. Do you want to continue anyway ?") == winlite::IDCANCEL) {
    checker.stop = true;
    return false;
  }
  return true;
}

bool CFramegenPPTPage::CaptureAfresh() {
  const std::int32_t session = app_.session;
  if (!ReportApiError(session, qx38655_systemStop(session), "qx38655_systemStop", m_hWnd)) return false;
  if (!ReportApiError(session, qx38655_systemStart(session), "qx38655_systemStart", m_hWnd)) return false;
  // Polls with a pause until the capture has ended, within a limit.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(captureLimitMs);
  for (;;) {
    char state[kAnswerSize] = "";
    if (!ReportApiError(session, qx38655_systemExpandedState_Q(session, kAnswerSize, state), "qx38655_systemStart",
                        m_hWnd))
      return false;
    if (StartsWith(state, "OFF") || StartsWith(state, "PROG")) return true;
    if (StartsWith(state, "FIN") &&
        !ReportApiError(session, qx38655_systemStop(session), "qx38655_systemStart", m_hWnd))
      return false;
    if (std::chrono::steady_clock::now() >= limit) {
      Show("The analyzer did not finish its capture in time.", CFramegenApp::kTitle, winlite::MB_ICONWARNING);
      checker.stop = true;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(capturePollMs));
  }
}

std::optional<std::string> CFramegenPPTPage::ReadLane(const PortEntry& entry, int lane, const char* label) {
  std::vector<char> text(std::size_t(entry.length) + 1);
  const std::int32_t result =
      ReadLaneText(app_.session, lane, text.data(), entry.length, entry.stateSet, entry.segment);
  if (result < 0) {
    ReportApiError(app_.session, result, label, m_hWnd);
    return std::nullopt;
  }
  return std::string(text.data());
}

std::optional<std::vector<BlockRecord>> CFramegenPPTPage::SyncBlocks10G(const PortEntry& entry) {
  const std::optional<std::string> capture = ReadLane(entry, 0, "Get 10G Trace");
  if (!capture) return std::nullopt;
  std::vector<BlockRecord> blocks;
  if (AlignBlocks(*capture, blocks) < 0) {
    Show("Sync Bits not found or Bit Error Rate too high !", CFramegenApp::kTitle, winlite::MB_ICONWARNING);
    checker.stop = true;
    return std::nullopt;
  }
  DescrambleBlocks(checker.coding, blocks);
  return blocks;
}

bool CFramegenPPTPage::CheckTenG(const PortEntry& entry) {
  std::optional<std::vector<BlockRecord>> blocks = SyncBlocks10G(entry);
  if (!blocks) return false;
  checker.CheckFrames10G(*blocks, int(blocks->size()));
  return true;
}

std::optional<std::string> CFramegenPPTPage::ReadXauiLane(const PortEntry& entry, int lane) {
  return ReadLane(entry, lane, "Get XAUI Trace");
}

int CFramegenPPTPage::AlignXauiLane(int lane, const std::string& text, int start0, int align0) {
  const int align = FindAlignColumn(text);
  if (align >= 0) return AlignedStart(align, start0, align0);
  const std::string message = "No Frame found (Header on Lane " + std::to_string(lane) + ").";
  Show(message.c_str(), pppage::kCaption, winlite::MB_ICONERROR);
  if (app_.postProcessingLog) std::fprintf(app_.postProcessingLog, "\n%s\n", message.c_str());
  checker.stop = true;
  return -1;
}

bool CFramegenPPTPage::CheckXaui(const PortEntry& entry) {
  const std::optional<std::string> lane0 = ReadXauiLane(entry, 0);
  if (!lane0) return true;
  const int align0 = FindAlignColumn(*lane0);
  const int start0 = align0 < 0 ? -1 : FindFrameStart(*lane0);
  if (start0 < 0) {
    Show("No Frame found (Header on Lane 0).", pppage::kCaption, winlite::MB_ICONERROR);
    if (app_.postProcessingLog) std::fputs("\nNo Frames (Header) found.\n", app_.postProcessingLog);
    checker.stop = true;
    return false;
  }
  XauiLaneChars lanes;
  std::array<int, 4> starts{start0, 0, 0, 0};
  lanes[0] = DecodeXauiLane(*lane0, start0);
  for (int lane = 1; lane < 4; ++lane) {
    const std::optional<std::string> text = ReadXauiLane(entry, lane);
    if (!text) return false;
    const int start = AlignXauiLane(lane, *text, start0, align0);
    if (start < 0) return false;
    starts[std::size_t(lane)] = start;
    lanes[std::size_t(lane)] = DecodeXauiLane(*text, starts[std::size_t(lane)]);
  }
  checker.CheckFramesXaui(lanes, XauiColumnCount(entry.length, starts));
  return true;
}

void CFramegenPPTPage::ComputeRates() {
  const TenGCounters& t = checker.tenG;
  const XauiCounters& x = checker.xaui;
  tenGTotalBits = t.frameBits + t.idleBits;
  tenGRate = tenGTotalBits > 0 ? t.bitErrors / tenGTotalBits : 0;
  xauiTotalBits = x.frameBits + x.idleBits;
  for (int lane = 0; lane < 4; ++lane)
    laneRates[std::size_t(lane)] = xauiTotalBits > 0 ? x.laneErrors[lane] / (xauiTotalBits * 0.25) : 0;
}
