// qzTavAboutDlg.h - the about box with the running program's product version, and the version
// texts the program file carries
#pragma once

#include <string>

#include "mfclite/cdialog.h"

// The program's ProductVersion read from the program file at the path: "" when the file cannot
// be read; without version texts in it the reason is shown in a box captioned "Error" and the
// text is "Error getting version".
std::string GetModuleProductVersion(const std::string& modulePath);

// Dialog 101, "About Velmora 38605": the version (control 1127) and the maker's addresses.
//   CqzTavAboutDlg about(programPath, GetMainFrame());
//   about.DoModal();
class CqzTavAboutDlg : public mfclite::CDialog {
 public:
  static constexpr int kVersionText = 1127;

  CqzTavAboutDlg(std::string modulePath, mfclite::CWnd* parent);
  bool OnInitDialog() override;

 private:
  std::string modulePath_;
};
