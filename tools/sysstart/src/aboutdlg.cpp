// aboutdlg.cpp - the about box, filled from the program's version texts
#include "sysstart/aboutdlg.h"

#include <string>

#include "winlite/controls.h"

namespace {

using namespace winlite;
using namespace aboutbox;

// The program's version texts.
constexpr char kProductName[] = "38605 2-System Start Utility";
constexpr char kProductVersion[] = "1.0.0";
constexpr char kFileDescription[] = "Starts two systems of the firmware server one after the other";
constexpr char kLegalCopyright[] = "Copyright (C) Velmora";

winlite::DialogTemplate AboutTemplate() {
  winlite::DialogTemplate dialog;
  dialog.caption = "About sysstart";
  dialog.cx = 220;
  dialog.cy = 70;
  dialog.items = {
      {WC_STATIC, "", kProduct, 7, 7, 206, 8, SS_LEFT},
      {WC_STATIC, "", kDescription, 7, 19, 206, 8, SS_LEFT},
      {WC_STATIC, "", kLegal, 7, 31, 206, 8, SS_LEFT},
      {WC_BUTTON, "OK", IDOK, 163, 49, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

CTwoSystemStartAboutDlg::CTwoSystemStartAboutDlg(mfclite::CWnd* parent) : CDialog(AboutTemplate(), parent) {}

bool CTwoSystemStartAboutDlg::OnInitDialog() {
  SetDlgItemText(kProduct, std::string(kProductName) + " " + kProductVersion);
  SetDlgItemText(kDescription, kFileDescription);
  SetDlgItemText(kLegal, kLegalCopyright);
  return CDialog::OnInitDialog();
}
