// serverconfigdlg.cpp - the server configuration dialog
#include "sysstart/serverconfigdlg.h"

#include "mfclite/ddx.h"
#include "winlite/controls.h"

namespace {

using namespace winlite;
using namespace serverconfig;

constexpr char kHintText[] =
    "You can connect to a firmware server that\r\r\nis on another machine.  Just activate the\r\r\ncheckbox below, and "
    "fill in the host name and\r\r\nhost port fields.\r\r\n\r\r\nHINT: host port is usually 2203.";

winlite::DialogTemplate ServerTemplate() {
  winlite::DialogTemplate dialog;
  dialog.caption = "Server configuration";
  dialog.cx = 200;
  dialog.cy = 150;
  dialog.items = {
      {WC_STATIC, "", kHint, 7, 7, 186, 64, SS_LEFT},
      {WC_BUTTON, "Use remote firmware server", kUseRemote, 7, 78, 120, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
      {WC_STATIC, "Host name", -1, 7, 96, 50, 8, SS_LEFT},
      {WC_EDIT, "", kHostName, 60, 94, 133, 12, ES_AUTOHSCROLL | WS_TABSTOP},
      {WC_STATIC, "Port number", -1, 7, 112, 50, 8, SS_LEFT},
      {WC_EDIT, "", kPort, 60, 110, 50, 12, ES_NUMBER | WS_TABSTOP},
      {WC_BUTTON, "OK", IDOK, 86, 129, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Cancel", IDCANCEL, 143, 129, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

CServerConfigDlg::CServerConfigDlg(mfclite::CWnd* parent) : CDialog(ServerTemplate(), parent) {}

bool CServerConfigDlg::OnInitDialog() {
  port = "2203";
  SetDlgItemText(kHint, kHintText);
  return CDialog::OnInitDialog();
}

void CServerConfigDlg::DoDataExchange(mfclite::CDataExchange& dx) {
  mfclite::DDX_Check(dx, kUseRemote, useRemote);
  mfclite::DDX_Text(dx, kHostName, hostName);
  mfclite::DDX_Text(dx, kPort, port);
}
