// mainwindow.h - the GUI's main window: the frame of every tool window, with the instrument's
// state in its tool areas and status panels, the run, stop, connect and sequence-force
// commands, the flashing error button, the GUI lock and the question before the GUI ends
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "mainwin/mdiparent.h"

class ConditionList;
class FWBlocker;
class LockingLockWin;
class ModuleArea;
class NDColor;
class NDIArea;
class NDIcon;
class NDPanel;
class NDPBut;
class NDMnu;
class NDTArea;
class StartUpConfig;
class VyrDs;
class VyrFrontendConnector;
class VyrTextLabel;
struct NDMswEvent;
struct SegmentProperties;

// Kit resource "MainWin"."MainWindow"; icons and the two questions come from module "mainwin".
class MainWinMainWindow : public MDIParent {
public:
  // The icons of the tool areas, in the order of their table.
  enum IconId : int {
    kSeqForceDn, kSeqForceDnD, kSeqForceUp, kSeqForceUpD, kRunDn, kRunDnD, kRunUp, kRunUpD,
    kStopDn, kStopDnD, kStopUp, kStopUpD, kConnectUp, kConnectUpD, kConnectDn, kConnectDnD,
    kDisconnectUp, kDisconnectUpD, kDisconnectDn, kDisconnectDnD, kBlocked, kUnBlocked, kIconCount
  };
  static constexpr long kFlashPeriodMs = 500;
  static constexpr const char* kProductTitle = "Velmora 38655 Parallel Tester";

  MainWinMainWindow();
  ~MainWinMainWindow() override;
  // Creates, initialises and shows the main window, with the setting, the system and the
  // system configuration window; 1.
  static int LoadShow();

  int Run(ConditionList& conditions);
  int Stop(ConditionList& conditions);
  int Connect(ConditionList& conditions);
  int Disconnect(ConditionList& conditions);
  int SequenceForce(ConditionList& conditions);
  void RefreshErrorState();
  static void FlashErrorCallback(void* window);
  // Raw messages of the windowing system: restore and screen-save commands show the window
  // restored or minimised; every message then goes on to the kit (0).
  static int ProcessMswEvent(NDMswEvent* event);
  void NfyFWBlocked() override;
  void NfyFWUnBlocked() override;
  void NfyGuiLocked();
  void NfyGuiUnLocked();

  void EnableUserNfy() { mUserNfy = 1; }
  void DisableUserNfy() { mUserNfy = 0; }
  unsigned long IsUserNfyEnabled() const { return mUserNfy; }

  // The setting in force: its name ("%s:MMEM:SETT:NAME?"), whether it changed since it was
  // stored, and storing it under its name (a setting without a name asks for one).
  int GetCurrentSetting(Dstring& name, ConditionList& conditions);
  // The two names of a setting that was never stored under a name of its own, in any case.
  static bool IsUntitledSetting(const Dstring& name);
  int IsSettingTouched(unsigned& touched, ConditionList& conditions);
  int SaveSetting(ConditionList& conditions);
  // Asks for a name in the file picker (proposed, else the setting's own unless it is untitled)
  // and stores the setting under it; -20 when the user cancels.
  int SaveSettingAs(ConditionList& conditions, const Dstring& proposed = Dstring());
  // Deletes the settings chosen in the file picker, each after its question ("Yes To All" for
  // several); the result of the last delete sent, 0 when none was.
  int DeleteSetting(ConditionList& conditions);
  // A new setting, or the setting the open dialog names, in force; each first offers to save a
  // touched setting and closes the tool windows (a window that refuses keeps the setting).
  int NewSetting(ConditionList& conditions);
  int LoadSetting(ConditionList& conditions);
  // Makes a setting file of the server's computer, chosen in the file picker, the setting in
  // force; it is sent even when a tool window refuses to close.
  int ImportSetting(ConditionList& conditions);
  // Writes the setting in force to the file of the server's computer that the export dialog
  // names; the result of the profile reads when the user cancels.
  int ExportSetting(ConditionList& conditions);
  // Writes the system's configuration to the file the dump dialog names; failures are shown.
  void DumpConfiguration();
  // Records the setting in force in the recent list, as the start-up does.
  int StoreAsMRUItem(int option, const char* cableDelay, ConditionList& conditions);

  // The segment properties dialog (the segment editors' own, replaceable by tests): mode 1 names
  // a new segment, mode 0 edits an existing one; the record after OK, null after Cancel. Without
  // one the segment commands that need it fail with a condition.
  using SegmentPropertiesDialog = SegmentProperties* (*)(SegmentProperties* properties, int mode);
  static SegmentPropertiesDialog mSegmentPropertiesDialog;
  // Gives the sequence editor's segment cells the segment command of the main window shown.
  static void RegisterSequenceCellOpener();
  // Creates a segment: with properties at once, else named in the properties dialog after the
  // questions on an existing name and on a local and global segment of one bare name that the
  // sequence uses; a pattern segment opens in the segment editor. 0, -19, -20 or a failure.
  int NewSegment(ConditionList& conditions, Dstring& name, SegmentProperties* properties,
                 unsigned long port, unsigned long block);
  // Opens a segment (chosen in the file picker when the name is empty): a pattern segment in the
  // segment editor, another kind in the properties dialog; a missing one is offered for creation.
  int OpenSegment(ConditionList& conditions, const Dstring& name, unsigned long port, unsigned long block);
  // Deletes the local segments chosen in the file picker, except those open in an editor or used
  // by the sequence, each after its question.
  int DeleteSegment(ConditionList& conditions);
  // The import and export dialogs and their commands; failures are shown.
  void ImportSegments();
  void ExportSegments();
  // Switches server, system and setting to recent entry n (1 to 4), or to the start-up dialog's
  // choice; failures are shown.
  void RecallFromMRU(unsigned long n);
  void SystemConfiguration();
  // The module area of the open system configuration window, null when it is not open.
  ModuleArea* GetModuleArea() const;
  // The dark-level calibration item: whether there are inputs to calibrate, which lists the
  // optical analyzer inputs that the system configuration window shows (when available; else
  // the list stays), and its action on the inputs listed.
  bool ListDarkLevelInputs(bool available);
  void CalibrateDarkLevels();
  // The recent start-ups below item 170 of the first menu.
  void NfyDoMenuUpdate(NDMnu* menu) override;

  virtual void HitPButShowErrors();
  virtual void HitPButResetErrors();
  virtual void GainFocusIAreaRun();
  virtual void GainFocusIAreaStop();
  virtual void GainFocusIAreaSequenceForce();
  virtual void GainFocusIAreaConnect();
  virtual void HitIAreaRun();
  virtual void HitIAreaStop();
  virtual void HitIAreaSequenceForce();
  virtual void HitIAreaConnect();
  virtual int NfyViewErrorDataUpdated(ConditionList& conditions);
  virtual int NfyViewDataUpdatedRunStop(ConditionList& conditions);
  virtual int NfyViewDataUpdatedSysState(ConditionList& conditions);
  virtual int NfyViewDataUpdatedPLLState(ConditionList& conditions);
  virtual int NfyViewDataUpdatedConnect(ConditionList& conditions);
  virtual int NfyViewDataUpdatedGuiLock(ConditionList& conditions);
  virtual int NfyPortInfo(ConditionList& conditions, unsigned long events);
  virtual int NfyViewDataUpdatedDirtyFlag(ConditionList& conditions);

  // Menu and tool-bar items: each item's state by the GUI lock, the handle and the system
  // state, and its command; 0 for an item the window does not own.
  int NfyGetMenuItemState(unsigned short id) override;
  int NfyItemHit(unsigned short id) override;
  // The delay auto-calibration: whether the server offers it, and running it after the question.
  static bool CanCalibrateDelays();
  static void CalibrateDelays();

  void NfyInit() override;
  void NfyEnd() override;
  void NfyKeyAccel(NDEventRec* event) override;
  // The kit's close request (2): asks before the GUI ends and offers to save a touched
  // setting; a window that stays registers for the next request.
  void NfyRequest(int request) override;

  // Fills the display with the frame, which counts as maximised.
  void MaximizeOn(const NDRect16& display);

  NDIcon* Icon(IconId id) const { return mIcons[id]; }
  // A tool area of the run/stop panel, or an image area of the window itself.
  NDIArea* Area(const char* name) const;
  LockingLockWin* GetLockWin() const { return mLockWin; }
  int CreditsKeyPosition() const { return mCreditsKey; }

protected:
  void CreateIcons();
  void DeleteIcons();

private:
  // The display's state of the tool areas, whose icon is their state.
  void ShowIcon(const char* area, IconId id);
  bool Shows(const char* area, IconId id) const;
  // Every tool area's icon becomes its disabled (or its enabled) variant.
  void SwapAreaIcons(bool disabled);
  void ShowPLL(int state);
  // Under the named guard: 0 while the GUI is locked, else the block, the icon and the command.
  int Command(const char* guard, int (*command)(ConditionList&), const char* area, IconId pressed,
              ConditionList& conditions);
  bool Terminates();
  // Before another setting: a touched setting saved when the user answers Yes; 0 to go on, -20
  // after Cancel, else the save's failure.
  int SaveTouchedSetting(ConditionList& conditions);
  // Closes the tool windows; false when one refuses.
  bool CloseToolWindows();
  // The system configuration window, shown maximised.
  void ReopenConnectWin();
  // The switch to the server, handle and setting of the start-up parameter set; record makes it
  // the stored set as well.
  void SwitchTo(StartUpConfig& config, FWBlocker& blocker, ConditionList& conditions, bool record);
  // The action of a window item that lists its instances, with the block taken.
  void OpenResultWindow(unsigned short id);
  void RegisterViews();
  void UnregisterViews();

  NDPanel* mChildArea = nullptr;
  NDTArea* mMode = nullptr;
  NDTArea* mPLL = nullptr;
  NDPanel* mPanelPLL = nullptr;
  NDPBut* mShowErrors = nullptr;
  NDPBut* mResetErrors = nullptr;
  VyrTextLabel* mSystemLabel = nullptr;
  VyrTextLabel* mSettingLabel = nullptr;
  int mChildWasMaximized = 0;
  NDWin* mLockedChild = nullptr;
  LockingLockWin* mLockWin = nullptr;
  NDIcon* mIcons[kIconCount] = {};
  NDColor* mErrorColor = nullptr;
  NDColor* mNormalColor = nullptr;
  unsigned long mUserNfy = 0;
  int mCreditsKey = 0;
  std::vector<VyrFrontendConnector*> mDarkLevelConnectors;
};
