// tavmainframe.cpp - the workbench's main window
#include "framework/qzTavMainFrame.h"

#include <list>
#include <vector>

#include "framework/qzFrameTitle.h"
#include "framework/qzMainFrameBars.h"
#include "framework/qzProgramBitmaps.h"
#include "framework/qzRegistryPaths.h"
#include "framework/qzTavGlobals.h"
#include "framework/qzWorkbookMode.h"
#include "mdimeasurement/qzMDI.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mdimeasurement/qzMeasureView.h"
#include "mdiwindows/qzMDICollectionItem.h"
#include "mdiwindows/qzTavStatusBar.h"
#include "mdiwindows/qzWindowListDlg.h"
#include "mfclite/cprintpreviewstate.h"
#include "mfclite/cwnd.h"
#include "otlite/visiblestyle.h"
#include "preferences/qzPreferencesDialog.h"
#include "qzcommon/qzException.h"
#include "qzcommon/qzLogger.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzCMDBase.h"
#include "workspacemodel/qzWorkspaceMenuCommands.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

constexpr char kFrameClass[] = "CqzTavMainFrame";
constexpr winlite::DWORD kWorkspaceStyle = 0x10004104;
constexpr winlite::DWORD kWorkspaceBarStyle = 0xF11;
constexpr int kDialogBarId = 0xE805;
constexpr winlite::UINT kIdleUpdateCommands = 0x0363;
// The class library's window-arrangement commands lie above the first and up to the last.
constexpr winlite::UINT kBeforeWindowCommands = 57647;
constexpr winlite::UINT kLastWindowCommand = 57663;

// The measurement the Run and Prepare commands go to, null when none is active.
CqzMeasureView* ActiveMeasurement() {
  return HasWorkspaceModel() ? GetWorkspaceModel()->m_activeMeasurement.Value() : nullptr;
}

}  // namespace

CqzTavMainFrame::CqzTavMainFrame()
    : logger_(std::make_unique<CqzLogger>("qzTavMainFrame")), statusBar_(std::make_unique<CqzTavStatusBar>()) {
  SetMainFrame(this);
  // The framework's own prompts (a document's "Save changes to ...?") are dialogs over the frame.
  mfclite::AfxSetMainWnd(this);
  logger_->Log(2, "Created");
  // The status texts sent to the frame (the print preview's page numbers) in the first pane.
  OnMessage(mfclite::WM_SETMESSAGESTRING, [this](winlite::WPARAM, winlite::LPARAM text) -> winlite::LRESULT {
    if (text) statusBar_->SetPaneText(0, reinterpret_cast<const char*>(text));
    return 0;
  });
  OnCommand(mainframe::kToggleWorkspace, [this] { OnToggleWorkspace(); });
  OnCommand(mainframe::kUseTabs, [this] { OnUseTabs(); });
  OnCommand(mainframe::kToggleStatusBar, [this] {
    statusBar_->ShowWindow(otlite::HasVisibleStyle(statusBar_->m_hWnd) ? winlite::SW_HIDE : winlite::SW_SHOW);
    RecalcLayout();
  });
  OnCommand(mainframe::kRun, [] {
    if (CqzMeasureView* measurement = ActiveMeasurement()) measurement->OnRun();
  });
  OnCommand(mainframe::kPrepare, [] {
    if (CqzMeasureView* measurement = ActiveMeasurement()) measurement->OnPrepare();
  });
  OnCommand(mainframe::kStop, [] { GetWorkspaceModel()->OnStopCommand(); });
  OnCommand(mainframe::kExportResultData, [] {
    CqzMeasureView* measurement = ActiveMeasurement();
    try {
      if (measurement) measurement->OnExportResultData();
    } catch (CqzException* failure) {
      failure->ReportError();
      delete failure;
    }
  });
  OnCommand(mainframe::kProperties, [] {
    if (CqzMeasureView* measurement = ActiveMeasurement()) measurement->OnProperties();
  });
  OnCommand(mainframe::kServerConnection, [] { CqzCMDFWSconnect().Execute(); });
  OnCommand(mainframe::kNewMeasurement, [] { CqzCMDAddNewMeas().Execute(); });
  OnCommand(mainframe::kNewWorkspace, [] { CqzCMDNewWorkspace().Execute(); });
  InstallWorkspaceMenuCommands(*this);
  OnCommand(mainframe::kPreferences, [] { CPreferencesDialog().DoModal(); });
  OnCommand(mainframe::kExit, [this] { PostMessage(winlite::WM_CLOSE); });
  OnCommand(mainframe::kHelp, [this] { OnDefaultHelp(); });
  OnCommand(mainframe::kWindowList, [this] { OnMeasurementWindows(); });
  OnCommand(mainframe::kToolBars, [this] { OnToolBars(); });
  OnMessage(winlite::WM_QUERYENDSESSION,
            [this](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT { return OnQueryEndSession() ? 1 : 0; });
  OnMessage(winlite::WM_ENDSESSION, [this](winlite::WPARAM ending, winlite::LPARAM) -> winlite::LRESULT {
    if (ending) OnClose();
    return 0;
  });
}

CqzTavMainFrame::~CqzTavMainFrame() {
  if (m_hWnd) placement_.Save(RegistryPaths::kMainframePlacementKey);
  SetStatusBar(nullptr);
  statusBar_.reset();
  SetMainFrame(nullptr);
  if (mfclite::AfxGetMainWnd() == this) mfclite::AfxSetMainWnd(nullptr);
  DestroyWorkspaceModel();
  logger_->Log(3, "Destroyed");
}

void CqzTavMainFrame::DestroyWorkspaceModel() { CqzWorkspaceModel::ReleaseInstance(); }

bool CqzTavMainFrame::LoadFrame(const winlite::RECT& box, const std::string& programPath) {
  if (!CreateFrame(kFrameClass, kTitle, winlite::WS_CAPTION | winlite::WS_SYSMENU, box, 128)) return false;
  placement_.SetOwner(m_hWnd);
  GetMenuBar().SetMenu(mainframe::MainMenu());
  GetMenuBar().SetStateQuery([this](winlite::UINT id) { return CommandState(id); });
  // The toolbars', the tree's and the status bar's pictures.
  InstallProgramBitmaps(nullptr);
  if (!CreateBars()) return false;
  // The workspace the frame shows, with the firmware-server connection that follows the state.
  GetWorkspaceModel();
  SetWorkbookMode(ReadWorkbookMode());
  InitHelpFile(programPath);
  applicationTitle_ = GetWindowText();
  return true;
}

bool CqzTavMainFrame::CreateBars() {
  mainframe::DefineToolBars(GetToolBarManager());
  if (!GetToolBarManager().CreateToolBars(m_hWnd)) return false;
  if (!statusBar_->Create(m_hWnd, winlite::WS_VISIBLE, kStatusBarId)) return false;
  const UINT panes[] = {0, CqzTavStatusBar::kProgressPaneId, 200, 201};
  if (!statusBar_->SetPanes(panes, 4)) return false;
  statusBar_->SetPaneWidth(CqzTavStatusBar::kProgressPane, kProgressPaneWidth);
  statusBar_->SetPaneStyle(CqzTavStatusBar::kProgressPane,
                           statusBar_->GetPaneStyle(CqzTavStatusBar::kProgressPane) | otlite::SBPS_NOBORDERS);
  if (!statusBar_->CreateProgressControls()) return false;
  SetStatusBar(statusBar_.get());
  CreateWorkspaceBar();
  GetToolBarManager().LoadState(kBarStateName);
  RecalcLayout();
  return true;
}

void CqzTavMainFrame::CreateWorkspaceBar() {
  // The frame goes on without its workspace bar when that cannot be made.
  if (!workspaceBar_.Create(m_hWnd, "Workspace", kWorkspaceStyle, kWorkspaceBarStyle, kWorkspaceBarId)) return;
  workspaceBar_.EnableDocking(otlite::CBRS_ALIGN_ANY);
  workspaceBar_.DockControlBarEx(otlite::AFX_IDW_DOCKBAR_LEFT, 0.5f, kWorkspaceWidth);
  AddControlBar(&workspaceBar_);
  workspaceBar_.LoadState(kBarStateName);
}

void CqzTavMainFrame::InitHelpFile(const std::string& programPath) { help_ = ::FindHelpFile(programPath); }

void CqzTavMainFrame::OnToolBars() {
  otlite::SECToolBarSheet sheet(GetToolBarManager(), this);
  if (sheet.DoModal() == winlite::IDOK) RecalcLayout();
}

void CqzTavMainFrame::OnMeasurementWindows() {
  std::list<CqzMDICollectionItem> items;
  if (HasWorkspaceModel()) GetWorkspaceModel()->GetItems(items);
  std::vector<winlite::HWND> frames;
  for (const CqzMDICollectionItem& item : items) {
    if (!item.m_measurement) continue;
    // A window closed behind the workspace's back: the list would not be the workspace's.
    const winlite::HWND frame = item.m_measurement->GetFrameHandle();
    if (!winlite::IsWindow(frame)) return;
    frames.push_back(frame);
  }
  ListMeasurementWindows(frames, this);
}

void CqzTavMainFrame::UpdateDialogBar() {
  const winlite::HWND bar = winlite::GetDlgItem(m_hWnd, kDialogBarId);
  if (!bar) return;
  winlite::SendMessage(bar, kIdleUpdateCommands, 1, 0);
  winlite::UpdateWindow(bar);
}

const otlite::PopupDef* CqzTavMainFrame::GetWindowMenuPopup(const otlite::MenuDef& menu) {
  for (auto popup = menu.rbegin(); popup != menu.rend(); ++popup)
    for (const otlite::MenuItemDef& item : popup->items)
      if (item.id > kBeforeWindowCommands && item.id <= kLastWindowCommand) return &*popup;
  return nullptr;
}

bool CqzTavMainFrame::RestorePlacement(bool minimisedAllowed) {
  return placement_.Restore(RegistryPaths::kMainframePlacementKey, minimisedAllowed);
}

void CqzTavMainFrame::SetWorkspaceTitle(const std::string& title) {
  workspaceTitle_ = title;
  UpdateFrameTitle(measurementTitle_, measurementModified_);
  if (workspaceBar_.m_hWnd) workspaceBar_.Refresh();
}

bool CqzTavMainFrame::OnCmdMsg(winlite::UINT id) {
  // The menu, the toolbars and the key table all send their commands here: one the menu would
  // show grayed does nothing, whoever sent it.
  if (CommandState(id) & winlite::MFS_GRAYED) return true;
  return SECWorkbook::OnCmdMsg(id) || workspaceBar_.OnCmdMsg(id);
}

void CqzTavMainFrame::UpdateFrameTitle(const std::string& measurementTitle, bool modified) {
  measurementTitle_ = measurementTitle;
  measurementModified_ = modified;
  SetWindowText(ComposeFrameTitle({workspaceTitle_, applicationTitle_, measurementTitle, modified, 0, false}));
}

void CqzTavMainFrame::OnUseTabs() {
  SetWorkbookMode(!GetWorkbookMode());
  WriteWorkbookMode(GetWorkbookMode());
}

void CqzTavMainFrame::ShowWorkspace(bool show) { ShowControlBar(&workspaceBar_, show, true); }

void CqzTavMainFrame::OnToggleWorkspace() {
  if (workspaceBar_.m_hWnd) ShowControlBar(&workspaceBar_, !otlite::HasVisibleStyle(workspaceBar_.m_hWnd), false);
}

winlite::UINT CqzTavMainFrame::CommandState(winlite::UINT id) const {
  if (CqzWorkspaceTreeCtrl::IsTreeCommand(id)) return workspaceBar_.Tree().IsCommandEnabled(id) ? 0u : winlite::MFS_GRAYED;
  if (!HasCommandHandler(static_cast<int>(id))) return winlite::MFS_GRAYED;
  if (HasWorkspaceModel() && !GetWorkspaceModel()->IsCommandEnabled(id)) return winlite::MFS_GRAYED;
  const bool running = GetSystemState()->IsRunning();
  // A second Run would take over the live run's state and title: grayed, and checked, while
  // the system runs.
  if (id == mainframe::kRun) {
    // A measurement opened offline answers from its stored values: there is nothing to run it on.
    BOOL offline = FALSE;
    if (!ActiveMeasurement() || (SUCCEEDED(ActiveMeasurement()->IsOfflineMode(&offline)) && offline))
      return winlite::MFS_GRAYED;
    return running ? winlite::MFS_GRAYED | winlite::MFS_CHECKED : 0u;
  }
  if (id == mainframe::kProperties || id == mainframe::kExportResultData)
    return ActiveMeasurement() && !ActiveMeasurement()->m_busy.Value() ? 0u : winlite::MFS_GRAYED;
  if (id == mainframe::kPrepare)
    return ActiveMeasurement() && GetSystemState()->IsConnected() && !running ? 0u : winlite::MFS_GRAYED;
  const bool checked = (id == mainframe::kToggleWorkspace && workspaceBar_.m_hWnd && otlite::HasVisibleStyle(workspaceBar_.m_hWnd)) ||
                       (id == mainframe::kToggleStatusBar && otlite::HasVisibleStyle(statusBar_->m_hWnd)) ||
                       (id == mainframe::kUseTabs && GetWorkbookMode());
  return checked ? winlite::MFS_CHECKED : 0;
}

void CqzTavMainFrame::OnClose() {
  // A print preview is closed by its own Close button first.
  if (mfclite::IsInPreviewMode(m_hWnd)) return;
  // A failure on the way ends the run state, is shown and keeps the frame.
  RunEndingTheRunOnFailure("Framework/qzTavMainFrame", [this] {
    CqzWorkspaceModel* model = GetWorkspaceModel();
    if (model->StopRunConfirm() != 0) return;
    // Unsaved measurements, then the workspace, ask first and a Cancel keeps the frame; what the
    // user chose not to save closes without asking again.
    if (!model->SaveAllModified()) return;
    model->MarkMeasurementsSaved(true);
    GetToolBarManager().SaveState(kBarStateName);
    if (workspaceBar_.m_hWnd) workspaceBar_.SaveState(kBarStateName);
    placement_.Save(RegistryPaths::kMainframePlacementKey);
    SECWorkbook::OnClose();
  });
}

bool CqzTavMainFrame::OnQueryEndSession() {
  if (!HasWorkspaceModel()) return true;
  CqzWorkspaceModel* model = GetWorkspaceModel();
  if (!model->SaveAllModified()) return false;
  // The session ends without further questions; the model itself goes with the frame.
  model->MarkMeasurementsSaved(true);
  if (model->m_measurements) model->m_measurements->CloseAllDocuments();
  model->CloseWorkspace(false);
  return true;
}
