// genpage.cpp - the Generation/Expected page's controls: mode, payload, addresses, lengths,
// gap and frame count with their steps and checks, and the output and coding choices
#include "framegen/genpage.h"

#include <chrono>

#include "coding/ccoding.h"
#include "framegen/choosefile.h"
#include "framegen/droppedfile.h"
#include "framegen/framegenapp.h"
#include "framegen/pathfield.h"
#include "framegen/tengcoding.h"
#include "framegen/testpatterns.h"
#include "mfclite/ccombobox.h"
#include "mfclite/cspinbuttonctrl.h"
#include "mfclite/ddx.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/editfocus.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/controls/updown.h"
#include "winlite/window.h"

namespace {

using namespace winlite;
using namespace genpage;

struct Row {
  const char* text;
  int value;
};

constexpr Row kModes[] = {{"10 Gigabit Ethernet", kModeFrames},
                          {"Cont. Random Test Pattern", kModeRandomPattern},
                          {"Cont. Jitter Test Pattern", kModeJitterPattern},
                          {"Square Wave Pattern", kModeSquareWave},
                          {"Rand. Pat.1 BnBi", 4},
                          {"Rand. Pat.2 AnAi", 5},
                          {"Rand. Pat.3 CnCi", 6},
                          {"Rand. Pat.4 CnCi", 7}};
constexpr Row kPayloads[] = {{"All 0s", 0},   {"All 1s", 1},   {"Alternate 1,0", 2}, {"PRBS 5", 5},
                             {"PRBS 7", 7},   {"PRBS 9", 9},   {"PRBS 11", 11},      {"PRBS 15", 15},
                             {"PRBS 20", 20}, {"PRBS 23", 23}, {"PRBS 31", 31},      {"From File", 0xFFFF}};
constexpr Row kAddressKinds[] = {{"Unicast   (Dest.)", 0}, {"Multicast (Dest.)", 1}, {"Broadcast (Dest.)", 2}};
constexpr int kFromFile = 11;
constexpr int kSquareWavePosition = 3;
constexpr int kLeastGap = 12;
constexpr int kMostGap = 9999;

winlite::DialogTemplate GenerationPageTemplate() {
  winlite::DialogTemplate page;
  page.caption = "Generation/Expected";
  page.style = WS_CHILD;
  page.cx = 250;
  page.cy = 230;
  const DWORD combo = CBS_DROPDOWNLIST | WS_TABSTOP;
  const DWORD spin = UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
  const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
  // The fields checked when the focus leaves them.
  const DWORD field = ES_NOTIFYKILLFOCUS | WS_TABSTOP;
  page.items = {
      {WC_STATIC, "Ethernet Mode", -1, 7, 9, 50, 8, SS_LEFT},
      {WC_COMBOBOX, "", kMode, 60, 7, 110, 12, combo},
      {WC_STATIC, "Ethernet Format", kSquareWaveLabel, 7, 25, 60, 8, SS_LEFT},
      {WC_COMBOBOX, "", kSquareWave, 70, 23, 100, 12, combo},
      {WC_STATIC, "Interpacket Gap (Bytes)", -1, 7, 43, 80, 8, SS_LEFT},
      {WC_EDIT, "", kGap, 90, 41, 40, 12, ES_NUMBER | field},
      {UPDOWN_CLASS, "", kGapSpin, 130, 41, 10, 12, spin},
      {WC_BUTTON, "Output Selection", -1, 150, 36, 93, 40, BS_GROUPBOX},
      {WC_BUTTON, "10GBASE-R", kOutput10G, 156, 48, 80, 10, BS_CHECKBOX | WS_TABSTOP},
      {WC_BUTTON, "XAUI", kOutputXaui, 156, 60, 80, 10, BS_CHECKBOX},
      {WC_BUTTON, "Frame(s)", -1, 7, 58, 138, 36, BS_GROUPBOX},
      {WC_BUTTON, "Single", kSingle, 13, 70, 40, 10, BS_CHECKBOX | WS_TABSTOP},
      {WC_BUTTON, "Multiple", kMultiple, 13, 81, 40, 10, BS_CHECKBOX},
      {WC_EDIT, "", kFrameCount, 60, 75, 40, 12, ES_NUMBER | field},
      {UPDOWN_CLASS, "", kFrameCountSpin, 100, 75, 10, 12, spin},
      {WC_STATIC, "Payload", -1, 7, 101, 40, 8, SS_LEFT},
      {WC_COMBOBOX, "", kPayload, 50, 99, 95, 12, combo},
      {WC_EDIT, "", kPayloadFileField, 7, 115, 236, 12, ES_READONLY | ES_AUTOHSCROLL},
      {WC_STATIC, "Data Length (net):", -1, 150, 83, 60, 8, SS_LEFT},
      {WC_EDIT, "", kDataLength, 150, 95, 40, 12, ES_NUMBER | field},
      {UPDOWN_CLASS, "", kDataLengthSpin, 190, 95, 10, 12, spin},
      {WC_BUTTON, "Address", -1, 7, 131, 236, 44, BS_GROUPBOX},
      {WC_STATIC, "Dst", -1, 13, 145, 15, 8, SS_LEFT},
      {WC_EDIT, "", kDestination, 30, 143, 80, 12, ES_AUTOHSCROLL | field},
      {WC_STATIC, "Src", -1, 13, 160, 15, 8, SS_LEFT},
      {WC_EDIT, "", kSource, 30, 158, 80, 12, ES_AUTOHSCROLL | field},
      {WC_COMBOBOX, "", kAddressKind, 120, 143, 115, 12, combo},
      {WC_BUTTON, "Special features", -1, 7, 179, 236, 32, BS_GROUPBOX},
      {WC_BUTTON, "Patch Scrambler", kPatchScrambler, 13, 189, 65, 10, check},
      {WC_BUTTON, "Scrambler Off", kScramblerOff, 80, 189, 60, 10, check},
      {WC_BUTTON, "End w/ neg. Disparity", kEndNegative, 13, 199, 80, 10, check},
      {WC_BUTTON, "8b/10b coding off", kCodingOff, 100, 199, 70, 10, check},
      {WC_BUTTON, "To Dralvex", kToDevice, 120, 213, 55, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "To File", kToFile, 188, 213, 55, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return page;
}

template <std::size_t N>
void Fill(HWND box, const Row (&rows)[N]) {
  mfclite::CComboBox combo(box);
  combo.ResetContent();
  for (const Row& row : rows) combo.AddString(row.text);
  combo.SetCurSel(0);
}

}  // namespace

CFramegenGenPage::CFramegenGenPage(CFramegenApp& app) : CPropertyPage(GenerationPageTemplate()), app_(app) {
  uniform = [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); };
  OnCommand(kMode, [this] { OnModeChange(); });
  OnCommand(kSquareWave, [this] { OnSquareWaveChange(); });
  OnCommand(kPayload, [this] { OnPayloadChange(); });
  OnCommand(kAddressKind, [this] { OnAddressKindChange(); });
  OnCommand(kSingle, [this] { OnSingle(); });
  OnCommand(kMultiple, [this] { OnMultiple(); });
  OnCommand(kOutputXaui, [this] { OnOutputXaui(); });
  OnCommand(kOutput10G, [this] { OnOutput10G(); });
  OnCommand(kScramblerOff, [this] { OnScramblerOff(); });
  OnCommand(kToFile, [this] { GenerateToFile(); });
  OnCommand(kToDevice, [this] { GenerateToDevice(); });
  const auto step = [this](int id, void (CFramegenGenPage::*handler)(int)) {
    OnNotify(id, UDN_DELTAPOS, [this, handler](NMHDR* header) {
      (this->*handler)(reinterpret_cast<NMUPDOWN*>(header)->iDelta > 0 ? 1 : -1);
    });
  };
  step(kGapSpin, &CFramegenGenPage::OnGapStep);
  step(kDataLengthSpin, &CFramegenGenPage::OnDataLengthStep);
  step(kFrameCountSpin, &CFramegenGenPage::OnFrameCountStep);
  // The edit fields tell of a lost focus, which checks what was typed.
  OnMessage(WM_COMMAND, [this](WPARAM wParam, LPARAM) -> LRESULT {
    // A failed check moves the focus to its field; the field that loses it then is not
    // checked again inside the first check.
    if (HIWORD(wParam) != EN_KILLFOCUS || checking_) return 0;
    checking_ = true;
    switch (LOWORD(wParam)) {
      case kGap: OnGapEdited(); break;
      case kDataLength: OnDataLengthEdited(); break;
      case kFrameCount: OnFrameCountEdited(); break;
      case kDestination: OnAddressEdited(true); break;
      case kSource: OnAddressEdited(false); break;
      default: break;
    }
    checking_ = false;
    return 0;
  });
}

void CFramegenGenPage::DoDataExchange(mfclite::CDataExchange& dx) {
  mfclite::DDX_Text(dx, kGap, gap);
  mfclite::DDX_Text(dx, kPayloadFileField, payloadFile);
  mfclite::DDX_Check(dx, kScramblerOff, scramblerOff);
  mfclite::DDX_Check(dx, kPatchScrambler, patchScrambler);
  mfclite::DDX_Text(dx, kFrameCount, app_.frameCount);
  mfclite::DDX_Text(dx, kDataLength, app_.dataLength);
  mfclite::DDX_Check(dx, kEndNegative, endNegative);
  mfclite::DDX_Check(dx, kCodingOff, codingOff);
  if (!dx.m_bSaveAndValidate) {
    mfclite::DDX_Text(dx, kSource, app_.sourceText);
    mfclite::DDX_Text(dx, kDestination, app_.destinationText);
    return;
  }
  if (!dx.Active()) return;
  OnAddressEdited(false);
  OnAddressEdited(true);
}

bool CFramegenGenPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  AcceptDroppedFile(*this, [this](const std::string& path) { OnPayloadFileDrop(path); });
  Fill(GetDlgItem(kMode), kModes);
  Fill(GetDlgItem(kPayload), kPayloads);
  Fill(GetDlgItem(kAddressKind), kAddressKinds);
  mfclite::CComboBox(GetDlgItem(kSquareWave)).AddString("Ethernet 802.3");
  mfclite::CComboBox(GetDlgItem(kSquareWave)).SetCurSel(0);
  app_.payloadKind = kAllZeros;

  const auto setUp = [this](int spinId, int fieldId, int low, int high, int position) {
    mfclite::CSpinButtonCtrl spin(GetDlgItem(spinId));
    winlite::SendMessage(spin.m_hWnd, UDM_SETBUDDY, WPARAM(GetDlgItem(fieldId)), 0);
    spin.SetRange32(low, high);
    spin.SetPos32(position);
  };
  setUp(kFrameCountSpin, kFrameCount, 1, 100, 1);
  setUp(kGapSpin, kGap, kLeastGap, kMostGap, kLeastGap);
  setUp(kDataLengthSpin, kDataLength, int(kShortestPayload), int(kLongestPayload), int(kLongestPayload));
  app_.frameCount = 1;
  app_.dataLength = kLongestPayload;
  gap = kLeastGap;
  app_.payloadOrder = 0;
  payloadFile.clear();
  app_.payloadPath.clear();

  Show(kPayloadFileField, false);
  Check(kSingle, true);
  Enable(kFrameCount, false);
  Enable(kFrameCountSpin, false);
  Check(kOutput10G, true);
  Check(kOutputXaui, false);
  Enable(kEndNegative, false);
  Enable(kCodingOff, false);
  patchScrambler = 1;
  endNegative = 1;
  random_.seed(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));

  Show(kSquareWave, false);
  Show(kSquareWaveLabel, false);
  UpdateData(false);
  ApplyGapRule(true);
  CCoding::Init_CRC32_Table();
  app_.output10G = true;
  app_.outputXaui = false;
  return true;
}

bool CFramegenGenPage::OnSetActive() {
  const bool ready = app_.connected && !app_.ports.empty() && Selected(kMode) == kModeFrames;
  Enable(kToDevice, ready);
  return CPropertyPage::OnSetActive();
}

int CFramegenGenPage::Selected(int id) const {
  const int position = mfclite::CComboBox(GetDlgItem(id)).GetCurSel();
  if (position < 0) return -1;
  if (id == kMode) return kModes[position].value;
  if (id == kPayload) return kPayloads[position].value;
  return position;
}

void CFramegenGenPage::Check(int id, bool on) {
  winlite::SendMessage(GetDlgItem(id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}
bool CFramegenGenPage::IsChecked(int id) const {
  return winlite::SendMessage(GetDlgItem(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}
void CFramegenGenPage::Enable(int id, bool on) { winlite::EnableWindow(GetDlgItem(id), on); }
void CFramegenGenPage::Show(int id, bool on) { winlite::ShowWindow(GetDlgItem(id), on ? SW_SHOW : SW_HIDE); }

void CFramegenGenPage::EnableFrameControls(bool on) {
  for (int id : {kPayload, kAddressKind, kDestination, kSource, kDataLength, kDataLengthSpin, kGap, kPayloadFileField,
                 kSingle, kMultiple, kOutput10G, kOutputXaui, kFrameCountSpin, kGapSpin, kToDevice})
    Enable(id, on);
  Enable(kFrameCount, false);
}

void CFramegenGenPage::OnModeChange() {
  const int position = mfclite::CComboBox(GetDlgItem(kMode)).GetCurSel();
  if (position == 0) {
    EnableFrameControls(true);
    Enable(kToDevice, app_.connected && !app_.ports.empty());
    Check(kScramblerOff, false);
    scramblerOff = 0;
    const bool tenG = IsChecked(kOutput10G);
    Enable(kScramblerOff, tenG);
    Enable(kPatchScrambler, tenG);
    Enable(kEndNegative, !tenG);
    Enable(kCodingOff, !tenG);
    Show(kSquareWave, false);
    Show(kSquareWaveLabel, false);
    Check(kSingle, true);
    Check(kMultiple, false);
    return;
  }
  EnableFrameControls(false);
  for (int id : {kPatchScrambler, kScramblerOff, kEndNegative, kCodingOff}) Enable(id, false);
  Check(kSingle, true);
  Check(kMultiple, false);
  app_.frameCount = 1;
  mfclite::CSpinButtonCtrl(GetDlgItem(kFrameCountSpin)).SetPos32(1);
  if (position != kSquareWavePosition) {
    Show(kSquareWave, false);
    Show(kSquareWaveLabel, false);
    UpdateData(false);
    return;
  }
  Show(kSquareWave, true);
  Show(kSquareWaveLabel, true);
  mfclite::CComboBox squareWave(GetDlgItem(kSquareWave));
  squareWave.ResetContent();
  for (int half = 4; half <= 11; ++half)
    squareWave.AddString(std::to_string(half) + " 1's, " + std::to_string(half) + " 0's");
  squareWave.SetCurSel(0);
  SetDlgItemText(kSquareWaveLabel, "Length of Square Wave");
  UpdateData(false);
  OnSquareWaveChange();
}

void CFramegenGenPage::OnSquareWaveChange() {
  UpdateData(false);
  halfPeriod = 4 + std::max(mfclite::CComboBox(GetDlgItem(kSquareWave)).GetCurSel(), 0);
  mfclite::CSpinButtonCtrl spin(GetDlgItem(kDataLengthSpin));
  spin.SetRange32(int(kShortestPayload), int(kLongestPayload));
  spin.SetPos32(int(kLongestPayload));
  SetDlgItemText(kDataLength, std::to_string(kLongestPayload));
}

void CFramegenGenPage::ShowPayloadFile() {
  Show(kPayloadFileField, true);
  SetDlgItemText(kPayloadFileField, payloadFile);
  ShowPathEnd(GetDlgItem(kPayloadFileField));
}

void CFramegenGenPage::OnPayloadChange() {
  payloadFile.clear();
  app_.payloadPath.clear();
  Show(kPayloadFileField, false);
  app_.payloadOrder = 0;
  app_.payloadKind = kAllZeros;
  const int value = Selected(kPayload);
  if (value == 1) {
    app_.payloadKind = kAllOnes;
  } else if (value == 2) {
    app_.payloadKind = kAlternating;
  } else if (value >= 5 && value <= 31) {
    app_.payloadOrder = value;
  } else if (value == kPayloadFile) {
    app_.payloadKind = kPayloadFile;
    std::string title;
    ChooseFile(kPayloadFileKind, payloadFile, title, true, m_hWnd);
  }
  app_.payloadPath = payloadFile;
  if (!payloadFile.empty()) {
    ShowPayloadFile();
  } else if (value == kPayloadFile) {
    // Nothing chosen: the payload stays all zeros, as the combo then says.
    app_.payloadKind = kAllZeros;
    mfclite::CComboBox(GetDlgItem(kPayload)).SetCurSel(0);
  }
}

void CFramegenGenPage::OnPayloadFileDrop(const std::string& path) {
  payloadFile = path;
  app_.payloadPath = path;
  UpdateData(false);
  ShowPayloadFile();
  mfclite::CComboBox(GetDlgItem(kPayload)).SetCurSel(kFromFile);
  app_.payloadKind = kPayloadFile;
  app_.payloadOrder = 0;
}

void CFramegenGenPage::OnAddressKindChange() {
  app_.ApplyAddressKind(Selected(kAddressKind));
  SetDlgItemText(kDestination, app_.destinationText);
}

void CFramegenGenPage::OnAddressEdited(bool destination) {
  const int id = destination ? kDestination : kSource;
  std::string& text = destination ? app_.destinationText : app_.sourceText;
  std::uint64_t& value = destination ? app_.destinationValue : app_.sourceValue;
  std::string typed = GetDlgItemText(id);
  if (typed.empty()) typed = text;
  std::string display;
  std::uint64_t parsed = 0;
  if (CFramegenApp::NormalizeMacText(typed, display, parsed)) {
    text = display;
    value = parsed;
  }
  SetDlgItemText(id, text);
}

namespace {
// The number in a field, 0 when there is none.
int FieldNumber(const mfclite::CWnd& page, int id) {
  try {
    return std::stoi(page.GetDlgItemText(id));
  } catch (const std::exception&) {
    return 0;
  }
}
}  // namespace

void CFramegenGenPage::OnFrameCountStep(int delta) {
  int count = FieldNumber(*this, kFrameCount) + delta;
  if (count <= 0) count = kMostFrames;
  if (count > kMostFrames) count = 1;
  app_.frameCount = count;
  SetDlgItemText(kFrameCount, std::to_string(count));
}

void CFramegenGenPage::OnDataLengthStep(int delta) {
  int length = FieldNumber(*this, kDataLength) + 4 * delta;
  if (length < int(kShortestPayload)) length = int(kLongestPayload);
  if (length > int(kLongestPayload)) length = int(kShortestPayload);
  app_.dataLength = unsigned(length);
  SetDlgItemText(kDataLength, std::to_string(length));
}

void CFramegenGenPage::OnGapStep(int delta) {
  int value = FieldNumber(*this, kGap);
  if (delta < 0) {
    if (value > kLeastGap) value -= 4;
    gapUp_ = false;
  } else {
    if (value < kMostGap) value += 4;
    gapUp_ = true;
  }
  gap = value;
  ApplyGapRule(gapUp_);
}

void CFramegenGenPage::ApplyGapRule(bool up) {
  gap = IsChecked(kOutputXaui) ? AdjustGapXaui(app_.dataLength, gap, up) : AdjustGap10G(app_.dataLength, gap, up);
  SetDlgItemText(kGap, std::to_string(gap));
}

void CFramegenGenPage::OnGapEdited() {
  if (UpdateData(true)) ApplyGapRule(gapUp_);
}

void CFramegenGenPage::OnDataLengthEdited() {
  gap = kLeastGap;
  SetDlgItemText(kGap, std::to_string(gap));
  if (!UpdateData(true)) return;
  app_.dataLength = std::clamp(app_.dataLength, kShortestPayload, kLongestPayload);
  SetDlgItemText(kDataLength, std::to_string(app_.dataLength));
  ApplyGapRule(true);
}

void CFramegenGenPage::OnFrameCountEdited() {
  if (!UpdateData(true)) return;
  if (app_.frameCount > kMostFrames) {
    app_.frameCount = kMostFrames;
    UpdateData(false);
  }
}

void CFramegenGenPage::OnMultiple() {
  Check(kMultiple, true);
  Check(kSingle, false);
  Enable(kFrameCount, true);
  Enable(kFrameCountSpin, true);
}

void CFramegenGenPage::OnSingle() {
  Check(kSingle, true);
  Check(kMultiple, false);
  Enable(kFrameCount, false);
  Enable(kFrameCountSpin, false);
  app_.frameCount = 1;
  SetDlgItemText(kFrameCount, "1");
}

void CFramegenGenPage::OnOutputXaui() {
  Check(kOutputXaui, true);
  Check(kOutput10G, false);
  Enable(kEndNegative, true);
  Enable(kCodingOff, true);
  Enable(kScramblerOff, false);
  Enable(kPatchScrambler, false);
  gap = kLeastGap;
  ApplyGapRule(true);
  app_.output10G = false;
  app_.outputXaui = true;
}

void CFramegenGenPage::OnOutput10G() {
  Check(kOutput10G, true);
  Check(kOutputXaui, false);
  Enable(kEndNegative, false);
  Enable(kCodingOff, false);
  Enable(kScramblerOff, true);
  Enable(kPatchScrambler, !IsChecked(kScramblerOff));
  gap = kLeastGap;
  ApplyGapRule(true);
  app_.output10G = true;
  app_.outputXaui = false;
}

void CFramegenGenPage::OnScramblerOff() { Enable(kPatchScrambler, !IsChecked(kScramblerOff)); }
