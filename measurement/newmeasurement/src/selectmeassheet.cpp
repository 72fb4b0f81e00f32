// selectmeassheet.cpp - the sheet in which the user starts a new measurement or workspace
#include "newmeasurement/qzSelectMeasSheet.h"

#include "framework/qzTavGlobals.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

std::vector<mfclite::CPropertyPage*> SheetPages(int mode, CqzSelectMeasPages& pages) {
  std::vector<mfclite::CPropertyPage*> shown;
  if (GetWorkspaceModel()->GetMeasurementControlCount() > 0) shown.push_back(&pages.m_newPage);
  if (mode == 0) shown.push_back(&pages.m_samplePage);
  return shown;
}

}  // namespace

CqzSelectMeasSheet::CqzSelectMeasSheet(int mode, mfclite::CWnd* parent)
    : CqzSelectMeasPages(this, mode),
      CPropertySheet(mode != 0 ? "Measurement" : "Workspace", SheetPages(mode, *this), parent),
      m_mode(mode),
      m_fileKind(mode != 0 ? "*.mcp" : "*.mws") {}

void CqzSelectMeasSheet::OnOK() {
  mfclite::CPropertyPage* active = GetActiveIndex() >= 0 ? GetPage(GetActiveIndex()) : nullptr;
  if (active == &m_newPage) {
    m_result = &m_newPage;
    m_newPage.FillResult();
  } else if (active == &m_samplePage) {
    m_result = &m_samplePage;
    m_samplePage.TakeSelection();
  }
  // The New page's choices are kept whenever it was filled.
  if (m_newPage.m_hWnd && !m_newPage.m_items.empty()) m_newPage.SaveRecentChoices();
  CPropertySheet::OnOK();
}
