// tavaboutdlg.cpp - the about box and the program's version texts
#include "framework/qzTavAboutDlg.h"

#include "winlite/controls.h"

namespace {

using namespace winlite;

// The version texts, each "@(#)<key> <value>", kept in the program file for whoever reads it.
[[gnu::used]] const char kVersionTexts[] =
    "@(#)ProductVersion 5.2\0"
    "@(#)FileVersion 5.2.0.40729\0"
    "@(#)ProductName Velmora 38605 Measurements\0"
    "@(#)FileDescription Velmora 38605 Measurements Application\0"
    "@(#)InternalName Tav Workbench\0"
    "@(#)OriginalFilename gaugedesk.exe\0"
    "@(#)CompanyName Velmora\0"
    "@(#)LegalCopyright Copyright (C) Velmora";

DialogTemplate AboutTemplate() {
  DialogTemplate dialog;
  dialog.caption = "About Velmora 38605";
  dialog.cx = 334;
  dialog.cy = 175;
  dialog.items = {
      {WC_BUTTON, "Version Information:", -1, 7, 6, 145, 24, BS_GROUPBOX},
      {WC_STATIC, "Software: ", -1, 14, 17, 33, 8, SS_LEFT},
      {WC_STATIC, "Version", CqzTavAboutDlg::kVersionText, 60, 17, 65, 8, SS_LEFT},
      {WC_BUTTON, "OK", IDOK, 279, 6, 42, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "The Velmora 38605 system and its associated Velmora R2340A software is a product of: ", -1, 7, 34,
       314, 72, BS_GROUPBOX},
      {WC_STATIC, "Velmora", -1, 14, 45, 200, 8, SS_LEFT},
      {WC_STATIC, "Measurement Division", -1, 14, 57, 200, 8, SS_LEFT},
      {WC_STATIC, "Velmora Street 1", -1, 14, 69, 200, 8, SS_LEFT},
      {WC_STATIC, "Velmora City", -1, 14, 81, 200, 8, SS_LEFT},
      {WC_STATIC, "Velmora Land", -1, 14, 94, 200, 8, SS_LEFT},
      {WC_BUTTON, "If you need any help or information, the following support addresses may be contacted:", -1, 7,
       114, 314, 42, BS_GROUPBOX},
      {WC_STATIC, "support@velmora.invalid", -1, 14, 128, 200, 8, SS_LEFT},
      {WC_STATIC, "www.velmora.invalid", -1, 14, 142, 200, 8, SS_LEFT},
      {WC_STATIC, "Copyright (C) Velmora", -1, 8, 160, 190, 8, SS_LEFT},
  };
  return dialog;
}

}  // namespace

CqzTavAboutDlg::CqzTavAboutDlg(std::string modulePath, mfclite::CWnd* parent)
    : CDialog(AboutTemplate(), parent), modulePath_(std::move(modulePath)) {}

bool CqzTavAboutDlg::OnInitDialog() {
  const bool result = CDialog::OnInitDialog();
  SetDlgItemText(kVersionText, GetModuleProductVersion(modulePath_));
  return result;
}
