// systemstate.cpp - where the application stands towards the instrument
#include "workspacemodel/qzSystemState.h"

#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "qzcommon/qzException.h"

CqzSystemState::CqzSystemState() : CqzRunFlags("Workspace Model/qzSystemState") {}

bool CqzSystemState::SetDownload() { return Set(m_downloaded, true); }

// Tries EndRun once more. If that fails too, EndRun calls this method again, and the flag makes it
// return at once instead of recursing without end.
void CqzSystemState::OnEndRunFailure() {
  if (retrying_) return;
  retrying_ = true;
  EndRun();
  retrying_ = false;
}

void RunEndingTheRunOnFailure(const char* source, const std::function<void()>& work) {
  try {
    work();
  } catch (CqzException* failure) {
    // The run is ended before the report, so the flags are already reset while the message is
    // shown.
    GetSystemState()->EndRun();
    failure->ReportError();
    delete failure;
  } catch (...) {
    GetSystemState()->EndRun();
    shell::Report(shell::kUnknownException, source, __LINE__);
  }
}
