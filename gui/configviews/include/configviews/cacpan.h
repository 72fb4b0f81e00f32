// cacpan.h - the channel combination panel of one module: a diagram of which connectors feed
// which output, and which connectors may be connected now
#pragma once

#include <vector>

#include "configviews/cacrecords.h"
#include "panelcore/vyrds.h"
#include "panelcore/vyrwgt.h"

class NDColor;
class NDIArea;

class CCacPan : public VyrKitClass<CCacPan, VyrPanel>, public VyrDsView {
  friend class VyrKitClass<CCacPan, VyrPanel>;

public:
  CCacPan();
  ~CCacPan() override;
  static void CppRegister();
  static NDPFld OiFields[];

  // Reads the module's connectors; call before the panel is added and initialised.
  int Initialise(unsigned long clockGroup, unsigned long module, CACMODE mode, ConditionList& conditions,
                 CHANCONFMODE configuration);
  unsigned IsConnectable(unsigned long index) const { return mRecords.IsConnectable(index); }
  // The connector records by index, and the panel's counts, mode and module.
  const Dstring& GetFrontend(unsigned long index) const { return mRecords[index].frontend; }
  void SetFrontend(unsigned long index, const Dstring& frontend) { mRecords[index].frontend = frontend; }
  FETYPE GetFrontendType(unsigned long index) const { return mRecords[index].frontendType; }
  void SetFrontendType(unsigned long index, FETYPE type) { mRecords[index].frontendType = type; }
  FECONNS GetFrontendConns(unsigned long index) const { return mRecords[index].frontendConns; }
  void SetFrontendConns(unsigned long index, FECONNS conns) { mRecords[index].frontendConns = conns; }
  const Dstring& GetCacVal(unsigned long index) const { return mRecords[index].cacValue; }
  void SetCacVal(unsigned long index, const Dstring& value) { mRecords[index].cacValue = value; }
  unsigned long GetChannNum(unsigned long index) const { return mRecords[index].channel; }
  void SetChannNum(unsigned long index, unsigned long channel) { mRecords[index].channel = channel; }
  CONNTYPE GetConnType(unsigned long index) const { return mRecords[index].connType; }
  void SetConnType(unsigned long index, CONNTYPE type) { mRecords[index].connType = type; }
  const Dstring& GetConnName(unsigned long index) const { return mRecords[index].connName; }
  void SetConnName(unsigned long index, const Dstring& name) { mRecords[index].connName = name; }
  unsigned long GetNumConns() const { return mRecords.GetNumConns(); }
  void SetNumConns(unsigned long count) { mRecords.SetNumConns(count); }
  void SetNumChannels(unsigned long channels) { mRecords.SetNumChannels(channels); }
  unsigned long GetChannConn(unsigned long channel) const { return mRecords.GetChannConn(channel); }
  const CacRecords& GetRecords() const { return mRecords; }
  CACMODE GetMode() const { return mMode; }
  void SetMode(CACMODE mode) { mMode = mode; }
  unsigned long GetClockGroup() const { return mClockGroup; }
  unsigned long GetModule() const { return mModule; }
  void SetModule(unsigned long module) { mModule = module; }
  // The icon shown in a cell (column 0 main, 1 side); null when none.
  NDIcon* GetCellIcon(unsigned long row, int column) const;

  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;
  int NfyViewRegistered(VyrDs* source, ConditionList& conditions) override;
  int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) override;
  void NfyInit() override;
  void NfyEnd() override;

  // Opens the combination editor of a module; set by the editors, which live beside the panel.
  using EditorOpener = int (*)(CHANCONFMODE configuration, unsigned long clockGroup, unsigned long module);
  static void SetEditorOpener(EditorOpener opener) { sEditorOpener = opener; }

protected:
  CCacPan(NDRClas* klass, const NDResConstruct* construct);
  int GetConns(ConditionList& conditions);
  int Refresh(VyrDs* source, ConditionList& conditions);
  void DrawPanel();

private:
  // The command of the watched node of a connector ("...:OUTP:CAC" or "...:VOLT:SEM").
  Dstring WatchedNode(unsigned long connector) const;
  // The connectors whose nodes are watched; 0 where no view is wanted.
  void WatchedConnectors(unsigned long& first, unsigned long& second) const;
  void RemoveCells();

  NDRes* mIcons[10] = {};
  unsigned long mClockGroup = 0;
  unsigned long mModule = 0;
  CHANCONFMODE mConfiguration = ChanConfOutputCombination;
  CACMODE mMode = CacModeEditable;
  CacRecords mRecords;
  std::vector<NDIArea*> mCells;
  bool mFirstView = false;
  bool mSecondView = false;
  NDColor* mSavedBg = nullptr;
  NDColor* mSavedFg = nullptr;
  static EditorOpener sEditorOpener;
};
