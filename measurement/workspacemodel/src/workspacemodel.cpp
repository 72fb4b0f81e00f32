// workspacemodel.cpp - the one workspace of the main program
#include "workspacemodel/qzWorkspaceModel.h"

#include "framework/qzRegistryPaths.h"
#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "qzcommon/qzException.h"
#include "preferences/qzAXPreferenceExplorer.h"
#include "qzcommon/qzLogger.h"
#include "winlite/clipboard.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzSystemState.h"

namespace {

CqzWorkspaceModel* instance = nullptr;

}  // namespace

CqzLogger& CqzWorkspaceModel::Logger() {
  static CqzLogger logger("qzWorkspaceModel");
  return logger;
}

CqzWorkspaceModel* CqzWorkspaceModel::GetInstance() {
  if (instance == nullptr) {
    instance = new CqzWorkspaceModel;
    instance->m_clipboardFormat = winlite::RegisterClipboardFormat("Tav Measure Document");
  }
  return instance;
}

bool CqzWorkspaceModel::HasInstance() { return instance != nullptr; }

void CqzWorkspaceModel::ReleaseInstance() {
  if (instance) instance->DeleteContents();
  delete instance;
  instance = nullptr;
}

CqzWorkspaceModel::CqzWorkspaceModel()
    : m_preferences(std::make_unique<CqzAXPreferenceExplorer>(HKEY_CURRENT_USER, RegistryPaths::kPreferencesKey)) {
  SetPreferenceStore(m_preferences.get());
  Logger().Log(2, "Singleton Created");
}

CqzWorkspaceModel::~CqzWorkspaceModel() {
  // The readers fall back to the defaults before the store goes.
  if (GetPreferenceStore() == m_preferences.get()) SetPreferenceStore(nullptr);
}

void CqzWorkspaceModel::GetMeasurementControls(std::vector<CqzMeasureCtlInfo>& controls) const {
  controls = m_measurements ? m_measurements->GetControlList() : std::vector<CqzMeasureCtlInfo>{};
}

int CqzWorkspaceModel::GetMeasurementControlCount() const {
  return m_measurements ? m_measurements->GetControlCount() : 0;
}

void CqzWorkspaceModel::SetActiveItem(CqzMeasureView* measurement) { m_activeMeasurement.SetValue(measurement); }

int CqzWorkspaceModel::StopRunConfirm() {
  if (!GetSystemState()->IsRunning()) return 0;
  if (shell::ShowMessage("The application is currently in run mode.\nDo you want to abort the operation?",
                         winlite::MB_YESNO | winlite::MB_ICONQUESTION) != winlite::IDYES)
    return 1;
  GetSystemState()->EndRun();
  return 0;
}

void CqzWorkspaceModel::OnStopCommand() {
  RunEndingTheRunOnFailure("Workspace Model/qzWorkspaceModel", [] { GetSystemState()->SetStopped(); });
}
