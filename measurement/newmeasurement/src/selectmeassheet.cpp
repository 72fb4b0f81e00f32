// selectmeassheet.cpp - the sheet in which the user starts a new measurement or workspace
#include "newmeasurement/qzSelectMeasSheet.h"

#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

std::vector<mfclite::CPropertyPage*> SheetPages(CqzListMeasPage& newPage) {
  const CqzMeasureMultiDocTemplate* measurements = GetWorkspaceModel()->m_measurements;
  if (measurements && measurements->GetControlCount() > 0) return {&newPage};
  return {};
}

}  // namespace

CqzSelectMeasSheet::CqzSelectMeasSheet(int mode, mfclite::CWnd* parent)
    : CqzSelectMeasPages(this),
      CPropertySheet(mode != 0 ? "Measurement" : "Workspace", SheetPages(m_newPage), parent),
      m_mode(mode),
      m_fileKind(mode != 0 ? "*.mcp" : "*.mws") {}

void CqzSelectMeasSheet::OnOK() {
  if (GetActiveIndex() >= 0 && GetPage(GetActiveIndex()) == &m_newPage) {
    m_result = &m_newPage;
    m_newPage.FillResult();
    m_newPage.SaveRecentChoices();
  }
  CPropertySheet::OnOK();
}
