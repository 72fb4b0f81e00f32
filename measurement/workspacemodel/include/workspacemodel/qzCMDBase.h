// qzCMDBase.h - the menu commands that run a dialog and the model's calls as objects
#pragma once

// A command made on the stack by its handler, executed once and destroyed; none can be undone.
//   CqzCMDFWSconnect().Execute();
class CqzCMDBase {
 public:
  virtual ~CqzCMDBase() = default;
  virtual bool Execute() = 0;
  virtual bool IsUndoable() { return false; }
  virtual bool Undo() { return false; }
  virtual bool Redo() { return false; }
};

// "Server Connection...": the Connection dialog, modal and without a parent; true when it
// ended with OK (it connected the program itself).
class CqzCMDFWSconnect : public CqzCMDBase {
 public:
  bool Execute() override;
};

// "New Measurement...": the selection sheet in its measurement mode; OK on the New page adds its
// measurement to the workspace. False without controls (after the message), or when cancelled.
class CqzCMDAddNewMeas : public CqzCMDBase {
 public:
  bool Execute() override;
};

// "New Workspace...": closes the workspace with its questions, then the sheet in its workspace
// mode; OK on the New page starts a new workspace holding that measurement. False when a
// question or the sheet was cancelled.
class CqzCMDNewWorkspace : public CqzCMDBase {
 public:
  bool Execute() override;
};
