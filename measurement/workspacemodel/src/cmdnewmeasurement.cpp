// cmdnewmeasurement.cpp - the New Measurement and New Workspace commands
#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "mdimeasurement/qzMDI.h"
#include "mdimeasurement/qzMeasureDoc.h"
#include "newmeasurement/qzSelectMeasSheet.h"
#include "qzcommon/qzException.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzCMDBase.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

// Runs the sheet; OK on the New page creates its measurement (given back), in a new workspace
// when asked; an example chosen is opened. False when nothing was chosen. The sheet is a dialog
// over the main window.
bool RunSelectionSheet(int mode, bool newWorkspace, CqzMeasureDoc*& created) {
  CqzSelectMeasSheet sheet(mode, GetMainFrame());
  if (sheet.DoModal() != winlite::IDOK) return false;
  CqzWorkspaceModel* model = GetWorkspaceModel();
  if (sheet.Result() == &sheet.m_samplePage) {
    if (!sheet.m_samplePage.m_path.empty()) model->OpenDocumentFile(sheet.m_samplePage.m_path);
    return true;
  }
  if (sheet.Result() != &sheet.m_newPage) return false;
  if (newWorkspace) model->NewWorkspace();
  const CqzMeasureItem item = sheet.m_newPage.m_item;
  created = model->CreateMeasurement(item);
  return true;
}

// The sheet, then, once it is gone, a new measurement's control property sheet.
bool SelectAndOpen(int mode, bool newWorkspace) {
  CqzMeasureDoc* created = nullptr;
  if (!RunSelectionSheet(mode, newWorkspace, created)) return false;
  if (created)
    if (IqzMDI* window = created->GetWindow()) window->ShowProperties();
  return true;
}

}  // namespace

bool CqzCMDAddNewMeas::Execute() {
  if (GetWorkspaceModel()->GetMeasurementControlCount() <= 0) {
    CqzException("Unable to invoke new measurement dialog - no measurement controls registered").ReportError();
    return false;
  }
  return SelectAndOpen(1, false);
}

bool CqzCMDNewWorkspace::Execute() {
  if (GetWorkspaceModel()->CloseWorkspace(true) != winlite::IDYES) return false;
  return SelectAndOpen(0, true);
}
