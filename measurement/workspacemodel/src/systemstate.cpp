// systemstate.cpp - where the application stands towards the instrument
#include "workspacemodel/qzSystemState.h"

CqzSystemState::CqzSystemState() : CqzRunFlags("Workspace Model/qzSystemState") {}

bool CqzSystemState::SetDownload() { return Set(m_downloaded, true); }

void CqzSystemState::OnEndRunFailure() {
  if (retrying_) return;
  retrying_ = true;
  EndRun();
  retrying_ = false;
}
