// settingsdialog.cpp - the GPIB Settings: the terminator as a choice, a typed number and a name
#include <cstdio>

#include "busgateway/gatewaydialogs.h"
#include "busgateway/gatewaynames.h"
#include "busgateway/gatewaytemplates.h"
#include "mfclite/ccombobox.h"
#include "mfclite/cspinbuttonctrl.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/editfocus.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

using namespace gateway;

namespace {

constexpr int kOffered[] = {9, 10, 12, 13};  // HT LF FF CR
constexpr int kLeastTimeoutMs = 10;
constexpr int kMostTimeoutMs = 10000;
constexpr int kHidden[] = {kTimeoutsGroup, kReadTimeoutLabel,  kReadTimeout,      kReadTimeoutSpin,
                           kWriteTimeoutLabel, kWriteTimeout, kWriteTimeoutSpin, kReturnButton};

std::string Hex(int character) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02x", character);
  return text;
}

bool Checked(winlite::HWND box) { return winlite::SendMessage(box, winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED; }

}  // namespace

CGpibSettingsDlg::CGpibSettingsDlg(winlite::HWND mainWindow, const GatewayTransferBlock& block)
    : CDialog(SettingsTemplate(), nullptr), mainWindow_(mainWindow), block_(block) {
  OnCommand(kTerminatorNone, [this] { OnNone(); });
  OnCommand(kTerminatorChoice, [this] { OnChoice(); });
  OfferGatewayHelp(*this);
}

bool CGpibSettingsDlg::OnInitDialog() {
  for (const int id : kHidden) winlite::ShowWindow(GetDlgItem(id), winlite::SW_HIDE);
  for (const int arrows : {kReadTimeoutSpin, kWriteTimeoutSpin}) {
    mfclite::CSpinButtonCtrl(GetDlgItem(arrows)).SetRange32(kLeastTimeoutMs, kMostTimeoutMs);
  }
  SetDlgItemText(kReadTimeout, std::to_string(block_.readTimeoutMs));
  SetDlgItemText(kWriteTimeout, std::to_string(block_.writeTimeoutMs));
  winlite::SendMessage(GetDlgItem(kTerminatorNone), winlite::BM_SETCHECK,
                       block_.terminatorOn != 0 ? winlite::BST_UNCHECKED : winlite::BST_CHECKED, 0);
  mfclite::CComboBox choice(GetDlgItem(kTerminatorChoice));
  for (const int character : kOffered) choice.AddString(TerminatorName(character));
  OnNone();
  ShowTerminator();
  return true;
}

void CGpibSettingsDlg::ShowTerminator() {
  SetDlgItemText(kTerminatorInput, Hex(block_.terminator));
  ShowName();
}

void CGpibSettingsDlg::ShowName() { SetDlgItemText(kTerminatorName, TerminatorName(block_.terminator)); }

void CGpibSettingsDlg::OnNone() {
  const bool on = !Checked(GetDlgItem(kTerminatorNone));
  winlite::EnableWindow(GetDlgItem(kTerminatorInput), on);
  winlite::EnableWindow(GetDlgItem(kTerminatorChoice), on);
}

void CGpibSettingsDlg::OnChoice() {
  const int index = mfclite::CComboBox(GetDlgItem(kTerminatorChoice)).GetCurSel();
  if (index < 0 || index >= int(std::size(kOffered))) return;
  block_.terminator = kOffered[index];
  ShowTerminator();
}

bool CGpibSettingsDlg::TakeInput() {
  const TerminatorInput input = ParseTerminatorInput(GetDlgItemText(kTerminatorInput));
  if (!input.valid) {
    MessageBox("Please enter a valid hex, octal or decimal number !", "Settings",
               winlite::MB_OK | winlite::MB_ICONINFORMATION);
    ShowTerminator();
    winlite::SetFocus(GetDlgItem(kTerminatorInput));
    return false;
  }
  if (input.value > kMostTerminator) {
    MessageBox("Input exceeds " + MostTerminatorIn(input.kind), "Settings", winlite::MB_OK | winlite::MB_ICONINFORMATION);
    winlite::SetFocus(GetDlgItem(kTerminatorInput));
    return false;
  }
  block_.terminator = input.value;
  ShowName();
  return true;
}

bool CGpibSettingsDlg::OnWndMsg(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                                winlite::LRESULT& result) {
  if (message == winlite::WM_COMMAND && winlite::LOWORD(wParam) == kTerminatorInput &&
      winlite::HIWORD(wParam) == winlite::EN_KILLFOCUS) {
    OnInputLeft();
    result = 0;
    return true;
  }
  return CDialog::OnWndMsg(message, wParam, lParam, result);
}

// The typed number is read as soon as the focus leaves it. A refusal gives the focus back, and
// a click on OK that took the focus away is not taken as a confirmation.
void CGpibSettingsDlg::OnInputLeft() {
  if (reading_ || Checked(GetDlgItem(kTerminatorNone))) return;
  reading_ = true;
  lastRead_ = GetDlgItemText(kTerminatorInput);
  refusedOnLeave_ = !TakeInput();
  reading_ = false;
}

// A text typed since the last read is read now; a refused one keeps the dialog open.
void CGpibSettingsDlg::OnOK() {
  block_.terminatorOn = Checked(GetDlgItem(kTerminatorNone)) ? 0 : 1;
  if (block_.terminatorOn != 0) {
    const bool refused = refusedOnLeave_;
    refusedOnLeave_ = false;
    if (refused) return;
    const std::string typed = GetDlgItemText(kTerminatorInput);
    if (typed != lastRead_) {
      lastRead_ = typed;
      if (!TakeInput()) return;
    }
  }
  winlite::SendMessage(mainWindow_, SETTINGS_CHANGED, 0, winlite::LPARAM(&block_));
  winlite::PostMessage(mainWindow_, SETTINGSDLG_CLOSED, 0, 0);
}

void CGpibSettingsDlg::OnCancel() { winlite::PostMessage(mainWindow_, SETTINGSDLG_CLOSED, 0, 0); }
