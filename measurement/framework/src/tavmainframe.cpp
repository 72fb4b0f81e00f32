// tavmainframe.cpp - the workbench's main window
#include "framework/qzTavMainFrame.h"

#include "framework/qzFrameTitle.h"
#include "framework/qzRegistryPaths.h"
#include "framework/qzTavGlobals.h"
#include "framework/qzWorkbookMode.h"
#include "mdiwindows/qzTavStatusBar.h"
#include "qzcommon/qzLogger.h"
#include "winlite/gdi.h"
#include "winlite/window.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

constexpr char kFrameClass[] = "CqzTavMainFrame";
constexpr char kClientClass[] = "CqzTavMainFrameClient";

}  // namespace

CqzTavMainFrame::CqzTavMainFrame()
    : logger_(std::make_unique<CqzLogger>("qzTavMainFrame")), statusBar_(std::make_unique<CqzTavStatusBar>()) {
  SetMainFrame(this);
  logger_->Log(2, "Created");
}

CqzTavMainFrame::~CqzTavMainFrame() {
  if (m_hWnd) {
    placement_.Save(RegistryPaths::kMainframePlacementKey);
    winlite::SetWindowData(m_hWnd, nullptr);
    winlite::DestroyWindow(Detach());
  }
  statusBar_.reset();
  SetMainFrame(nullptr);
  CqzWorkspaceModel::ReleaseInstance();
  logger_->Log(3, "Destroyed");
}

winlite::LRESULT CqzTavMainFrame::WindowProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                                             winlite::LPARAM lParam) {
  auto* frame = static_cast<CqzTavMainFrame*>(winlite::GetWindowData(hwnd));
  if (frame && message == winlite::WM_SIZE) frame->RecalcLayout();
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

bool CqzTavMainFrame::LoadFrame(const winlite::RECT& box, const std::string& programPath) {
  winlite::RegisterClass({kFrameClass, &CqzTavMainFrame::WindowProc});
  winlite::RegisterClass({kClientClass, winlite::DefWindowProc, winlite::GetSysColor(winlite::COLOR_BTNSHADOW)});
  winlite::HWND hwnd = winlite::CreateWindow(kFrameClass, kTitle, winlite::WS_CAPTION | winlite::WS_SYSMENU, box, nullptr, 128);
  if (!hwnd || !Attach(hwnd)) return false;
  winlite::SetWindowData(hwnd, this);
  placement_.SetOwner(hwnd);
  if (!statusBar_->Create(hwnd, winlite::WS_VISIBLE, kStatusBarId)) return false;
  const UINT panes[] = {0, CqzTavStatusBar::kProgressPaneId, 200, 201};
  if (!statusBar_->SetPanes(panes, 4)) return false;
  statusBar_->SetPaneWidth(CqzTavStatusBar::kProgressPane, kProgressPaneWidth);
  statusBar_->SetPaneStyle(CqzTavStatusBar::kProgressPane,
                           statusBar_->GetPaneStyle(CqzTavStatusBar::kProgressPane) | otlite::SBPS_NOBORDERS);
  if (!statusBar_->CreateProgressControls()) return false;
  client_ = winlite::CreateWindow(kClientClass, "", winlite::WS_CHILD | winlite::WS_VISIBLE, {0, 0, 10, 10}, hwnd, 0xE900);
  RecalcLayout();
  // The workspace the frame shows, with the firmware-server connection that follows the state.
  GetWorkspaceModel();
  workbookMode_ = ReadWorkbookMode();
  help_ = FindHelpFile(programPath);
  applicationTitle_ = GetWindowText();
  return client_ != nullptr;
}

bool CqzTavMainFrame::RestorePlacement(bool minimisedAllowed) {
  return placement_.Restore(RegistryPaths::kMainframePlacementKey, minimisedAllowed);
}

void CqzTavMainFrame::RecalcLayout() {
  if (!m_hWnd) return;
  statusBar_->RecalcLayout();
  const winlite::RECT client = GetClientRect();
  if (client_) winlite::MoveWindow(client_, {0, 0, client.right, client.bottom - otlite::SECCustomStatusBar::kHeight});
}

void CqzTavMainFrame::SetWorkspaceTitle(const std::string& title) {
  workspaceTitle_ = title;
  UpdateFrameTitle(measurementTitle_, measurementModified_);
}

void CqzTavMainFrame::UpdateFrameTitle(const std::string& measurementTitle, bool modified) {
  measurementTitle_ = measurementTitle;
  measurementModified_ = modified;
  SetWindowText(ComposeFrameTitle({workspaceTitle_, applicationTitle_, measurementTitle, modified, 0, false}));
}

void CqzTavMainFrame::OnUseTabs() {
  workbookMode_ = !workbookMode_;
  WriteWorkbookMode(workbookMode_);
}
