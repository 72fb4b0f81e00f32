// tavapp.cpp - the workbench's application object
#include "framework/qzTavApp.h"

#include <strings.h>
#include <unistd.h>

#include "com/activation.h"
#include "framework/qzRegistration.h"
#include "framework/qzShellMessages.h"
#include "framework/qzSplashWnd.h"
#include "framework/qzTavAboutDlg.h"
#include "framework/qzTavGlobals.h"
#include "framework/qzMainFrameBars.h"
#include "framework/qzProgramBitmaps.h"
#include "framework/qzTavMainFrame.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mfclite/ccommandlineinfo.h"
#include "mfclite/coledocument.h"
#include "mfclite/crecentfilelist.h"
#include "mfclite/profile.h"
#include "printing/qzPrintMgr.h"
#include "qzcommon/qzException.h"
#include "qzcommon/qzLogger.h"
#include "winlite/dropfiles.h"
#include "winlite/window.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

constexpr char kAppSource[] = "Framework/qzTavApp";
constexpr int kSplashBitmap = 135;
constexpr winlite::RECT kFrameBox{40, 40, 1064, 808};
constexpr int kRecentFiles = 10;
constexpr int kRecentDisplayLength = 30;
constexpr char kMeasurementExtension[] = "mcp";

}  // namespace

CqzTavApp::CqzTavApp(HINSTANCE module) : module_(module) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  SetTavApp(this);
  CreateGlobalLogger();
  GetGlobalLogger()->Log(2, "CqzTavApp::CqzTavApp()");
}

CqzTavApp::~CqzTavApp() {
  mfclite::SetRecentFileHandler(nullptr);
  if (measurements_) measurements_->CloseAllDocuments();
  activeObserver_.DisconnectAll();
  mainFrame_.reset();
  KillSplash();
  if (HasGlobalLogger()) {
    GetGlobalLogger()->Log(3, "CqzTavApp::~CqzTavApp()");
    GetGlobalLogger()->ReleaseLogObject();
  }
  DeleteGlobalLogger();
  if (GetTavApp() == this) SetTavApp(nullptr);
  // A start that failed never reached ExitInstance.
  if (comServerInited_) CoUninitialize();
  CoUninitialize();
}

void CqzTavApp::KillSplash() { splash_.reset(); }

bool CqzTavApp::ShowsSplash(const mfclite::CCommandLineInfo& commandLine) {
  return commandLine.m_bShowSplash && (commandLine.m_nShellCommand == mfclite::CCommandLineInfo::FileNew ||
                                       commandLine.m_nShellCommand == mfclite::CCommandLineInfo::FileOpen);
}

bool CqzTavApp::InitInstance(const std::vector<std::string>& arguments, const std::string& programPath) {
  programPath_ = programPath;
  try {
    GetSystemState()->SetInitialized();
    GetGlobalLogger()->Log(4, "CqzTavApp::InitInstance");
    mfclite::CCommandLineInfo commandLine;
    mfclite::ParseCommandLine(arguments, commandLine);
    if (!InitComServer(arguments)) return false;
    splashLine_ = -1;
    InstallProgramBitmaps(module_);
    if (ShowsSplash(commandLine)) {
      splash_ = std::make_unique<CSplashWnd>();
      if (splash_->Create(module_, kSplashBitmap, nullptr)) {
        splash_->Show(true);
        splashLine_ = splash_->AddText("Initializing...");
      } else {
        splash_.reset();
      }
    }
    mfclite::SetRegistryKey("Velmora", shell::kAppTitle);
    workspaces_ = std::make_unique<mfclite::CRecentFileList>(mainframe::kFirstRecentWorkspace, "Recent File List", "File%d", kRecentFiles,
                                                             kRecentDisplayLength);
    workspaces_->ReadList();
    CreateMeasurementRecentList(kRecentFiles);
    PruneWorkspaceRecentList();
    measurements_ = std::make_unique<CqzMeasureMultiDocTemplate>();
    if (!measurements_->EnumMeasurementControls() || measurements_->GetControlCount() == 0)
      throw shell::NewException(shell::kNoMeasurementControls, kAppSource, __LINE__);
    mainFrame_ = std::make_unique<CqzTavMainFrame>();
    if (!mainFrame_->LoadFrame(kFrameBox, programPath)) {
      mainFrame_.reset();
      throw shell::NewException(shell::kFrameWindowFailed, kAppSource, __LINE__);
    }
    measurements_->SetClientArea(mainFrame_->ClientArea());
    GetWorkspaceModel()->m_measurements = measurements_.get();
    CqzPrintMgr::Create();
    if (CqzPrintMgr* printing = CqzPrintMgr::Get()) printing->SetMainWindow(mainFrame_->m_hWnd);
    mainFrame_->OnCommand(mainframe::kAbout, [this] { OnAbout(); });
    OnUpdateRecentMeasurement();
    activeObserver_.Observe(&GetWorkspaceModel()->m_activeMeasurement);
    mfclite::SetRecentFileHandler([this](const std::string& path) { AddToRecentFileList(path); });
    // A workspace or measurement dropped on the frame opens as if chosen from File.
    winlite::DragAcceptFiles(mainFrame_->m_hWnd, true);
    mainFrame_->OnMessage(winlite::WM_DROPFILES, [this](winlite::WPARAM drop, winlite::LPARAM) -> winlite::LRESULT {
      OpenDroppedFiles(reinterpret_cast<winlite::HDROP>(drop));
      return 0;
    });
    mainFrame_->RestorePlacement(false);
    winlite::UpdateWindow(mainFrame_->m_hWnd);
    KillSplash();
    GetSystemState()->SetConnected();
    return OpenStartupDocument(commandLine);
  } catch (CqzException* failure) {
    KillSplash();
    failure->ReportError();
    delete failure;
  } catch (...) {
    KillSplash();
    shell::Report(shell::kUnknownException, kAppSource, __LINE__);
  }
  return false;
}

int CqzTavApp::InitComServer(const std::vector<std::string>& arguments) {
  comServerInited_ = true;
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    comServerInited_ = false;
    throw shell::NewException(shell::kComInitFailed, kAppSource, __LINE__);
  }
  const RegistrationSwitches switches = RegistrationSwitches::Parse(arguments);
  if (!switches.EndsProgram()) return 1;
  ApplyRegistrationSwitches(switches, programPath_);
  comServerInited_ = false;
  CoUninitialize();
  return 0;
}

int CqzTavApp::ExitInstance() {
  if (HasGlobalLogger()) GetGlobalLogger()->Log(5, "CqzTavApp::ExitInstance");
  CqzPrintMgr::Destroy();
  if (comServerInited_) {
    comServerInited_ = false;
    CoUninitialize();
  }
  if (measurements_) measurements_->CloseAllDocuments();
  activeObserver_.DisconnectAll();
  mainFrame_.reset();
  SaveMeasurementRecentList();
  // The class library's own exit keeps the standard settings: the recent workspaces.
  if (workspaces_) workspaces_->WriteList();
  return 0;
}

mfclite::COleDocument* CqzTavApp::OpenDocumentFile(const std::string& path) {
  return GetWorkspaceModel()->OpenDocumentFile(path);
}

void CqzTavApp::OpenDroppedFiles(winlite::HDROP drop) {
  std::string unused;
  const UINT count = winlite::DragQueryFile(drop, static_cast<UINT>(-1), unused);
  std::vector<std::string> paths(count);
  for (UINT index = 0; index < count; ++index) winlite::DragQueryFile(drop, index, paths[index]);
  for (const std::string& path : paths) OpenDocumentFile(path);
}

void CqzTavApp::CreateMeasurementRecentList(int size) {
  if (size == 0) return;
  measurementFiles_ = std::make_unique<mfclite::CRecentFileList>(0, "Measurement Recent File List", "File%d", size,
                                                                 kRecentDisplayLength);
  measurementFiles_->ReadList();
}

void CqzTavApp::SaveMeasurementRecentList() {
  if (measurementFiles_) measurementFiles_->WriteList();
}

void CqzTavApp::OnAbout() {
  CqzTavAboutDlg about(programPath_, mainFrame_.get());
  about.DoModal();
}

void CqzTavApp::AddToRecentFileList(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\"), dot = path.rfind('.');
  const bool measurement = dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
                           strcasecmp(path.c_str() + dot + 1, kMeasurementExtension) == 0;
  mfclite::CRecentFileList* list = measurement ? measurementFiles_.get() : workspaces_.get();
  if (list) list->Add(path);
  OnUpdateRecentMeasurement();
}

void CqzTavApp::PruneWorkspaceRecentList() {
  bool removed = false;
  for (int index = workspaces_->GetCount() - 1; index >= 0; --index) {
    if (access((*workspaces_)[index].c_str(), F_OK) == 0) continue;
    workspaces_->Remove(index);
    removed = true;
  }
  if (removed) workspaces_->WriteList();
}

void CqzTavApp::GetRecentWorkspaces(std::vector<std::string>& paths) const {
  if (!workspaces_) return;
  for (int index = 0; index < workspaces_->GetCount(); ++index) paths.push_back((*workspaces_)[index]);
}
