// workspacemodel.cpp - the one workspace of the main program
#include "workspacemodel/qzWorkspaceModel.h"

#include "qzcommon/qzLogger.h"

namespace {

CqzWorkspaceModel* instance = nullptr;

CqzLogger& Logger() {
  static CqzLogger logger("qzWorkspaceModel");
  return logger;
}

}  // namespace

CqzWorkspaceModel* CqzWorkspaceModel::GetInstance() {
  if (instance == nullptr) instance = new CqzWorkspaceModel;
  return instance;
}

bool CqzWorkspaceModel::HasInstance() { return instance != nullptr; }

void CqzWorkspaceModel::ReleaseInstance() {
  delete instance;
  instance = nullptr;
}

CqzWorkspaceModel::CqzWorkspaceModel() { Logger().Log(2, "Singleton Created"); }

CqzWorkspaceModel::~CqzWorkspaceModel() = default;
