// connectdialog.cpp - the connection resolution dialog: the server list, the connection test
// with its animation, and the three ways out
#include "mfclite/ddx.h"
#include "qzframework/pages/qzMeasBaseConnectDlg.h"
#include "qzframework/pages/qzMeasConnectDefaults.h"
#include "qzframework/pages/qzMeasPageAnimation.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/qzPlugNPlayBase.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/cursor.h"
#include "winlite/messages.h"
#include "winlite/messagebeep.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

constexpr DWORD kTab = WS_TABSTOP;

// Built once, on the first call, and shared by every dialog made afterwards. The labels have id -1
// because no code addresses them. "Work Offline" carries IDCANCEL, the id a Windows dialog also
// uses for the Escape key.
const DialogTemplate& ConnectTemplate() {
  static const DialogTemplate dialog = QzCaptionDialog(
      "Connection Resolution", 250, 136,
      {{WC_STATIC,
        "Enter the information below and choose \"OK\" to establish a new server connection or choose "
        "\"Work Offline\" to continue open operation",
        -1, 7, 7, 236, 26, SS_LEFT},
       {WC_STATIC, "Server", -1, 7, 42, 40, 8, SS_LEFT},
       {WC_COMBOBOX, "", CqzMeasBaseConnectDlg::kServerCombo, 50, 40, 120, 80, CBS_DROPDOWN | kTab},
       {WC_STATIC, "Port", -1, 7, 60, 40, 8, SS_LEFT},
       {WC_EDIT, "", CqzMeasBaseConnectDlg::kPortEdit, 50, 58, 50, 12, ES_AUTOHSCROLL | kTab},
       {WC_STATIC, "Analyzer: ", -1, 7, 78, 40, 8, SS_LEFT},
       {WC_STATIC, "", CqzMeasBaseConnectDlg::kAnalyzerText, 50, 78, 120, 8, SS_LEFT},
       {WC_STATIC, "Generator: ", -1, 7, 92, 40, 8, SS_LEFT},
       {WC_STATIC, "", CqzMeasBaseConnectDlg::kGeneratorText, 50, 92, 120, 8, SS_LEFT},
       {WC_STATIC, "", CqzMeasBaseConnectDlg::kAnimation, 180, 40, 60, 40, SS_LEFT},
       {WC_BUTTON, "OK", IDOK, 7, 114, 60, 14, BS_DEFPUSHBUTTON | kTab},
       {WC_BUTTON, "Work Offline", IDCANCEL, 95, 114, 60, 14, BS_PUSHBUTTON | kTab},
       {WC_BUTTON, "Abort", CqzMeasBaseConnectDlg::kAbortButton, 183, 114, 60, 14, BS_PUSHBUTTON | kTab}});
  return dialog;
}

}  // namespace

// Abort needs its own handler because its id is not one of the standard dialog ids. DoModal then
// returns kAbort, which the caller can tell apart from IDOK and IDCANCEL.
CqzMeasBaseConnectDlg::CqzMeasBaseConnectDlg(mfclite::CWnd* parent) : CDialog(ConnectTemplate(), parent) {
  OnCommand(kAbortButton, [this] { EndDialog(kAbort); });
}

void CqzMeasBaseConnectDlg::DoDataExchange(mfclite::CDataExchange& dx) {
  mfclite::DDX_Text(dx, kServerCombo, m_strServer);
  mfclite::DDX_Text(dx, kPortEdit, m_strPort);
}

// The caller must have set the string members before DoModal. The base class runs first, and the
// fills below then have the last word on what the controls show.
bool CqzMeasBaseConnectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  animation_ = QzPutAnimationIntoFrame(m_hWnd, kAnimation, kAnimationClip);
  SetDlgItemText(kAnalyzerText, m_strAnalyzer);
  SetDlgItemText(kGeneratorText, m_strGenerator);
  // The edit starts at the default port whatever the request held. m_strPort takes the shown text
  // when OnOK calls UpdateData(true).
  SetDlgItemText(kPortEdit, kQzDefaultPort);
  FillServerList();
  return true;
}

void CqzMeasBaseConnectDlg::FillServerList() {
  const HWND combo = GetDlgItem(kServerCombo);
  const auto listed = [&](const std::string& text) {
    return winlite::SendMessage(combo, CB_FINDSTRING, WPARAM(-1), LPARAM(text.c_str())) != CB_ERR;
  };
  const auto addAndSelect = [&](const std::string& text) {
    // CB_ADDSTRING answers the index of the new entry, which goes straight into CB_SETCURSEL, so
    // the entry just added is the one selected.
    winlite::SendMessage(combo, CB_SETCURSEL, WPARAM(winlite::SendMessage(combo, CB_ADDSTRING, 0, LPARAM(text.c_str()))), 0);
  };
  CqzPlugNPlayBase::NameList servers;
  // Without a list the edit field keeps the caller's server text alone.
  if (platform_ == nullptr || platform_->GetServerList(servers, kQzDefaultPort) < 0) return;
  for (const std::string& server : servers) winlite::SendMessage(combo, CB_ADDSTRING, 0, LPARAM(server.c_str()));
  if (listed(kQzDefaultServer))
    winlite::SendMessage(combo, CB_SETCURSEL, 0, 0);
  else
    addAndSelect(kQzDefaultServer);
  // Comes after the default server so that a caller's server missing from the list is added and
  // ends up as the selection.
  if (!m_strServer.empty() && !listed(m_strServer)) addAndSelect(m_strServer);
}

// The three buttons are disabled while the clip plays, so a click can neither end the dialog nor
// start a second test during the first.
void CqzMeasBaseConnectDlg::SetAnimationPlaying(bool playing) {
  QzPlayAnimation(animation_, kAnimationClip, playing);
  for (const int button : {int(IDOK), int(IDCANCEL), kAbortButton}) winlite::EnableWindow(GetDlgItem(button), !playing);
}

// Tests m_strServer and m_strPort, not the controls, so UpdateData(true) must have run before.
// Without a platform the answer is false, as it is for a negative status.
bool CqzMeasBaseConnectDlg::TestConnection() {
  SetWindowCursor(m_hWnd, IDC_WAIT);
  SetAnimationPlaying(true);
  QzPumpWhileAnimating(m_hWnd);
  const bool answered = platform_ != nullptr && platform_->TestConnection(m_strServer, m_strPort) >= 0;
  SetAnimationPlaying(false);
  SetWindowCursor(m_hWnd, IDC_ARROW);
  return answered;
}

// The dialog closes with IDOK only after the server has answered. A failed test leaves it open for
// another try or one of the other two ways out.
void CqzMeasBaseConnectDlg::OnOK() {
  if (!UpdateData(true)) return;
  if (TestConnection()) {
    EndDialog(IDOK);
    return;
  }
  MessageBeep(MB_OK);
  MessageBox("Connection test failed - Server name or port is invalid or server is not responding", "",
             MB_OK);
  // Puts the first list entry in place of the server that failed; the port edit keeps its text.
  winlite::SendMessage(GetDlgItem(kServerCombo), CB_SETCURSEL, 0, 0);
}

// The returned function holds the platform by reference, so the platform must outlive it. Each
// call builds a fresh dialog from the request.
QzConnectDialog QzMakeConnectDialog(CqzPlugNPlayBase& platform, winlite::HWND parent) {
  return [&platform, parent](QzConnectRequest& request) {
    mfclite::CWnd owner;
    if (parent != nullptr) owner.Attach(parent);
    CqzMeasBaseConnectDlg dialog(parent != nullptr ? &owner : nullptr);
    dialog.m_strAnalyzer = request.analyzer;
    dialog.m_strGenerator = request.generator;
    dialog.m_strServer = request.server;
    dialog.m_strPort = request.port;
    dialog.SetPlatform(&platform);
    const int answer = int(dialog.DoModal());
    // owner only borrows the caller's window handle and gives it up here, before it goes out of
    // scope.
    if (parent != nullptr) owner.Detach();
    // Only OK writes back to the request. After "Work Offline" or Abort it keeps the caller's
    // server and port, and the answer alone says which way out was taken.
    if (answer == IDOK) {
      request.server = dialog.m_strServer;
      request.port = dialog.m_strPort;
    }
    return answer;
  };
}
