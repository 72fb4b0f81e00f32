// qzWorkspaceModel.h - the one workspace of the main program
#pragma once

#include "fwservermgr/qzFWServerMgr.h"

// The workspace document of the program, made on first use (GetWorkspaceModel) and released by
// the main frame; it holds the firmware-server connection for the life of the program.
class CqzWorkspaceModel {
 public:
  static CqzWorkspaceModel* GetInstance();
  static bool HasInstance();
  // Deletes the one instance; the next GetInstance makes a new one.
  static void ReleaseInstance();

  CqzWorkspaceModel(const CqzWorkspaceModel&) = delete;
  CqzWorkspaceModel& operator=(const CqzWorkspaceModel&) = delete;
  virtual ~CqzWorkspaceModel();

  CqzFWServerMgr m_serverMgr;

 private:
  CqzWorkspaceModel();
};
