// smseqeditwin.h - the serial tester's standard sequence editor: one segment column per port
// of a sequence of the standard form, the block length they share and the sync block switch
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mainwin/mdichild.h"

class CSegmentPanel;
class CSequence;
class ConditionList;
class Dstring;
class InstanceInfo;
class NDCBut;
class NDPBut;
class NDSTEd;
class NDSb;
class VyrDs;
class VyrDsCBox;
class VyrDsCBut;
class VyrDsRBut;

// The window registry opens it by the name "smseqedit.Win"; at most one exists, and it and the
// detailed editor "seqedit.SeqEdWin" replace each other in place.
//   SmseqeditWin::Register();
//   SmseqeditWin::Open();
class SmseqeditWin : public MDIChild {
public:
  SmseqeditWin(const char* module = "smseqedit", const char* name = "Win");
  ~SmseqeditWin() override;

  // Opens the window in the programming state once the sequence's segments open and it has (or
  // after the user's consent has been given) the standard form; 1 when it opened.
  static unsigned Open();
  // The loop grid editor is open (with tell: the user is told).
  static unsigned IsConflictingWindowOpen(unsigned tell);
  // This window is open; with other given the user is told that other cannot open beside it.
  static unsigned IsOpenCheckConflict(const char* other);
  static int CheckSequenceForm();
  // The detailed editor was made last ("LastSeqEditor" non-zero).
  static unsigned WasLastEditor();
  // 0 or 1 into "LastSeqEditor"; other values are ignored.
  static void SetLastEditor(long value);
  static NDWin* LoadProc(InstanceInfo* info);
  static void Register();
  static CSequence* GetSequence();

  void NfyInit() override;
  void NfyEnd() override;
  virtual void HitPButDetailEditor();
  // The typed block length, checked against the rules and written into every block.
  virtual int ValidateSTEdBlkLen(const char* text);
  virtual void HitCButEnableSync();
  // A bound sync widget was hit: its value is written, the panel's enabling follows it.
  virtual void HitSyncWidget();
  virtual void HitPButDeMuxRewiring();
  virtual int NfyViewDataUpdatedDataPortOneLockState(ConditionList& conditions);
  virtual int NfyViewDataUpdatedRunStop(ConditionList& conditions);
  virtual int NfySequence(ConditionList& conditions);
  virtual int NfyPortInfo(unsigned long changes, ConditionList& conditions);
  // The system multiplex factor changed: the block length follows what the columns need.
  virtual int NfySysMuxUpdated(ConditionList& conditions);
  // Whether the instrument can synchronise now: the sync settings shown or not, then enabled.
  virtual int SyncAvailableNfyViewDataUpdated(ConditionList& conditions);

  // What the segment columns use.
  unsigned CheckRval(int result, ConditionList& conditions) const;
  unsigned IsOutOfNfyInit() const { return mInitialising ? 0 : 1; }
  double GetSysMuxVal() const { return mSysMux; }
  void ChangeToDetailEditor(const Dstring& message);
  // Raised (by a CounterGuard) while a column changes the sequence itself, so that the window's
  // sequence notifications leave it alone.
  int& OwnChangeCounter() { return mOwnChange; }
  void NfyPanelStateChange();

  // The block length rules: the largest length, the granularity and the least length the
  // columns (but except) allow.
  double GetMaxBlockLen() const;
  unsigned long GetBlockLenGranularity(const CSegmentPanel* except) const;
  unsigned long GetBlockLengthFromPanels(const CSegmentPanel* except) const;
  // len capped, kept for the Memory segments unless requested, rounded up and raised to the
  // minimum (each told with showMessages), then written; -20 when the user declines.
  int CheckBlockLength(unsigned long& len, unsigned showMessages, ConditionList& conditions, unsigned requested);
  // len into every block once, then each column follows it.
  int SetBlockLength(unsigned long len, ConditionList& conditions);
  bool ShouldBlockLengthBeDisplayed() const;
  unsigned long GetMemSegmentCount() const;
  // Columns playing a memory PRxS segment under automatic bit sync on an output port.
  unsigned long GetAbsMemPRxSSegmentCount() const;
  // The sync box and automatic bit sync are both chosen.
  bool IsAutoBitSyncMode() const;

  // The column of the port; null when it has none (any more).
  CSegmentPanel* GetPanel(unsigned long port) const;
  // The column goes from the window: it lets go of its sources at once and is deleted with the
  // window (it may be the one asking); the others close up.
  void KillPanel(CSegmentPanel* panel);
  unsigned long GetPanelCount() const { return mPanels.size(); }
  NDSTEd* GetSTEdBlkLen() const { return mSTEdBlkLen; }
  NDCBut* GetCButEnableSync() const { return mCButEnableSync; }
  NDSb* GetSbPanels() const { return mSbPanels; }
  // The first column shown; the scroll bar moves it when not every column fits.
  unsigned long GetFirstShownPanel() const { return mFirstShown; }
  void ScrollPanels(unsigned long first);
  NDPBut* GetPButDetailEditor() const { return mPButDetailEditor; }
  // The sync panel's widgets by their resource names ("VyrDsRButFastBitSync", "TAreaBert", ...).
  NDWgt* GetSyncWgt(const char* name) const;
  // The sync widgets enabled by the sync box, the sync modes, the data port lock and the
  // availability of automatic polarity selection.
  void DoEnabling();

private:
  static int _HitPButDetailEditor(NDRes* source, int nfy, void* data);
  static int _ValidateSTEdBlkLen(NDRes* source, int nfy, void* data);
  static int _HitCButEnableSync(NDRes* source, int nfy, void* data);
  static int _NfyViewDataUpdatedRunStop(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfySequence(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyPortInfo(void* client, unsigned long changes, ConditionList& conditions);
  static int _NfySysMuxUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _SyncAvailableNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyProposeScroll(NDRes* source, int nfy, void* data);
  static int _HitSyncWidget(NDRes* source, int nfy, void* data);
  static int _HitPButDeMuxRewiring(NDRes* source, int nfy, void* data);
  static int _NfyViewDataUpdatedDataPortOneLockState(VyrDs* source, void* client, ConditionList& conditions);

  int ReadSysMux(ConditionList& conditions);
  // Block synchronisation switched as the check box asks (a sync block added before a lone
  // block, or removed again); the sequence saved before is put back when that fails.
  void ToggleBlockSync(CSequence* sequence, ConditionList& conditions);
  // The automatic bit-sync PRxS columns' lengths: the longest, and whether they all agree.
  int AreAbsMemPRxSSegLengthsSame(unsigned long& longest, bool& same, ConditionList& conditions) const;
  void RegisterSources();
  void UnregisterSources();
  void NfyBlockSyncChanged();
  // Shows the sync settings when the system offers sync and binds their widgets to the
  // instrument (unbound otherwise).
  void SetupSyncPanel();
  void RegisterLockSources();
  void UnregisterLockSources();
  void ValidateSequenceMod();
  void RebuildPanels();
  void DeletePanels();
  void AddSegmentPanels();
  void ShowBlockLength();
  // The scroll bar over the columns: shown, and as wide as the columns shown, when not every
  // column fits.
  void SetupScrollBar();
  void PlacePanels();
  // Where the first column goes: the resource's place holder.
  NDRect16 PanelSlot() const;
  // How many columns the window's width holds.
  unsigned long GetMaxVisiblePanels() const;

  NDPBut* mPButDetailEditor = nullptr;
  NDWgt* mTAreaBlkLen = nullptr;
  NDSTEd* mSTEdBlkLen = nullptr;
  NDWgt* mPanelSync = nullptr;
  NDCBut* mCButEnableSync = nullptr;
  NDWgt* mSegmentPanel = nullptr;
  NDSb* mSbPanels = nullptr;
  NDWgt* mPanelSyncA = nullptr;
  NDWgt* mPanelSyncNA = nullptr;
  VyrDsRBut* mAutoBitSync = nullptr;
  VyrDsCBut* mWithAutoPhaseAlignment = nullptr;
  VyrDsRBut* mFastBitSync = nullptr;
  VyrDsRBut* mAutoDelayAlign = nullptr;
  NDWgt* mTAreaBert = nullptr;
  VyrDsCBox* mBitErrorRateThreshold = nullptr;
  NDWgt* mTAreaPacc = nullptr;
  VyrDsCBox* mPhaseAccuracy = nullptr;
  VyrDsCBut* mAutoPolaritySelect = nullptr;
  VyrDsCBut* mEnableRewiring = nullptr;
  NDPBut* mPButDeMuxRewiring = nullptr;
  unsigned mAutoPolarityAvailable = 0;
  // The lock source of the coupled data ports' module, registered while the window lives.
  std::string mLockHeader;
  // The system multiplex factor's source, ":<handle>:SGEN:GLOB:MUX", and the sync availability's,
  // ":<handle>:SGEN:GLOB:SYNC".
  std::string mMuxHeader;
  std::string mSyncHeader;
  std::vector<std::unique_ptr<CSegmentPanel>> mPanels;
  std::vector<std::unique_ptr<CSegmentPanel>> mRetired;
  unsigned long mFirstShown = 0;
  double mSysMux = 1.0;
  unsigned mInitialising = 1;
  unsigned mBlockSyncUpdate = 0;
  int mOwnChange = 0;
  unsigned mRegistered = 0;
  // The user was told that the automatic bit-sync PRxS columns need different lengths.
  bool mAbsLengthsWarned = false;
};
