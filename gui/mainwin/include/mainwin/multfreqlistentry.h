// multfreqlistentry.h - one row of the parameter editor's multiplier list: a resource's short
// label, its frequency multiplier, the resulting and the highest frequency, the segment
// resolution and the memory depth, kept current by the instrument's notifications
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"
#include "mainwin/frontendinfo.h"

class AvailableResListEntry;
class ConditionList;
class NDColor;
class NDPanel;
class NDRes;
class NDWgt;
class VyrDs;

class MultFreqListEntry : public RWCollectable {
public:
  // Builds the row on its panel (a clone of the row template, owned from now on).
  explicit MultFreqListEntry(NDPanel* row);
  ~MultFreqListEntry() override;
  MultFreqListEntry(const MultFreqListEntry&) = delete;
  MultFreqListEntry& operator=(const MultFreqListEntry&) = delete;

  // Shows a resource (not owned) in the row. 0 or the first failure.
  int SetEntry(AvailableResListEntry* entry, ConditionList& conditions);
  void SetOpr(unsigned opr) { mOpr = opr; }
  // The row's colour (owned), the background of its panel.
  void SetRowColor(NDColor* color);
  NDPanel* GetRow() const { return mRow; }
  const CFrontendInfo& GetRecord() const { return mRecord; }

  virtual int Refresh(ConditionList& conditions);
  virtual int NfyViewDataUpdatedSysMux(ConditionList& conditions);
  virtual int NfyViewDataUpdatedFreq(ConditionList& conditions);
  virtual int NfyViewDataUpdatedConnection(ConditionList& conditions);
  // The details button: MUXDetails with conditions of its own, not shown.
  virtual void HitIButMux();
  virtual int NfyViewDataUpdatedSysState();

  // Opens the multiplexer details dialog on the row's values and writes the multiplier the
  // user confirms. 0 or the first failure.
  int MUXDetails(ConditionList& conditions);

  // The engine's procedures of the shown entry's headers.
  void RegisterProcs();
  void UnregisterProcs();

private:
  static int _Refresh(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyViewDataUpdatedSysMux(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyViewDataUpdatedFreq(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyViewDataUpdatedConnection(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyViewDataUpdatedSysState(VyrDs* source, void* client, ConditionList& conditions);
  static int _HitIButMux(NDRes* source, int nfy, void* data);

  Dstring MultiplierHeader() const;
  Dstring UsedHeader() const;
  // Reads the row multiplier; clashing: every area empty and clash set.
  int ReadMultiplier(double& multiplier, bool& clash, ConditionList& conditions);
  // The areas that follow the system multiplexer s and the row multiplier m.
  void ShowMuxDependent(double s, double m);
  // Under a block named operation: the multiplier (a clash blanks the row) and one global
  // value, then show(global, multiplier).
  int UpdateWith(const char* operation, const char* globalTail, void (MultFreqListEntry::*show)(double, double),
                 ConditionList& conditions);
  void ShowFrequency(double f, double m);
  void ClearAreas();
  void ShowButtonForState();
  // The row multiplier's limits: its own, or derived from the system multiplexer's upper
  // limit while its source is failed or clashing.
  int ReadLimits(double& lower, double& upper, ConditionList& conditions);

  NDPanel* mRow;
  NDWgt* mResName;
  NDWgt* mMux;
  NDWgt* mMuxButton;
  NDWgt* mActFreq;
  NDWgt* mActFreqUnit;
  NDWgt* mMaxFreq;
  NDWgt* mMaxFreqUnit;
  NDWgt* mSegmRes;
  NDWgt* mSegmResUnit;
  NDWgt* mMemDepth;
  NDWgt* mMemDepthUnit;
  AvailableResListEntry* mEntry = nullptr;
  NDColor* mMuxBg = nullptr;
  NDColor* mMuxFg = nullptr;
  NDColor* mFailedBg;
  NDColor* mFailedFg;
  NDColor* mRowColor = nullptr;
  unsigned mOpr = 0;
  CFrontendInfo mRecord;
};
