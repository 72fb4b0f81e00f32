// serverquestions.h - the server window's two questions: all clients gone, and an internal error
#pragma once

#include "mfclite/cdialog.h"

#include <string>

// "%s - No Clients": Yes ends the server; the window closes it with No when a client connects.
//   CNoClientsDlg question(product, this);
//   if (question.DoModal() == serverdialog::kYes) ...
class CNoClientsDlg : public mfclite::CDialog {
public:
  CNoClientsDlg(const std::string& product, mfclite::CWnd* parent);
};

// "%s - Firmware Internal Error": ends with the id of the button chosen, Ignore (1),
// Proceed Others (2, the default) or Abort (1011).
class CInternalErrorDlg : public mfclite::CDialog {
public:
  CInternalErrorDlg(const std::string& product, const std::string& supportAddress, mfclite::CWnd* parent);
};
