// plugnplaystate.cpp - the transitions of the run-state flags
#include "qzframework/qzPlugNPlayState.h"

void CqzPlugNPlayState::UpdateInitialised() {
  initialised_.SetValue(!IsConnected() && !IsPrepared() && !IsRunning());
}

void CqzPlugNPlayState::UpdateConnected() {
  connected_.SetValue(IsInitialised() && !IsPrepared() && !IsRunning());
}

void CqzPlugNPlayState::UpdateConfigured() {
  configured_.SetValue(IsInitialised() && IsConnected() && !IsPrepared() && !IsRunning());
}

void CqzPlugNPlayState::UpdatePrepared() { prepared_.SetValue(IsInitialised() && IsConnected() && !IsRunning()); }

void CqzPlugNPlayState::UpdateRunning() {
  running_.SetValue(IsInitialised() && IsConnected() && IsPrepared() && !IsRunning());
}

bool CqzPlugNPlayState::EndRun() {
  if (!(IsInitialised() && IsConnected() && IsPrepared() && IsRunning())) return false;
  running_.SetValue(false);
  UpdatePrepared();
  return true;
}

void CqzPlugNPlayState::Reset() {
  running_.SetValue(false);
  connected_.SetValue(false);
  initialised_.SetValue(false);
  configured_.SetValue(false);
  prepared_.SetValue(false);
  UpdateInitialised();
}
