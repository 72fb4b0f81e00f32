// qzTavAboutDlg.h - the about box with the running program's product version, and the version
// texts the program file carries
#pragma once

#include <string>

#include "mfclite/cdialog.h"
#include "qzcommon/qzModuleVersion.h"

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
