// qzSystemState.h - where the application stands towards the instrument
#pragma once

#include <functional>

#include "workspacemodel/qzRunFlags.h"

// The application-wide run flags (GetSystemState): the status bar shows them, the firmware-server
// connection follows connected, a measurement window watches running. Besides the run flags it
// keeps whether a download was made.
class CqzSystemState : public CqzRunFlags {
 public:
  CqzSystemState();

  // Sets downloaded; no requirement.
  bool SetDownload();
  bool IsDownloaded() const { return m_downloaded.Value(); }

  Flag m_downloaded;

 protected:
  // Ends the run once more, but never more than once per failing EndRun.
  void OnEndRunFailure() override;

 private:
  bool retrying_ = false;
};

// Runs the work; a failure in it (a new CqzException, deleted here, or anything else, shown as
// 0xE000000C from the source) ends the run of the system state and is shown.
void RunEndingTheRunOnFailure(const char* source, const std::function<void()>& work);
