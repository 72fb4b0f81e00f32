// modulesyncdlg.h - the module synchronisation dialog: synchronisation mode and options,
// demultiplexer rewiring and its architecture, with the terminals and time the rewiring needs
#pragma once

#include <memory>
#include <vector>

#include "oikit/ndwin.h"
#include "sequences/syncsettings.h"

class ConditionList;
class NDCBox;
class VyrDs;

// Kit resource "syncedit"."ModuleSyncDlg". Works on its own copy of the settings: from the
// caller's record (which gets them back at OK) or, without one, from the instrument (which gets
// them at OK).
//   SyncSettings settings;
//   if (SynceditModuleSyncDlg::LoadProcess(0, &settings) != nullptr) ...
class SynceditModuleSyncDlg : public NDWin {
public:
  using XFER_BUF = SyncSettings;

  SynceditModuleSyncDlg(XFER_BUF* buffer, unsigned flag);
  ~SynceditModuleSyncDlg() override;
  // The caller's record after OK with one, 1 after OK without one, null after Cancel.
  static void* LoadProcess(unsigned flag, XFER_BUF* buffer);
  // The availability tests the editors ask before they offer synchronisation controls, and the
  // settings read from and sent to the instrument (syncavailable.h, syncsettings.h).
  static unsigned IsSyncAvailable(int& result, ConditionList& conditions);
  static unsigned IsAutoPolaritySelectAvailable(int& result, ConditionList& conditions);
  static int LoadXferBuffer(XFER_BUF& buffer, ConditionList& conditions);
  static int DownloadXferBuffer(XFER_BUF& buffer, ConditionList& conditions);

  void NfyInit() override;
  void NfyEnd() override;
  const XFER_BUF& GetXferBuffer() const { return mBuffer; }

  virtual void HitRButAutoBitSync();
  virtual void HitCButWithAutoPhaseAlignment();
  virtual void HitRButFastBitSync();
  virtual void HitRButAutoDelayAlign();
  virtual void HitCButAutoPolaritySelect();
  virtual void HitRButDeMuxRewiringStateOn();
  virtual void HitRButDeMuxRewiringStateOff();
  virtual void HitRButDeMuxRewiringStrategyAutomatic();
  virtual void HitRButDeMuxRewiringStrategyTerminalRoundtrip();
  virtual void HitRButDeMuxRewiringStrategyTraceDetection();
  virtual void HitCButDeMuxRewiringVerifyRewiring();
  virtual void EltSelectedCBoxDeMuxRewiringArchitectureStages();
  virtual void HitPButOk();
  virtual void HitPButCancel();
  virtual void HitPButHelp();
  virtual int NfyViewDataUpdatedDataPortOneLockState();

  // Sets the outputs of a stage (from 1) in the dialog's settings and refreshes the estimate.
  void setOutputsPerStage(unsigned stage, unsigned outputs);
  // The widget of that name anywhere in the dialog; null when the resource lacks it.
  NDWgt* Wgt(const char* name) const;

private:
  class OutputsPerStageListEntry;
  unsigned SwapXferBuffers(XFER_BUF* buffer, unsigned direction);
  void UpdateXferBuffer();
  void DoEnabling();
  void refreshOutputsPerStageList();
  void refreshOutputsPerStageListData();
  void refreshEstimatedRewiringTime();
  void DestroyEntries();
  unsigned Selected(const char* name) const;
  static int _NfyDataPortLock(VyrDs* source, void* client, ConditionList& conditions);

  XFER_BUF mBuffer;
  XFER_BUF* mCallerBuffer = nullptr;
  unsigned mFlag = 0;
  unsigned mAutoPolaritySelectAvailable = 0;
  std::vector<std::unique_ptr<OutputsPerStageListEntry>> mEntries;
};
