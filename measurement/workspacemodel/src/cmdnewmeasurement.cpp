// cmdnewmeasurement.cpp - the New Measurement and New Workspace commands
#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "mdimeasurement/qzMDI.h"
#include "mdimeasurement/qzMeasureDoc.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "newmeasurement/qzSelectMeasSheet.h"
#include "qzcommon/qzException.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzCMDBase.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

// Runs the sheet; OK on the New page creates its measurement, in a new workspace when asked, and
// shows its properties; an example chosen is opened. The sheet is a dialog over the main window.
bool RunSelectionSheet(int mode, bool newWorkspace) {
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
  // A new measurement opens with its control's property sheet.
  if (CqzMeasureDoc* doc = model->CreateMeasurement(item))
    if (IqzMDI* window = doc->GetWindow()) window->ShowProperties();
  return true;
}

}  // namespace

bool CqzCMDAddNewMeas::Execute() {
  const CqzMeasureMultiDocTemplate* measurements = GetWorkspaceModel()->m_measurements;
  if (!measurements || measurements->GetControlCount() <= 0) {
    CqzException("Unable to invoke new measurement dialog - no measurement controls registered").ReportError();
    return false;
  }
  return RunSelectionSheet(1, false);
}

bool CqzCMDNewWorkspace::Execute() {
  if (GetWorkspaceModel()->CloseWorkspace(true) != winlite::IDYES) return false;
  return RunSelectionSheet(0, true);
}
