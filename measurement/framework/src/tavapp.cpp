// tavapp.cpp - the workbench's application object
#include "framework/qzTavApp.h"

#include "com/activation.h"
#include "framework/qzRegistration.h"
#include "framework/qzShellMessages.h"
#include "framework/qzSplashWnd.h"
#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "qzcommon/qzException.h"
#include "qzcommon/qzLogger.h"
#include "winlite/window.h"
#include "workspacemodel/qzSystemState.h"

namespace {

constexpr char kAppSource[] = "Framework/qzTavApp";
constexpr int kSplashBitmap = 135;
constexpr winlite::RECT kFrameBox{40, 40, 1064, 808};

}  // namespace

CqzTavApp::CqzTavApp(HINSTANCE module) : module_(module) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  CreateGlobalLogger();
  GetGlobalLogger()->Log(2, "CqzTavApp::CqzTavApp()");
}

CqzTavApp::~CqzTavApp() {
  mainFrame_.reset();
  KillSplash();
  if (HasGlobalLogger()) GetGlobalLogger()->Log(3, "CqzTavApp::~CqzTavApp()");
  DeleteGlobalLogger();
  CoUninitialize();
}

void CqzTavApp::KillSplash() { splash_.reset(); }

bool CqzTavApp::InitInstance(const std::vector<std::string>& arguments, const std::string& programPath) {
  try {
    GetSystemState()->SetInitialized();
    GetGlobalLogger()->Log(4, "CqzTavApp::InitInstance");
    const RegistrationSwitches switches = RegistrationSwitches::Parse(arguments);
    if (switches.EndsProgram()) {
      ApplyRegistrationSwitches(switches, programPath);
      return false;
    }
    splash_ = std::make_unique<CSplashWnd>();
    if (splash_->Create(module_, kSplashBitmap, nullptr)) {
      splash_->Show(true);
      splashLine_ = splash_->AddText("Initializing...");
    } else {
      splash_.reset();
    }
    measurements_ = std::make_unique<CqzMeasureMultiDocTemplate>();
    if (!measurements_->EnumMeasurementControls() || measurements_->GetControlCount() == 0)
      throw shell::NewException(shell::kNoMeasurementControls, kAppSource, __LINE__);
    mainFrame_ = std::make_unique<CqzTavMainFrame>();
    if (!mainFrame_->LoadFrame(kFrameBox, programPath)) {
      mainFrame_.reset();
      throw shell::NewException(shell::kFrameWindowFailed, kAppSource, __LINE__);
    }
    mainFrame_->ShowWindow(winlite::SW_SHOW);
    winlite::UpdateWindow(mainFrame_->m_hWnd);
    KillSplash();
    GetSystemState()->SetConnected();
    return true;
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

int CqzTavApp::ExitInstance() {
  if (HasGlobalLogger()) GetGlobalLogger()->Log(5, "CqzTavApp::ExitInstance");
  mainFrame_.reset();
  return 0;
}
