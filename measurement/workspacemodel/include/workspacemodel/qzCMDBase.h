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
