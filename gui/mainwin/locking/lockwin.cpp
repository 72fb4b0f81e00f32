// lockwin.cpp - the lock window and the credits window
#include "mainwin/lockwin.h"

#include "../dialogs/handlers.h"
#include "oikit/ndwidgets.h"

LockingLockWin::LockingLockWin() : MDIChild("locking", "LockWin") {}

LockingLockWin* LockingLockWin::LoadShow() {
  auto* window = new LockingLockWin;
  window->Init();
  window->Show();
  return window;
}

int LockingLockWin::NfyGetWinListLabel(Dstring& label) {
  label = "";
  return 0;
}

TeamTeamwin::TeamTeamwin() : NDWin("team", "teamwin") {
  SetWgtNfyHandler("PButClose", NDPBut::kNfyHit, CallMember<TeamTeamwin, &TeamTeamwin::HitPButClose>, this);
  // The pictures show their names as tips; the background tells what the window is.
  if (NDWgt* background = GetNamedWgt("IAreaBG")) background->SetHelp("The people who built this instrument");
}

void* TeamTeamwin::LoadProcess() {
  TeamTeamwin window;
  window.Init();
  void* result = window.Process();
  window.Terminate();
  return result;
}

void TeamTeamwin::HitPButClose() { EndModal(nullptr); }
