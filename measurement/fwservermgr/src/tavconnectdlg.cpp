// tavconnectdlg.cpp - the Connection dialog
#include "fwservermgr/qzTavConnectDlg.h"

#include <chrono>
#include <optional>
#include <vector>

#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "fwservermgr/qzFWServerMgr.h"
#include "fwservermgr/qzServerSearch.h"
#include "mfclite/ccombobox.h"
#include "mfclite/cwaitcursor.h"
#include "mfclite/ddx.h"
#include "winlite/controls/animate.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/messagebeep.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

using namespace winlite;

constexpr char kStandardPort[] = "2203";
constexpr int kTestDispatchMs = 500;

DialogTemplate ConnectTemplate() {
  DialogTemplate dialog;
  dialog.caption = "Connection";
  dialog.cx = 274;
  dialog.cy = 130;
  dialog.items = {
      {WC_STATIC,
       "The server may either run on a local computer or on a remote controller.  Enter the network host or "
       "LOCALHOST and the port the server listens to.",
       1075, 24, 4, 231, 26, SS_LEFT},
      // The explanation takes three lines of the display's font; the animation's frame lies below.
      {WC_STATIC, "", CqzTavConnectDlg::kAnimateFrame, 100, 32, 78, 24, SS_LEFT},
      {WC_STATIC, "File:", 1078, 9, 59, 14, 12, SS_LEFT},
      {WC_EDIT, "", 1030, 36, 59, 175, 12, ES_READONLY | ES_AUTOHSCROLL | WS_BORDER},
      {WC_BUTTON, "Open File...", 1074, 217, 58, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_STATIC, "Server:", -1, 9, 75, 24, 12, SS_LEFT},
      {WC_COMBOBOX, "", CqzTavConnectDlg::kServerBox, 36, 75, 125, 50, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
      {WC_STATIC, "Port:", -1, 9, 91, 20, 12, SS_LEFT},
      {WC_EDIT, "", CqzTavConnectDlg::kPortEdit, 36, 91, 40, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
      {WC_BUTTON, "OK", IDOK, 84, 108, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Cancel", IDCANCEL, 140, 108, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

CqzFWSConnect& Connection() { return GetWorkspaceModel()->m_serverMgr.m_connection; }

}  // namespace

CqzTavConnectDlg::CqzTavConnectDlg(mfclite::CWnd* parent)
    : CDialog(ConnectTemplate(), parent), m_animateStyle(WS_CHILD | WS_VISIBLE | ACS_CENTER) {}

void CqzTavConnectDlg::DoDataExchange(mfclite::CDataExchange& dx) {
  mfclite::DDX_Text(dx, kServerBox, m_serverText);
  mfclite::DDX_Text(dx, kPortEdit, m_portText);
}

bool CqzTavConnectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int hidden : {1074, 1078, 1030}) winlite::ShowWindow(GetDlgItem(hidden), SW_HIDE);
  CreateAnimation();
  m_defaultServer = Connection().m_localServer;
  m_defaultPort = Connection().m_localPort;
  // The server and port in use are offered at once; the answering servers join the list when
  // the search, on a thread of its own, has found them.
  CqzFWSConnect& connection = Connection();
  m_inUse = connection.m_open ? std::string(connection.m_server) : std::string();
  if (m_inUse.empty()) connection.ReadLastServer(m_inUse);
  winlite::SetDlgItemText(m_hWnd, kPortEdit, connection.m_open ? std::string(connection.m_port) : m_defaultPort);
  winlite::SetWindowText(GetDlgItem(kServerBox), m_inUse);
  connection.BackgroundSearch().Start(kStandardPort, m_hWnd, kServersFound);
  return true;
}

void CqzTavConnectDlg::CreateAnimation() {
  const HWND frame = GetDlgItem(kAnimateFrame);
  m_animateRect = winlite::GetClientRect(frame);
  m_animateStyle |= ACS_CENTER | ACS_TRANSPARENT;
  winlite::RegisterAnimateControl();
  m_animate = winlite::CreateWindow(ANIMATE_CLASS, "", m_animateStyle, m_animateRect, frame, kAnimateFrame);
  LoadAnimation(kClip);
}

bool CqzTavConnectDlg::FillServerList() {
  try {
    std::vector<std::string> names;
    if (Connection().GetServerNames(names, kStandardPort) < 0) return false;
    std::string last;
    Connection().ReadLastServer(last);
    OfferServers(names, last);
    return true;
  } catch (...) {
    shell::Report(shell::kUnknownException, "FWServerMgr/qzTavConnectDlg", __LINE__);
    return false;
  }
}

void CqzTavConnectDlg::OfferServers(const std::vector<std::string>& names, const std::string& chosen) {
  mfclite::CComboBox box(GetDlgItem(kServerBox));
  box.SendMessage(CB_RESETCONTENT, 0, 0);
  for (const std::string& name : names) box.AddString(name);
  int found = static_cast<int>(box.SendMessage(CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(chosen.c_str())));
  if (!chosen.empty() && found < 0) found = box.AddString(chosen);
  box.SetCurSel(found < 0 ? 0 : found);
}

void CqzTavConnectDlg::OnServersFound() {
  const std::optional<CqzFWSConnect::ServerSearch> found = Connection().BackgroundSearch().Result();
  if (!found) return;
  try {
    std::vector<std::string> names;
    if (CqzFWSConnect::TakeServerNames(*found, names) < 0) return;
    // A server the user has typed meanwhile stays in the box; otherwise the one in use is chosen.
    const HWND box = GetDlgItem(kServerBox);
    const std::string typed = winlite::GetWindowText(box);
    OfferServers(names, m_inUse);
    if (typed != m_inUse) winlite::SetWindowText(box, typed);
  } catch (...) {
    shell::Report(shell::kUnknownException, "FWServerMgr/qzTavConnectDlg", __LINE__);
  }
}

bool CqzTavConnectDlg::SearchingServers() { return Connection().BackgroundSearch().Running(); }

void CqzTavConnectDlg::OnSelchangeServer() {
  mfclite::CComboBox box(GetDlgItem(kServerBox));
  if (box.GetLBText(box.GetCurSel()) != "LOCALHOST") return;
  m_portText = m_defaultPort;
  winlite::SetDlgItemText(m_hWnd, kPortEdit, m_portText);
}

bool CqzTavConnectDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == kServersFound) {
    OnServersFound();
    result = 0;
    return true;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == kServerBox && HIWORD(wParam) == CBN_SELCHANGE) {
    OnSelchangeServer();
    result = 0;
    return true;
  }
  return CDialog::OnWndMsg(message, wParam, lParam, result);
}

void CqzTavConnectDlg::LoadAnimation(int clip) {
  if (!m_animate) return;
  winlite::SendMessage(m_animate, ACM_STOP, 0, 0);
  winlite::SendMessage(m_animate, ACM_OPEN, 0, 0);
  winlite::SetStyle(m_animate, m_animateStyle);
  winlite::MoveWindow(m_animate, m_animateRect);
  winlite::ShowWindow(m_animate, SW_SHOW);
  winlite::SendMessage(m_animate, ACM_OPEN, 0, clip);
  winlite::InvalidateRect(m_hWnd);
  winlite::UpdateWindow(m_hWnd);
}

void CqzTavConnectDlg::EnableButtons(bool enable) {
  winlite::EnableWindow(GetDlgItem(IDOK), enable);
  winlite::EnableWindow(GetDlgItem(IDCANCEL), enable);
}

bool CqzTavConnectDlg::TestConnection() {
  mfclite::CWaitCursor wait;
  m_animateStyle |= ACS_AUTOPLAY;
  LoadAnimation(kClip);
  EnableButtons(false);
  // The dialog stays responsive a moment while the clip runs.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTestDispatchMs);
  while (std::chrono::steady_clock::now() < until) {
    MSG msg;
    if (winlite::PeekMessage(msg, true)) winlite::DispatchMessage(msg);
  }
  bool answers = false;
  Connection().TestServer(m_serverText.c_str(), m_portText.c_str(), answers);
  m_animateStyle &= ~ACS_AUTOPLAY;
  LoadAnimation(kClip);
  EnableButtons(true);
  return answers;
}

void CqzTavConnectDlg::OnOK() {
  if (!UpdateData(true)) return;
  mfclite::CComboBox box(GetDlgItem(kServerBox));
  if (!TestConnection()) {
    winlite::MessageBeep(0);
    shell::ShowMessage("Connection test failed - Server name or port is invalid or server is not responding",
                       MB_OK);
    box.SetCurSel(0);
    return;
  }
  if (Connection().OpenConnection(m_serverText.c_str(), m_portText.c_str()) != 0) {
    winlite::MessageBeep(0);
    box.SetCurSel(0);
    return;
  }
  EndDialog(IDOK);
}
