// dte.h - the data transfer engine: the shared parameter sources and every parameter write
#pragma once

#include "panelcore/vyrds.h"

class ConditionList;
class Dstring;
class RWSet;
class VyrParamDs;

// Hands out one parameter source per program header with use counts, and writes parameters:
// a write travels in one program message with the pending raw commands and the values the
// instrument refused earlier (continuous mode switched off meanwhile), then the coupled
// parameters are read back; a refused write marks the range-coupled ones failed.
//   VyrParamDs* period = Dte::AllocDsByName(":" + handle + ":SGEN:GLOB:PER", 0);
//   period->SetStrValue("3.0E-9", conditions);
//   Dte::FreeDs(period);
class Dte {
public:
  static void Init();
  static void End();
  static VyrParamDs* GetDsByName(const Dstring& header);
  static VyrParamDs* AllocDsByName(const Dstring& header, unsigned subCmd);
  static void FreeDs(VyrParamDs* source);
  static int RegisterView(const Dstring& header, VyrDsView* view, ConditionList& conditions, unsigned subCmd);
  static int UnregisterView(const Dstring& header, VyrDsView* view, ConditionList& conditions);
  static int RegisterView(VyrParamDs* source, VyrDsView* view, ConditionList& conditions, unsigned subCmd);
  static int UnregisterView(VyrParamDs* source, VyrDsView* view, ConditionList& conditions);
  static void RegisterProc(const Dstring& header, DsNfyProc proc, void* client, unsigned subCmd);
  static void UnregisterProc(const Dstring& header, DsNfyProc proc, void* client);
  static void RegisterProc(VyrParamDs* source, DsNfyProc proc, void* client, unsigned subCmd);
  static void UnregisterProc(VyrParamDs* source, DsNfyProc proc, void* client);
  static int UpdateDsByName(const Dstring& header, ConditionList& conditions);
  static int Update(ConditionList& conditions);
  static int ResetEngine(ConditionList& conditions);
  static void ReleaseAllFailed();
  static unsigned IsFailed();
  static int Write(VyrParamDs* source, ConditionList& conditions);
  static int SendCmd(const Dstring& command, ConditionList& conditions);
  static void StartTransaction();
  static int EndTransaction(ConditionList& conditions);
  static int QueryValueCoupled(const Dstring& header, RWSet& headers, ConditionList& conditions);
  static int QueryRangeCoupled(const Dstring& header, RWSet& headers, ConditionList& conditions);

  // The sources in repository order (the most recently written first).
  static const RWOrdered& Repository();

private:
  friend class VyrParamDs;
  static void Enter(VyrParamDs* source);
  static void Leave(VyrParamDs* source);
};
