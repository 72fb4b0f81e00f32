// pppage.cpp - the Post Processing page: its controls and their rules, the counter fields and
// the series of measurements
#include "framegen/pppage.h"

#include "framegen/framegenapp.h"
#include "framegen/realfield.h"
#include "mfclite/ddx.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;
namespace pp = pppage;

constexpr int kMostMeasurements = 9999;

const std::vector<int> kXauiFields = {pp::kXauiCrcErrors, pp::kXauiFrames,      pp::kXauiIdleBits,     pp::kXauiFrameBits,
                                      pp::kXauiTotalBits, pp::kXauiLaneErrors[0], pp::kXauiLaneErrors[1], pp::kXauiLaneErrors[2],
                                      pp::kXauiLaneErrors[3], pp::kXauiLaneRates[0], pp::kXauiLaneRates[1], pp::kXauiLaneRates[2],
                                      pp::kXauiLaneRates[3]};
const std::vector<int> kTenGFields = {pp::kTenGCrcErrors, pp::kTenGFrames, pp::kTenGIdleBits, pp::kTenGFrameBits,
                                      pp::kTenGTotalBits, pp::kTenGBitErrors, pp::kTenGRate,    pp::kTenGBlockErrors};
const std::vector<int> kMeasurementModes = {pp::kSingle, pp::kMultiple};
const std::vector<int> kStopConditions = {pp::kUntilBreak, pp::kNTimes, pp::kUntilError};

winlite::DialogTemplate PostPageTemplate() {
  winlite::DialogTemplate page;
  page.caption = "Post Processing";
  page.style = WS_CHILD;
  page.cx = 250;
  page.cy = 200;
  // The counters are the program's: typing into them is not possible.
  const DWORD counter = ES_READONLY | WS_DISABLED;
  const DWORD box = BS_AUTOCHECKBOX | WS_TABSTOP;
  page.items = {
      {WC_BUTTON, "  XAUI", -1, 7, 4, 236, 74, BS_GROUPBOX},
      {WC_BUTTON, "Activate", pp::kXauiActive, 40, 4, 40, 10, box | WS_DISABLED},
      {WC_STATIC, "No. of Bits (Frame + Idle = Total)", -1, 12, 16, 110, 8, SS_LEFT},
      {WC_EDIT, "", pp::kXauiFrameBits, 125, 14, 36, 11, counter},
      {WC_EDIT, "", pp::kXauiIdleBits, 163, 14, 36, 11, counter},
      {WC_EDIT, "", pp::kXauiTotalBits, 201, 14, 36, 11, counter},
      {WC_STATIC, "No. of Frames (Total, CRC Errors)", -1, 12, 29, 110, 8, SS_LEFT},
      {WC_EDIT, "", pp::kXauiFrames, 125, 27, 36, 11, counter},
      {WC_EDIT, "", pp::kXauiCrcErrors, 163, 27, 36, 11, counter},
      {WC_STATIC, "Bit Errors", -1, 12, 42, 50, 8, SS_LEFT},
      {WC_EDIT, "", pp::kXauiLaneErrors[0], 70, 40, 40, 11, counter},
      {WC_EDIT, "", pp::kXauiLaneErrors[1], 112, 40, 40, 11, counter},
      {WC_EDIT, "", pp::kXauiLaneErrors[2], 154, 40, 40, 11, counter},
      {WC_EDIT, "", pp::kXauiLaneErrors[3], 196, 40, 40, 11, counter},
      {WC_STATIC, "Bit Error Rate", -1, 12, 56, 50, 8, SS_LEFT},
      {WC_EDIT, "", pp::kXauiLaneRates[0], 70, 54, 40, 11, counter},
      {WC_EDIT, "", pp::kXauiLaneRates[1], 112, 54, 40, 11, counter},
      {WC_EDIT, "", pp::kXauiLaneRates[2], 154, 54, 40, 11, counter},
      {WC_EDIT, "", pp::kXauiLaneRates[3], 196, 54, 40, 11, counter},
      {WC_BUTTON, "  10GBASE-R", -1, 7, 80, 236, 58, BS_GROUPBOX},
      {WC_BUTTON, "Activate", pp::kTenGActive, 60, 80, 40, 10, box | WS_DISABLED},
      {WC_STATIC, "No. of Bits (Frame + Idle = Total)", -1, 12, 92, 110, 8, SS_LEFT},
      {WC_EDIT, "", pp::kTenGFrameBits, 125, 90, 36, 11, counter},
      {WC_EDIT, "", pp::kTenGIdleBits, 163, 90, 36, 11, counter},
      {WC_EDIT, "", pp::kTenGTotalBits, 201, 90, 36, 11, counter},
      {WC_STATIC, "No. of Frames (Total, CRC Errors)", -1, 12, 105, 110, 8, SS_LEFT},
      {WC_EDIT, "", pp::kTenGFrames, 125, 103, 36, 11, counter},
      {WC_EDIT, "", pp::kTenGCrcErrors, 163, 103, 36, 11, counter},
      {WC_STATIC, "Bit Errors / Bit Error Rate / Block Errors", -1, 12, 120, 110, 8, SS_LEFT},
      {WC_EDIT, "", pp::kTenGBitErrors, 125, 118, 36, 11, counter},
      {WC_EDIT, "", pp::kTenGRate, 163, 118, 36, 11, counter},
      {WC_EDIT, "", pp::kTenGBlockErrors, 201, 118, 36, 11, counter},
      {WC_BUTTON, "Mode", -1, 7, 140, 90, 40, BS_GROUPBOX},
      {WC_BUTTON, "Single Measurement", pp::kSingle, 12, 152, 80, 10, box | WS_GROUP},
      {WC_BUTTON, "Multiple Measurements", pp::kMultiple, 12, 165, 82, 10, box},
      {WC_BUTTON, "Stop Condition", -1, 100, 140, 90, 56, BS_GROUPBOX},
      {WC_BUTTON, "Until Break", pp::kUntilBreak, 105, 150, 60, 10, box | WS_GROUP},
      {WC_BUTTON, "for N Times", pp::kNTimes, 105, 161, 50, 10, box},
      {WC_EDIT, "", pp::kN, 157, 160, 28, 11, ES_NUMBER | WS_TABSTOP},
      {WC_BUTTON, "Until Error", pp::kUntilError, 105, 172, 60, 10, box},
      {WC_STATIC, "Count", pp::kCountLabel, 105, 184, 25, 8, SS_LEFT},
      {WC_EDIT, "", pp::kCount, 135, 183, 40, 11, counter},
      {WC_BUTTON, "Start", pp::kStart, 195, 150, 48, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
      {WC_BUTTON, "Break", pp::kBreak, 195, 168, 48, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
  };
  return page;
}

}  // namespace

CFramegenPPTPage::CFramegenPPTPage(CFramegenApp& app)
    : CPropertyPage(PostPageTemplate()), checker(app, nullptr), app_(app) {
  OnCommand(pp::kStart, [this] { OnStart(); });
  OnCommand(pp::kBreak, [this] { checker.stop = true; });
  OnMessage(WM_TIMER, [this](WPARAM id, LPARAM) -> LRESULT {
    if (id == pp::kBreakTimer) WatchBreak();
    return 0;
  });
  OnCommand(pp::kXauiActive, [this] { ApplyControlRules(); });
  OnCommand(pp::kTenGActive, [this] { ApplyControlRules(); });
  for (const int id : kMeasurementModes) OnCommand(id, [this, id] { SelectOne(kMeasurementModes, id); });
  for (const int id : kStopConditions) OnCommand(id, [this, id] { SelectOne(kStopConditions, id); });
}

bool CFramegenPPTPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  checker.SetOwner(m_hWnd);
  addressLengthCheck = 1;
  Check(pp::kSingle, true);
  Check(pp::kUntilBreak, true);
  ShowCount(false);
  ApplyControlRules();
  Enable(pp::kStart, false);
  Enable(pp::kBreak, false);
  return true;
}

bool CFramegenPPTPage::OnSetActive() {
  const bool usable = app_.payloadOrder != 0 || app_.payloadKind != kPayloadFile;
  Enable(pp::kXauiActive, app_.xauiAvailable && usable);
  Check(pp::kXauiActive, app_.xauiAvailable && usable);
  Enable(pp::kTenGActive, app_.tenGAvailable && usable);
  Check(pp::kTenGActive, app_.tenGAvailable && usable);
  ApplyControlRules();
  return CPropertyPage::OnSetActive();
}

void CFramegenPPTPage::DoDataExchange(mfclite::CDataExchange& dx) {
  mfclite::DDX_Text(dx, pp::kN, measurements);
  mfclite::DDV_MinMaxInt(dx, measurements, 1, kMostMeasurements);
  // The counters only go out; the fields are the program's.
  if (dx.m_bSaveAndValidate) return;
  const XauiCounters& x = checker.xaui;
  const TenGCounters& t = checker.tenG;
  for (const auto& [id, value] : {std::pair{pp::kXauiCrcErrors, x.crcErrors}, {pp::kXauiFrames, x.frames},
                                  {pp::kXauiIdleBits, x.idleBits}, {pp::kXauiFrameBits, x.frameBits},
                                  {pp::kXauiTotalBits, xauiTotalBits}, {pp::kTenGCrcErrors, t.crcErrors},
                                  {pp::kTenGFrames, t.frames}, {pp::kTenGIdleBits, t.idleBits},
                                  {pp::kTenGFrameBits, t.frameBits}, {pp::kTenGTotalBits, tenGTotalBits},
                                  {pp::kTenGBitErrors, t.bitErrors}, {pp::kTenGBlockErrors, t.blockErrors}}) {
    double shown = value;
    ExchangeRealNoDecimals(dx, id, shown);
  }
  for (int lane = 0; lane < 4; ++lane) {
    double errors = x.laneErrors[lane];
    ExchangeRealNoDecimals(dx, pp::kXauiLaneErrors[lane], errors);
    ExchangeReal(dx, pp::kXauiLaneRates[lane], laneRates[std::size_t(lane)]);
  }
  ExchangeReal(dx, pp::kTenGRate, tenGRate);
  mfclite::DDX_Text(dx, pp::kCount, count);
}

void CFramegenPPTPage::OnStart() {
  if (!UpdateData(true)) return;
  count = 0;
  checker.stop = false;
  if (app_.tenGAvailable) {
    checker.tenG = {};
    tenGTotalBits = tenGRate = 0;
  }
  if (app_.xauiAvailable) {
    checker.xaui = {};
    xauiTotalBits = 0;
    laneRates = {};
  }
  Refresh();
  ShowCount(true);
  if (Checked(pp::kSingle)) {
    RunPostProcessing(true);
  } else {
    const bool untilError = Checked(pp::kUntilError);
    const bool nTimes = Checked(pp::kNTimes);
    if (!untilError) SetTimer(pp::kBreakTimer, pp::kBreakTimerMs);
    for (int done = 0; !checker.stop && (!nTimes || done < measurements); ++done) {
      const bool clean = RunPostProcessing(done == 0);
      DispatchOnePending();
      if (untilError && !clean) break;
    }
    KillTimer(pp::kBreakTimer);
  }
  ShowCount(false);
}

void CFramegenPPTPage::ApplyControlRules() {
  const bool xaui = Checked(pp::kXauiActive);
  const bool tenG = Checked(pp::kTenGActive);
  for (const int id : kXauiFields) Enable(id, xaui);
  for (const int id : kTenGFields) Enable(id, tenG);
  Enable(pp::kStart, xaui || tenG);
  Enable(pp::kBreak, xaui || tenG);
  const bool multiple = Checked(pp::kMultiple);
  for (const int id : kStopConditions) Enable(id, multiple);
  Enable(pp::kN, multiple && Checked(pp::kNTimes));
}

void CFramegenPPTPage::SelectOne(const std::vector<int>& group, int id) {
  for (const int other : group) Check(other, other == id);
  ApplyControlRules();
}

bool CFramegenPPTPage::Checked(int id) const {
  return winlite::SendMessage(GetDlgItem(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CFramegenPPTPage::Check(int id, bool on) { winlite::SendMessage(GetDlgItem(id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

void CFramegenPPTPage::Enable(int id, bool on) { winlite::EnableWindow(GetDlgItem(id), on); }

int CFramegenPPTPage::Ask(const char* text) {
  return winlite::MessageBox(m_hWnd, text, CFramegenApp::kTitle, MB_OKCANCEL | MB_ICONQUESTION);
}

void CFramegenPPTPage::Show(const char* text, const char* caption, unsigned icon) {
  winlite::MessageBox(m_hWnd, text, caption, MB_OK | icon);
}

void CFramegenPPTPage::ShowCount(bool show) {
  winlite::ShowWindow(GetDlgItem(pp::kCount), show ? SW_SHOW : SW_HIDE);
  winlite::ShowWindow(GetDlgItem(pp::kCountLabel), show ? SW_SHOW : SW_HIDE);
}

void CFramegenPPTPage::Refresh() {
  UpdateData(false);
  UpdateWindow(m_hWnd);
}

void CFramegenPPTPage::WatchBreak() {
  const LRESULT state = winlite::SendMessage(GetDlgItem(pp::kBreak), BM_GETSTATE, 0, 0);
  if ((state & BST_PUSHED) != 0) checker.stop = true;
}

void CFramegenPPTPage::DispatchOnePending() {
  MSG message;
  if (PeekMessage(message)) DispatchMessage(message);
}
