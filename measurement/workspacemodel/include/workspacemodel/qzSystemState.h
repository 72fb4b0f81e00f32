// qzSystemState.h - where the application stands towards the instrument
#pragma once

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
