// qzSelectMeasSheet.h - the sheet in which the user starts a new measurement or workspace
#pragma once

#include "mfclite/cpropertysheet.h"
#include "newmeasurement/qzListMeasPage.h"

// The pages, made before the sheet that lays itself out by them.
struct CqzSelectMeasPages {
  explicit CqzSelectMeasPages(mfclite::CDialog* sheet) : m_newPage(sheet) {}
  CqzListMeasPage m_newPage;
};

// Mode 1 ("Measurement") starts a measurement, mode 0 ("Workspace") a workspace. The New page is
// there when a measurement control is installed. After OK, m_result names the page whose result
// the caller takes (null when none).
//
//   CqzSelectMeasSheet sheet(1, nullptr);
//   if (sheet.DoModal() == IDOK && sheet.m_result == &sheet.m_newPage) ...;
class CqzSelectMeasSheet : public CqzSelectMeasPages, public mfclite::CPropertySheet {
 public:
  CqzSelectMeasSheet(int mode, mfclite::CWnd* parent);
  // The active New page gives its result and remembers its choices.
  void OnOK() override;

  int m_mode;
  const char* m_fileKind;
  mfclite::CPropertyPage* m_result = nullptr;
};
