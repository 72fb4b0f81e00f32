// measmode.h - the measurement mode window: bit-error-ratio counting, compare, capture or compare
// and capture, with the options of the chosen mode
#pragma once

#include "mainwin/mdichild.h"

class ConditionList;
class VyrDs;

// Kit resource "measconf"."MeasMode". Its radio buttons and number field are bound to
// ":<handle>:SGEN:GLOB:CONF" and write it themselves; the window arranges itself for the mode
// the instrument reports and locks its controls while the instrument is not programming.
class MeasconfMeasMode : public MDIChild {
public:
  MeasconfMeasMode();
  ~MeasconfMeasMode() override;
  static NDWin* LoadProc(InstanceInfo* info);
  // Before a run: the compare mode's pending number edit is committed.
  static int UpdateBeforeRun(ConditionList& conditions);
  // Gives the registry and the run the window's procedures.
  static void Register();
  static MeasconfMeasMode* self;

  int InitConfig(ConditionList& conditions);
  virtual int EnableWidgets(ConditionList& conditions);
  virtual void DisableWidgets();
  virtual int NfyViewDataUpdatedSysState(ConditionList& conditions);
  virtual int NfyViewDataUpdatedMeasMode(ConditionList& conditions);
  void NfyInit() override;
  void NfyConfiguring(NDRect16& proposed) override;
  const NDRect16& GetFixedBox() const { return mFixedBox; }

private:
  static int OnSysState(VyrDs* source, void* client, ConditionList& conditions);
  static int OnMeasMode(VyrDs* source, void* client, ConditionList& conditions);
  Dstring ModeHeader() const;
  NDRect16 mFixedBox;
  Dstring mHeader;  // the mode's program header while registered
};
