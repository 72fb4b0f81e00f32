// tavaboutdlg.cpp - the about box and the program's version texts
#include "framework/qzTavAboutDlg.h"

#include <fstream>

#include "winlite/controls.h"
#include "winlite/msgbox.h"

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
constexpr char kVersionMark[] = "@(#)ProductVersion";
constexpr char kNoVersionTexts[] = "The specified resource type cannot be found in the image file.";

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

std::string GetModuleProductVersion(const std::string& modulePath) {
  std::ifstream file(modulePath, std::ios::binary);
  if (!file) return "";
  // The search text itself lies in the file too, ended by its zero; the texts' entry has a blank.
  const std::string mark = std::string(kVersionMark) + " ";
  std::string window;
  char chunk[1 << 16];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    window.append(chunk, static_cast<std::size_t>(file.gcount()));
    const std::size_t at = window.find(mark);
    if (at == std::string::npos) {
      window.erase(0, window.size() > mark.size() ? window.size() - mark.size() : 0);
      continue;
    }
    const std::size_t start = at + mark.size(), end = window.find('\0', start);
    if (end != std::string::npos) return window.substr(start, end - start);
    window.erase(0, at);
  }
  MessageBox(nullptr, kNoVersionTexts, "Error", MB_OK | MB_ICONINFORMATION);
  return "Error getting version";
}

CqzTavAboutDlg::CqzTavAboutDlg(std::string modulePath, mfclite::CWnd* parent)
    : CDialog(AboutTemplate(), parent), modulePath_(std::move(modulePath)) {}

bool CqzTavAboutDlg::OnInitDialog() {
  const bool result = CDialog::OnInitDialog();
  SetDlgItemText(kVersionText, GetModuleProductVersion(modulePath_));
  return result;
}
