// systemstatereset.h - the application's system state brought back to its start between tests
#pragma once

#include "framework/qzTavGlobals.h"
#include "workspacemodel/qzSystemState.h"

// Every flag false again, whatever the test left, so that the next test starts unmoved.
inline void ResetSystemState() {
  CqzSystemState* state = GetSystemState();
  for (auto* flag : {&state->m_running, &state->m_ready, &state->m_connected, &state->m_initialized, &state->m_downloaded})
    flag->SetValue(false);
}
