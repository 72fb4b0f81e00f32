// lockwin.h - the tool window shown while another client holds the instrument, and the credits
// window
#pragma once

#include "mainwin/mdichild.h"

// Kit resource "locking"."LockWin": its text says that the instrument is held elsewhere. It is
// not listed among the tool windows and cannot be maximised (its layout has no maximise
// decoration).
class LockingLockWin : public MDIChild {
public:
  LockingLockWin();
  // Creates, initialises (inside the frame) and shows the window; the caller terminates it.
  static LockingLockWin* LoadShow();
  int NfyGetWinListLabel(Dstring& label) override;
};

// Kit resource "team"."teamwin", modal.
class TeamTeamwin : public NDWin {
public:
  TeamTeamwin();
  // Runs the window modally; its result (null after Close).
  static void* LoadProcess();
  virtual void HitPButClose();
};
