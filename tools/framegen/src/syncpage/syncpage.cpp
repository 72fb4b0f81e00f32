// syncpage.cpp - the Analyzer Synchronization page: the systems and patterns of both sides, the
// status line and the terminals' delays found
#include "framegen/syncpage.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "framegen/answerpieces.h"
#include "framegen/framegenapp.h"
#include "framegen/syncpatterns.h"
#include "mfclite/ccombobox.h"
#include "rigapi/qx38655.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;
namespace sp = syncpage;

constexpr int kNameShown = 9;
constexpr int kSyncSystemListSize = 4096;

winlite::DialogTemplate SyncPageTemplate() {
  winlite::DialogTemplate page;
  page.caption = "Analyzer Synchronization";
  page.style = WS_CHILD;
  page.cx = 250;
  page.cy = 200;
  const DWORD combo = CBS_DROPDOWNLIST | WS_TABSTOP | WS_DISABLED;
  const DWORD box = BS_AUTOCHECKBOX | WS_TABSTOP;
  const DWORD delay = ES_READONLY | WS_DISABLED;
  page.items = {
      {WC_BUTTON, "Finding Sampling Edge", -1, 4, 4, 242, 150, BS_GROUPBOX},
      {WC_BUTTON, "XAUI - Side", sp::kXauiSide, 10, 14, 60, 10, box},
      {WC_STATIC, "Analyzer Name", -1, 10, 28, 50, 8, SS_LEFT},
      {WC_COMBOBOX, "", sp::kAnalyzerName, 62, 26, 70, 12, combo},
      {WC_STATIC, "Generator Name", -1, 10, 43, 50, 8, SS_LEFT},
      {WC_COMBOBOX, "", sp::kGeneratorName, 62, 41, 70, 12, combo},
      {WC_BUTTON, "Enable", sp::kGeneratorEnable, 10, 56, 40, 10, box | WS_DISABLED},
      {WC_STATIC, "Expected Data", -1, 10, 71, 50, 8, SS_LEFT},
      {WC_COMBOBOX, "", sp::kXauiPattern, 62, 69, 50, 12, combo},
      {WC_BUTTON, "INV", sp::kXauiInverted, 114, 70, 22, 10, box | WS_DISABLED},
      {WC_EDIT, "", sp::kXauiDelays[0], 10, 86, 70, 11, delay},
      {WC_STATIC, "", sp::kXauiNames[0], 84, 88, 50, 8, SS_LEFT},
      {WC_EDIT, "", sp::kXauiDelays[1], 10, 100, 70, 11, delay},
      {WC_STATIC, "", sp::kXauiNames[1], 84, 102, 50, 8, SS_LEFT},
      {WC_EDIT, "", sp::kXauiDelays[2], 10, 114, 70, 11, delay},
      {WC_STATIC, "", sp::kXauiNames[2], 84, 116, 50, 8, SS_LEFT},
      {WC_EDIT, "", sp::kXauiDelays[3], 10, 128, 70, 11, delay},
      {WC_STATIC, "", sp::kXauiNames[3], 84, 130, 50, 8, SS_LEFT},
      {WC_BUTTON, "Serial - Side", sp::kSerialSide, 140, 14, 60, 10, box},
      {WC_STATIC, "Analyzer Name", -1, 140, 28, 50, 8, SS_LEFT},
      {WC_COMBOBOX, "", sp::kSerialAnalyzerName, 140, 38, 70, 12, combo},
      {WC_STATIC, "Expected Data", -1, 140, 56, 50, 8, SS_LEFT},
      {WC_COMBOBOX, "", sp::kSerialPattern, 140, 66, 50, 12, combo},
      {WC_BUTTON, "INV", sp::kSerialInverted, 192, 67, 22, 10, box | WS_DISABLED},
      {WC_EDIT, "", sp::kSerialDelay, 140, 86, 70, 11, delay},
      {WC_STATIC, "", sp::kSerialName, 140, 100, 60, 8, SS_LEFT},
      {WC_BUTTON, "START", sp::kStart, 98, 158, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
      {WC_BUTTON, "Status line", -1, 4, 174, 242, 24, BS_GROUPBOX},
      {WC_STATIC, "", sp::kStatus, 10, 184, 230, 10, SS_LEFT},
  };
  return page;
}

// The installation's own samples folder, beside the folder of the program.
std::string InstalledSampleFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (program.parent_path().parent_path() / "samples" / "settings").string() + "/";
}

}  // namespace

CFramegenFindEdge::CFramegenFindEdge(CFramegenApp& app) : CPropertyPage(SyncPageTemplate()), app_(app) {
  for (int i = 0; i < 4; ++i) rows[std::size_t(i)] = {sp::kXauiDelays[i], sp::kXauiNames[i], false, "", 0};
  rows[4] = {sp::kSerialDelay, sp::kSerialName, false, "", 0};
  OnCommand(sp::kStart, [this] { RunSync(!Checked(sp::kXauiSide)); });
  OnCommand(sp::kXauiSide, [this] { OnSide(false); });
  OnCommand(sp::kSerialSide, [this] { OnSide(true); });
  OnCommand(sp::kGeneratorEnable, [this] { OnGeneratorEnable(); });
  OnCommand(sp::kXauiPattern, [this] { OnXauiPattern(); });
  OnCommand(sp::kGeneratorName, [this] { generatorIndex_ = ComboIndex(sp::kGeneratorName); });
  OnCommand(sp::kAnalyzerName, [this] { analyzerIndex_ = ComboIndex(sp::kAnalyzerName); });
  OnCommand(sp::kSerialAnalyzerName, [this] { serialAnalyzerIndex_ = ComboIndex(sp::kSerialAnalyzerName); });
  OnCommand(sp::kSerialPattern, [this] { serialPatternIndex_ = ComboIndex(sp::kSerialPattern); });
}

bool CFramegenFindEdge::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  for (TerminalSyncState& row : rows) {
    row.name.clear();
    row.synced = false;
  }
  mfclite::CComboBox serialPatterns(GetDlgItem(sp::kSerialPattern));
  mfclite::CComboBox xauiPatterns(GetDlgItem(sp::kXauiPattern));
  for (int i = 0; i < kSyncPatternCount; ++i) {
    if (i < kFirstJitterPattern) serialPatterns.AddString(kSyncPatterns[i].display);
    xauiPatterns.AddString(kSyncPatterns[i].display);
  }
  serialPatterns.SetCurSel(serialPatternIndex_);
  xauiPatterns.SetCurSel(xauiPatternIndex_);
  Check(sp::kXauiInverted, true);
  Check(sp::kSerialInverted, true);
  Check(sp::kXauiSide, true);
  const char* base = std::getenv("VYRKESSBASEDIR");
  const char* samples = std::getenv("VYRKESSSAMPLEDIR");
  if (base && samples) {
    sampleFolder = std::string(base) + "/" + samples + "/settings/";
  } else {
    sampleFolder = InstalledSampleFolder();
    if (!base)
      winlite::MessageBox(m_hWnd,
                 "Please install Velmora 38655 User Software, because environment variable VYRKESSBASEDIR not found.",
                 "Velmora 38655", MB_OK | MB_ICONERROR);
  }
  return true;
}

bool CFramegenFindEdge::OnSetActive() {
  for (const int id : {sp::kGeneratorName, sp::kAnalyzerName, sp::kSerialAnalyzerName, sp::kXauiPattern,
                       sp::kSerialPattern, sp::kXauiInverted, sp::kSerialInverted, sp::kGeneratorEnable})
    Enable(id, false);
  Status("Configure the XAUI or SERIAL loop back capabilities of your DUT.Select a generator/analyzer system. "
         "Press corresponding <Start> button!");
  if (!app_.connected) {
    Status("No connection to Dralvex server. Switch back to the <Connection> tab, select a server and press "
           "[Connect]!");
    return CPropertyPage::OnSetActive();
  }
  std::int32_t session = 0;
  std::int32_t status = qx38655_init("VXI0::0::INSTR", 0, 0, &session);
  if (!ReportSyncError(session, status, "qx38655_init")) return CPropertyPage::OnSetActive();
  char list[kSyncSystemListSize] = "";
  ReportSyncError(session, qx38655_systemList_Q(session, sizeof list, list), "qx38655_systemList");
  const std::vector<std::string> names = AnswerPieces(list, ",\"\n");
  for (const int id : {sp::kGeneratorName, sp::kAnalyzerName, sp::kSerialAnalyzerName}) {
    mfclite::CComboBox combo(GetDlgItem(id));
    winlite::SendMessage(combo.m_hWnd, CB_RESETCONTENT, 0, 0);
    for (const std::string& name : names) combo.AddString(name);
  }
  const int count = int(names.size());
  if (count > 0) {
    const int fallback = count >= 2 ? 1 : 0;
    mfclite::CComboBox(GetDlgItem(sp::kGeneratorName)).SetCurSel(generatorIndex_ < count ? generatorIndex_ : 0);
    mfclite::CComboBox(GetDlgItem(sp::kAnalyzerName)).SetCurSel(analyzerIndex_ < count ? analyzerIndex_ : fallback);
    mfclite::CComboBox(GetDlgItem(sp::kSerialAnalyzerName))
        .SetCurSel(serialAnalyzerIndex_ < count ? serialAnalyzerIndex_ : fallback);
    mfclite::CComboBox(GetDlgItem(sp::kXauiPattern)).SetCurSel(xauiPatternIndex_);
    mfclite::CComboBox(GetDlgItem(sp::kSerialPattern)).SetCurSel(serialPatternIndex_);
    ShowTerminalResults(false);
    ShowTerminalResults(true);
    Enable(sp::kStart, true);
    EnableSide(!Checked(sp::kXauiSide), true);
  } else {
    Status("No Dralvex systems found! Use the 38605 Config tool to initialize the 38605 firmware.");
  }
  ReportSyncError(session, qx38655_close(session), "qx38655_close");
  return CPropertyPage::OnSetActive();
}

void CFramegenFindEdge::OnSide(bool serial) {
  Check(sp::kXauiSide, !serial);
  Check(sp::kSerialSide, serial);
  if (!app_.connected) return;
  EnableSide(serial, true);
  EnableSide(!serial, false);
}

void CFramegenFindEdge::EnableSide(bool serial, bool on) {
  if (serial) {
    for (const int id : {sp::kSerialAnalyzerName, sp::kSerialPattern, sp::kSerialInverted}) Enable(id, on);
    return;
  }
  for (const int id : {sp::kAnalyzerName, sp::kXauiInverted, sp::kGeneratorEnable, sp::kXauiPattern}) Enable(id, on);
  Enable(sp::kGeneratorName, on && Checked(sp::kGeneratorEnable));
  if (on) Enable(sp::kXauiInverted, xauiPatternIndex_ < kFirstJitterPattern);
}

void CFramegenFindEdge::OnGeneratorEnable() { Enable(sp::kGeneratorName, Checked(sp::kGeneratorEnable)); }

void CFramegenFindEdge::OnXauiPattern() {
  xauiPatternIndex_ = ComboIndex(sp::kXauiPattern);
  if (xauiPatternIndex_ >= kFirstJitterPattern || Checked(sp::kXauiSide))
    Enable(sp::kXauiInverted, xauiPatternIndex_ < kFirstJitterPattern);
}

void CFramegenFindEdge::ShowTerminalResults(bool serial) {
  const std::size_t first = serial ? 4 : 0;
  const std::size_t end = serial ? 5 : 4;
  for (std::size_t i = first; i < end; ++i) {
    const TerminalSyncState& row = rows[i];
    std::string delay;
    if (!row.name.empty()) delay = "Not Synced";
    if (row.synced) {
      char text[64];
      std::snprintf(text, sizeof text, "%.9e", row.delay);
      delay = text;
    }
    const std::string name = row.name.size() > kNameShown ? row.name.substr(0, 6) + "..." : row.name;
    SetDlgItemText(row.delayField, delay);
    SetDlgItemText(row.nameField, name);
  }
}

bool CFramegenFindEdge::Checked(int id) const {
  return winlite::SendMessage(GetDlgItem(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CFramegenFindEdge::Check(int id, bool on) {
  winlite::SendMessage(GetDlgItem(id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CFramegenFindEdge::Enable(int id, bool on) { winlite::EnableWindow(GetDlgItem(id), on); }

std::string CFramegenFindEdge::ComboText(int id) const {
  mfclite::CComboBox combo(GetDlgItem(id));
  const int index = combo.GetCurSel();
  return index < 0 ? std::string() : combo.GetLBText(index);
}

int CFramegenFindEdge::ComboIndex(int id) const { return mfclite::CComboBox(GetDlgItem(id)).GetCurSel(); }

void CFramegenFindEdge::Status(const std::string& text) {
  SetDlgItemText(syncpage::kStatus, text);
  winlite::UpdateWindow(m_hWnd);
}

void CFramegenFindEdge::StatusBox(const std::string& text) {
  Status(text);
  winlite::MessageBox(m_hWnd, text, CFramegenApp::kTitle, MB_OK | MB_ICONWARNING);
}
