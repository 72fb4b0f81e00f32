// qzMeasConnectUtilDlg.h - the Connection dialog over a measurement file: the file's server and
// port shown for editing, tested on OK
#pragma once

#include <string>

#include "fwservermgr/qzTavConnectDlg.h"

class CqzMeasConnectUtil;

// The Connection dialog (170) with its file row: it asks for a file when it opens (again until a
// file has been read or the choice is cancelled), and OK stays disabled until one has been read.
// A failed test on OK asks whether to keep the values anyway.
class CqzMeasConnectUtilDlg : public CqzTavConnectDlg {
 public:
  static constexpr int kFileEdit = 1030;
  static constexpr int kOpenFile = 1074;
  static constexpr int kExplanation = 1075;
  static constexpr char kStandardPort[] = "2203";

  CqzMeasConnectUtilDlg(CqzMeasConnectUtil& util, mfclite::CWnd* parent);
  bool OnInitDialog() override;
  void OnOK() override;
  void OnOpenFile();

  std::string m_path;
  bool m_testPassed = false;
  bool m_cancelled = false;

 private:
  // Selects the entry beginning with the server text (from the second entry on, wrapping
  // around), adding the text when none does; the first entry for an empty text.
  void SelectServer();

  CqzMeasConnectUtil* m_util;
};
