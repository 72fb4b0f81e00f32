// tavglobals.cpp - the main program's process-wide objects and their accessors
#include "framework/qzTavGlobals.h"

#include <memory>

#include "qzcommon/qzLogger.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

CqzTavApp* tavApp = nullptr;
std::unique_ptr<CqzLogger> globalLogger;
CqzTavMainFrame* mainFrame = nullptr;
CqzTavStatusBar* statusBar = nullptr;

}  // namespace

CqzTavApp* GetTavApp() { return tavApp; }
void SetTavApp(CqzTavApp* app) { tavApp = app; }

// The common tools' process-wide pointer (which the exception reports to) names the logger.
bool HasGlobalLogger() { return globalLogger != nullptr; }
void CreateGlobalLogger() {
  if (!globalLogger) globalLogger = std::make_unique<CqzLogger>("Global Logger");
  SetGlobalLogger(globalLogger.get());
}
void DeleteGlobalLogger() {
  SetGlobalLogger(nullptr);
  globalLogger.reset();
}

CqzSystemState* GetSystemState() {
  static CqzSystemState state;
  return &state;
}

bool SetMainFrame(CqzTavMainFrame* frame) {
  mainFrame = frame;
  return true;
}
CqzTavMainFrame* GetMainFrame() { return mainFrame; }
bool HasMainFrame() { return mainFrame != nullptr; }

void SetStatusBar(CqzTavStatusBar* bar) { statusBar = bar; }
CqzTavStatusBar* GetStatusBar() { return statusBar; }
bool HasStatusBar() { return statusBar != nullptr; }

CqzWorkspaceModel* GetWorkspaceModel() { return CqzWorkspaceModel::GetInstance(); }
bool HasWorkspaceModel() { return CqzWorkspaceModel::HasInstance(); }
