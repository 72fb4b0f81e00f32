// workspacemenucommands.cpp - the workspace and measurement commands of the main menus
#include "workspacemodel/qzWorkspaceMenuCommands.h"

#include <cstdio>
#include <string>

#include "cfb/storage.h"
#include "com/stream.h"
#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "fwservermgr/qzMeasConnectUtil.h"
#include "mdimeasurement/qzMeasureChildFrame.h"
#include "mdimeasurement/qzMeasureDoc.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mdimeasurement/qzMeasureView.h"
#include "mfclite/cwnd.h"
#include "printing/qzPrintMgr.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzFileInformation.h"
#include "workspacemodel/qzSaveFileDialog.h"
#include "workspacemodel/qzSubjectsLocked.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;

// Asks for a workspace or a measurement and opens it as that kind, shown.
void OpenFileOfKind(short kind) {
  const bool workspace = kind == SqzFileInformation::kWorkspace;
  std::string path;
  if (!AskOpenFileName("", workspace ? "Open Workspace" : "Open Measurement",
                       {{workspace ? "Workspace (*.mws)" : "Measurement (*.mcp)", workspace ? "*.mws" : "*.mcp"},
                        {"All Files (*.*)", "*.*"}},
                       workspace ? "mws" : "mcp", path))
    return;
  GetWorkspaceModel()->OpenDocumentFile(path, kind, true);
}

// The window of the active measurement; null when none is active.
IqzMDI* ActiveMeasurementWindow() {
  CqzWorkspaceModel* model = GetWorkspaceModel();
  return model->m_measurements ? model->m_measurements->FindWindow(model->m_activeMeasurement.Value()) : nullptr;
}

// The framework's Save and Save As go to the active measurement's document; nothing happens
// without one.
void SaveActiveMeasurement(bool asNew) {
  IqzMDI* window = ActiveMeasurementWindow();
  if (!window) return;
  if (asNew)
    window->GetDocument()->DoSave("", true);
  else
    window->GetDocument()->DoFileSave();
}

void SaveWorkspaceCommand() {
  CqzWorkspaceModel* model = GetWorkspaceModel();
  SubjectsLocked locked{&model->m_activeMeasurement, &model->m_selectedItem};
  if (model->m_measurements && !model->m_measurements->SaveAllModified()) return;
  model->DoFileSave();
}

// The connection utility changes a measurement file's server; the file may then be opened.
void EditMeasurementConnection() {
  CqzMeasConnectUtil utility;
  std::string path;
  bool tested = false;
  if (utility.EditConnection(path, tested) != 1 || path.empty()) return;
  char question[600];
  std::snprintf(question, sizeof question, "Do you want to open the file:\n%s", path.c_str());
  if (shell::ShowMessage(question, winlite::MB_YESNO | winlite::MB_ICONQUESTION) == winlite::IDYES)
    GetWorkspaceModel()->OpenDocumentFile(path, {}, true);
}

// Print Preview, Print and the direct print (no print dialog) act on the active measurement;
// nothing without the print manager.
enum class PrintKind { kDialog, kDirect, kPreview };
void PrintCommand(PrintKind kind) {
  CqzPrintMgr* printing = CqzPrintMgr::Get();
  if (!printing) return;
  CqzMeasureView* active = GetWorkspaceModel()->m_activeMeasurement.Value();
  if (kind == PrintKind::kPreview) {
    if (active) printing->PrintPreview(active);
    return;
  }
  if (active) printing->SelectPrintable(active);
  printing->Print(kind == PrintKind::kDirect ? TRUE : FALSE);
}

}  // namespace

void InstallWorkspaceMenuCommands(mfclite::CWnd& target) {
  target.OnCommand(32807, [] { OpenFileOfKind(SqzFileInformation::kWorkspace); });
  target.OnCommand(32776, [] { OpenFileOfKind(SqzFileInformation::kMeasurement); });
  target.OnCommand(32775, [] { GetWorkspaceModel()->CloseWorkspace(true); });
  target.OnCommand(32771, [] { SaveWorkspaceCommand(); });
  target.OnCommand(32773, [] { GetWorkspaceModel()->DoSave("", true); });
  // Save Measurement and the framework's Save (Ctrl+S), Save Measurement As and the framework's
  // Save As.
  for (const int id : {32777, kFileSave}) target.OnCommand(id, [] { SaveActiveMeasurement(false); });
  for (const int id : {32778, kFileSaveAs}) target.OnCommand(id, [] { SaveActiveMeasurement(true); });
  target.OnCommand(CqzMeasureDoc::kViewInBrowser, [] {
    if (IqzMDI* window = ActiveMeasurementWindow()) window->GetDocument()->OnViewInBrowser();
  });
  // The close is posted: the window may ask its questions after the menu has gone.
  target.OnCommand(32816, [] {
    if (IqzMDI* window = ActiveMeasurementWindow()) winlite::PostMessage(window->GetFrameHandle(), winlite::WM_CLOSE, 0, 0);
  });
  target.OnCommand(32814, [] { GetWorkspaceModel()->RemoveItem(GetWorkspaceModel()->m_selectedItem.Value()); });
  // The Edit commands act on the window that holds the focus.
  target.OnCommand(57635, [] { GetWorkspaceModel()->m_clipboardFocus.Cut(); });
  target.OnCommand(57634, [] { GetWorkspaceModel()->m_clipboardFocus.Copy(); });
  target.OnCommand(57637, [] { GetWorkspaceModel()->m_clipboardFocus.Paste(); });
  target.OnCommand(32782, [] { GetWorkspaceModel()->m_clipboardFocus.Delete(); });
  target.OnCommand(32836, [] { EditMeasurementConnection(); });
  target.OnCommand(57607, [] { PrintCommand(PrintKind::kDialog); });
  target.OnCommand(57608, [] { PrintCommand(PrintKind::kDirect); });
  target.OnCommand(57609, [] { PrintCommand(PrintKind::kPreview); });
  target.OnCommand(57605, [] {
    if (CqzPrintMgr* printing = CqzPrintMgr::Get()) printing->PrintSetup();
  });
}
