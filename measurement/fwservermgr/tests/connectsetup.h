// connectsetup.h - where the connection dialogs' tests start: the loopback server named as the
// one used last, the system initialised
#pragma once

#include <gtest/gtest.h>

#include "framework/qzRegistryPaths.h"
#include "framework/qzTavGlobals.h"
#include "qzcommon/qzRegKey.h"
#include "workspacemodel/qzSystemState.h"

inline void StartFromLoopbackServer() {
  CqzRegKey setup(HKEY_CURRENT_USER);
  ASSERT_TRUE(setup.Create(RegistryPaths::kSetupKey));
  setup.SetStringValue("Server1", "127.0.0.1");
  if (!GetSystemState()->IsInitialized()) GetSystemState()->SetInitialized();
}
