// qzSelectMeasSheet.h - the sheet in which the user starts a new measurement or workspace
#pragma once

#include "mfclite/cpropertysheet.h"
#include "newmeasurement/qzListMeasPage.h"
#include "newmeasurement/qzListSamplePage.h"

// The pages, made before the sheet that lays itself out by them.
struct CqzSelectMeasPages {
  CqzSelectMeasPages(mfclite::CDialog* sheet, int mode) : m_newPage(sheet), m_samplePage(sheet, mode) {}
  CqzListMeasPage m_newPage;
  CqzListSamplePage m_samplePage;
};

// Mode 1 ("Measurement") starts a measurement, mode 0 ("Workspace") a workspace. The New page is
// there when a measurement control is installed, the Examples page in workspace mode. After OK,
// m_result names the page whose result the caller takes (null when none).
//
//   CqzSelectMeasSheet sheet(1, nullptr);
//   if (sheet.DoModal() == IDOK && sheet.m_result == &sheet.m_newPage) ...;
class CqzSelectMeasSheet : public CqzSelectMeasPages, public mfclite::CPropertySheet {
 public:
  CqzSelectMeasSheet(int mode, mfclite::CWnd* parent);
  // The active page gives its result; the New page remembers its choices.
  void OnOK() override;
  // The page of the result: Browse on the Examples page ends the sheet on that page.
  const mfclite::CPropertyPage* Result() const { return m_samplePage.m_browsed ? &m_samplePage : m_result; }

  int m_mode;
  const char* m_fileKind;
  mfclite::CPropertyPage* m_result = nullptr;
};
