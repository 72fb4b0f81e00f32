// generation.cpp - the generation run: the page's frames coded for XAUI or 10GBASE-R (or a test
// pattern) written to a segment file or into a new generator segment
#include <new>

#include "framegen/apierror.h"
#include "framegen/choosefile.h"
#include "framegen/framegenapp.h"
#include "framegen/genpage.h"
#include "framegen/segmentnamedlg.h"
#include "framegen/segmenttransfer.h"
#include "framegen/testpatterns.h"
#include "mfclite/ccombobox.h"
#include "rigapi/qx38655.h"
#include "winlite/cursor.h"
#include "winlite/msgbox.h"

namespace {

using namespace genpage;


// The hourglass over the page for the scope.
class WaitCursor {
public:
  explicit WaitCursor(winlite::HWND page) : page_(page) { winlite::SetWindowCursor(page_, winlite::IDC_WAIT); }
  ~WaitCursor() { winlite::SetWindowCursor(page_, winlite::IDC_ARROW); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

private:
  winlite::HWND page_;
};

XauiBitLanes Pointers(const LaneSet& lanes) {
  return {lanes[0].data(), lanes[1].data(), lanes[2].data(), lanes[3].data()};
}

}  // namespace

void CFramegenGenPage::GenerateToFile() { Generate(true); }
void CFramegenGenPage::GenerateToDevice() { Generate(false); }

int CFramegenGenPage::Message(const std::string& text) {
  return MessageBox(text, CFramegenApp::kTitle, winlite::MB_OK | winlite::MB_ICONWARNING);
}

void CFramegenGenPage::Generate(bool toFile) {
  if (!UpdateData(true)) return;
  const int mode = Selected(kMode);
  if (app_.generationLog) WriteGenerationHeader(app_.generationLog);
  disparity = {};
  try {
    if (mode != kModeFrames) {
      GenerateTestPattern(mode);
      return;
    }
    std::string path;
    std::string name;
    std::int32_t handle = 0;
    if (toFile) {
      if (!ChooseFile(kSegmentFileKind, path, name, false, m_hWnd)) return;
    } else {
      std::string kind = IsChecked(kOutputXaui) ? "XAUI" : "10G";
      handle = AskSegmentAndCreate(app_, kind, m_hWnd);
      if (handle == 0) {
        Message("Unable to create Segment.");
        return;
      }
    }
    GenerateFrames(toFile, path, name, handle);
  } catch (const std::bad_alloc&) {
    Message("Error allocating pattern memory.");
  }
}

void CFramegenGenPage::GenerateFrames(bool toFile, const std::string& path, const std::string& name,
                                      std::int32_t handle) {
  if (app_.frameCount <= 0) return;
  WaitCursor wait(m_hWnd);
  if (IsChecked(kOutputXaui))
    GenerateXaui(toFile, path, name, handle);
  else
    Generate10G(toFile, path, name, handle);
}

bool CFramegenGenPage::FinishSegment(std::int32_t handle) {
  std::int32_t status = qx38655_segmentSave(app_.session, handle);
  if (status != 0) {
    ReportApiError(app_.session, status, "qx38655_SegmentSave", m_hWnd);
    return false;
  }
  status = qx38655_segmentClose(app_.session, handle);
  if (status != 0) {
    ReportApiError(app_.session, status, "qx38655_SegmentClose", m_hWnd);
    return false;
  }
  return true;
}

bool CFramegenGenPage::GenerateXaui(bool toFile, const std::string& path, const std::string& name,
                                    std::int32_t handle) {
  const int frames = app_.frameCount;
  const bool codingOn = codingOff == 0;
  SegmentFile counters;
  LaneSet bitLanes;
  for (int i = 0; i < frames; ++i) {
    const bool first = i == 0;
    const bool last = i == frames - 1;
    int n = 0;
    FrameWords frame = app_.BuildFrame(first, n);
    const int bits =
        CodeXauiFrame(frame, n, gap, codingOn, last && endNegative != 0, uniform, disparity, bitLanes);
    if (toFile) {
      if (WriteXauiText(bitLanes, bits, path, counters, name, first, last, app_.generationLog, codingOn ? 10 : 8) != 0) {
        Message("Error printing frame !");
        return false;
      }
      continue;
    }
    if (app_.generationLog) LogXauiText(app_.generationLog, bitLanes, bits, first, codingOn ? 10 : 8);
    const std::int32_t status = DownloadXaui(app_.session, Pointers(bitLanes), bits, handle, first);
    if (status != 0) ReportApiError(app_.session, status, "qx38655_segmentCreate", m_hWnd);
    if (last && !FinishSegment(handle)) return false;
  }
  return true;
}

bool CFramegenGenPage::Generate10G(bool toFile, const std::string& path, const std::string& name,
                                   std::int32_t handle) {
  SegmentFile counters;
  // Every serialisation to the file or the segment; a failure (reported) ends the run.
  const auto put = [&](const BitStream& stream, bool first, bool last) {
    if (toFile) {
      if (WriteSerialText(stream, path, counters, name, first, last, app_.generationLog) == 0) return true;
      Message("Error printing frame !");
      return false;
    }
    if (app_.generationLog) LogSerialText(app_.generationLog, stream, first);
    const std::int32_t status = DownloadSerial(app_.session, stream.bytes.data(), stream.bits, handle, first);
    if (status == 0) return true;
    ReportApiError(app_.session, status, "qx38655_segmentCreate", m_hWnd);
    return false;
  };
  if (!Run10G(app_, gap, scramblerOff == 0, patchScrambler != 0, put)) return false;
  return toFile || FinishSegment(handle);
}

void CFramegenGenPage::GenerateTestPattern(int mode) {
  std::string path;
  std::string name;
  if (!ChooseFile(kSegmentFileKind, path, name, false, m_hWnd)) return;
  WaitCursor wait(m_hWnd);
  SegmentFile counters;
  const bool complete = app_.frameCount == 1;
  int written = 0;
  if (mode == kModeJitterPattern || mode == kModeRandomPattern) {
    written = WriteXauiPatternFile(mode, path, name, app_.generationLog, disparity);
  } else if (mode == kModeSquareWave) {
    const std::vector<unsigned char> wave = SquareWave(halfPeriod);
    written = WriteBitPatternText(wave.data(), int(wave.size()), path, counters, name, true, complete);
  } else {
    const BitStream stream = RandomTestPattern(mode);
    written = WriteBitPatternText(stream.bytes.data(), stream.bits / 8, path, counters, name, true, complete);
  }
  if (written != 0) Message("Error printing frame !");
}
