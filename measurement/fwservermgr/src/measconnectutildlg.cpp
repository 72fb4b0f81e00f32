// measconnectutildlg.cpp - the Connection dialog with its file row, over a measurement file
#include "fwservermgr/qzMeasConnectUtilDlg.h"

#include "framework/qzShellMessages.h"
#include "fwservermgr/qzMeasConnectUtil.h"
#include "mfclite/ccombobox.h"
#include "winlite/controls/combobox.h"
#include "winlite/messagebeep.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

CqzMeasConnectUtilDlg::CqzMeasConnectUtilDlg(CqzMeasConnectUtil& util, mfclite::CWnd* parent)
    : CqzTavConnectDlg(parent), m_util(&util) {
  OnCommand(kOpenFile, [this] { OnOpenFile(); });
}

bool CqzMeasConnectUtilDlg::OnInitDialog() {
  // The plain initialisation: the file row stays visible.
  CDialog::OnInitDialog();
  SetWindowText("Measurement Connection Utility");
  SetDlgItemText(kExplanation,
                 "Use 'Open File' to select the measurement then modify the connection information by entering the new "
                 "server address and port.");
  CreateAnimation();
  for (int id : {kServerBox, kPortEdit, static_cast<int>(winlite::IDOK)}) winlite::EnableWindow(GetDlgItem(id), false);
  while (m_path.empty() && !m_cancelled) OnOpenFile();
  return true;
}

void CqzMeasConnectUtilDlg::OnOpenFile() {
  const std::string kept = m_path;
  std::string extension;
  if (m_util->BrowseFile(m_path, extension) != winlite::IDOK) {
    m_path = kept;
    m_cancelled = true;
    return;
  }
  if (!m_util->ReadConnection(m_path, m_serverText, m_portText)) {
    m_path = kept;
    return;
  }
  for (int id : {kServerBox, kPortEdit, static_cast<int>(winlite::IDOK)}) winlite::EnableWindow(GetDlgItem(id), true);
  FillServerList();
  SelectServer();
  if (m_portText.empty()) m_portText = kStandardPort;
  SetDlgItemText(kPortEdit, m_portText);
  SetDlgItemText(kFileEdit, m_path);
}

void CqzMeasConnectUtilDlg::SelectServer() {
  mfclite::CComboBox box(GetDlgItem(kServerBox));
  if (m_serverText.empty()) {
    box.SetCurSel(0);
    return;
  }
  int found = static_cast<int>(box.SendMessage(winlite::CB_FINDSTRING, 0, reinterpret_cast<winlite::LPARAM>(m_serverText.c_str())));
  if (found < 0) found = box.AddString(m_serverText);
  box.SetCurSel(found);
}

void CqzMeasConnectUtilDlg::OnOK() {
  if (!UpdateData(true)) return;
  m_testPassed = TestConnection();
  if (m_testPassed) {
    EndDialog(winlite::IDOK);
    return;
  }
  winlite::MessageBeep(0);
  if (shell::ShowMessage("Connection test failed - Server name or port is invalid or server is not responding.\n"
                         "Do you want to save the new settings anyway?",
                         winlite::MB_ICONQUESTION | winlite::MB_YESNO) == winlite::IDYES)
    EndDialog(winlite::IDOK);
}
