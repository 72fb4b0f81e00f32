// wavewin.h - the waveform window: the waveforms of an analyzer output port's memories, of
// the pulse ports or of a sequence block, on a waveform display; a tool window of the frame
#pragma once
#include <memory>

#include "mainwin/mdichild.h"
#include "resultviews/waveformkeys.h"
#include "resultviews/waveformpanel.h"

class basic_dig_data;
class ConditionList;
class Dstring;
class InstanceInfo;
class RWOrdered;
class VyrDs;
class waveform_display;

// One window per instance key: "SequenceBlockInstanceInfo" (a sequence block),
// "PortInstanceInfo" (an output port) or "InstanceInfo" (the pulse ports). The window registry opens it by the name "wavewin.WaveWin" through LoadProc.
//   NDWin* win = WavewinWaveWin::LoadProc(&portKey);
class WavewinWaveWin : public MDIChild, public WaveformMenuOwner {
public:
  using Kind = WaveformKeyKind;

  explicit WavewinWaveWin(const char* module = "wavewin", const char* name = "WaveWin");
  ~WavewinWaveWin() override;

  static NDWin* LoadProc(InstanceInfo* key);
  static void QueryAllPossibleInstances(RWOrdered& list, unsigned (*filter)(InstanceInfo*));
  static unsigned SequenceBlockFilter(InstanceInfo* key);
  static unsigned OutputPortFilter(InstanceInfo* key);
  static unsigned PulseFilter(InstanceInfo* key);
  // Gives the window registry the load procedure and the instance lister.
  static void Register();

  void SetInstanceInfo(InstanceInfo* key) override;
  InstanceInfo* GetInstanceInfo() override { return mInstance.get(); }
  Kind GetKind() const { return mKind; }
  void NfyGetWinSignature(Dstring& signature) override;
  void Init() override;
  void NfyInit() override;
  void NfyTerminate() override;
  // A disabled window takes no input: every widget of it follows its enabling.
  void NfyEnable() override;
  void NfyDisable() override;
  // Enables the widget and then every widget of a panel, recursively.
  static void DeepEnable(NDWgt* widget);
  // Disables every widget of a panel first, recursively, and the widget last.
  static void DeepDisable(NDWgt* widget);
  int GetProps(int& restored, ConditionList& conditions);
  int SetProps(ConditionList& conditions);
  void InitVizSigs();
  virtual int NfyPortInfo(unsigned long notice, ConditionList& conditions);
  virtual int NfyViewDataUpdatedSysState(ConditionList& conditions);
  // The main window's menus and the signal area's popup menu both ask these.
  int NfyGetMenuItemState(unsigned short item) override;
  int NfyItemHit(unsigned short item) override;
  static int _NfyPortInfo(void* window, unsigned long notice, ConditionList& conditions);
  static int _NfyViewDataUpdatedSysState(VyrDs* source, void* window, ConditionList& conditions);
  // Registered with the sequence model: every change of it is taken as a block notice.
  static int _NfySequenceUpdated(VyrDs* source, void* window, ConditionList& conditions);

  waveform_display* GetDisplay() const { return mDisplay.get(); }
  basic_dig_data* GetData() const { return mData.get(); }

  // Puts the display's texts and choices into the window's widgets.
  void SyncTexts();
  // The marker icons stand on the slider's track at their markers' samples.
  void PlaceIcons();
  // A press on a marker icon drags it along the slider's track.
  void NfyMouseClick(NDEventRec* event) override;
  // The deferred block check: a block window whose block is still gone closes.
  void NfyAlarm(int id) override;

private:
  void SetWinTitle();
  void BindTexts();
  void BindMarkerTexts();
  void SetToolTips();
  int TextTyped(void (waveform_display::*validate)(const char*), void* data);
  int MarkerStepped(short which, void* data);
  // Moves the marker with its icon while the mouse is held, the icon pressed meanwhile.
  void DragIcon(short which);
  void ShowFailure(int result, ConditionList& conditions);
  // The sequence changed: a block gone closes the window, else its data is looked up again.
  int BlockChanged(ConditionList& conditions);
  // The window's block number is beyond the sequence's blocks (or there is no sequence).
  bool BlockGone() const;

  std::unique_ptr<basic_dig_data> mData;
  std::unique_ptr<waveform_display> mDisplay;
  std::unique_ptr<InstanceInfo> mInstance;
  Kind mKind = Kind::None;
  bool mSysStateRegistered = false;
  bool mPortInfoRegistered = false;
  bool mSequenceRegistered = false;
  bool mSyncing = false;
};
