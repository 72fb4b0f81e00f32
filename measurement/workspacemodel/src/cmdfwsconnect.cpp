// cmdfwsconnect.cpp - the Server Connection command
#include "fwservermgr/qzTavConnectDlg.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzCMDBase.h"

bool CqzCMDFWSconnect::Execute() {
  CqzTavConnectDlg dialog(nullptr);
  return dialog.DoModal() == winlite::IDOK;
}
