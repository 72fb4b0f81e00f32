// qzWorkspaceModel.h - the one workspace of the main program
#pragma once

#include "fwservermgr/qzFWServerMgr.h"
#include "qzSubject.h"

class CqzMeasureView;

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

  // Makes the measurement the active one (none for null); observers follow.
  void SetActiveItem(CqzMeasureView* measurement);
  // While the system runs, asks whether to abort: Yes ends the run and answers 0, No answers
  // nonzero (the caller keeps its window). Not running: 0.
  int StopRunConfirm();
  // The Stop command: the system's run ends; a refusal ends the run the hard way and is shown.
  void OnStopCommand();

  CqzFWServerMgr m_serverMgr;
  NqzTools::CqzPointerSubject<CqzMeasureView> m_activeMeasurement;

 private:
  CqzWorkspaceModel();
};
