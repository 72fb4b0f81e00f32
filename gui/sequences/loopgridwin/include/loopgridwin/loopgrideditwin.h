// loopgrideditwin.h - the loop grid editor: the whole sequence as one grid of pattern cells in a
// tool window, which asks about every modified segment when it closes
#pragma once

#include "mainwin/mdichild.h"
#include "sequences/loopgrid/loopgridhost.h"

class ConditionList;
class InstanceInfo;
class LoopGridManager;
class NDPanel;
class NDRes;
class VyrDsRBut;

// The window registry opens it by the name "LoopGridEdit.Win":
//   NDWin* win = NDTools::CreateWinByName("LoopGridEdit.Win", nullptr, 0, nullptr);
class LoopGridEditWin : public MDIChild, public LoopGridHost {
public:
  LoopGridEditWin(const char* module = "LoopGridEdit", const char* name = "Win");

  static NDWin* LoadProc(InstanceInfo* info);
  // Gives the window registry the load procedure.
  static void Register();

  LoopGridManager* GetGrid() const { return mGrid; }
  VyrDsRBut* GetRButCmd(int i) const { return i == 0 ? mRButCmd0 : mRButCmd1; }

  void NfyGetWinSignature(Dstring& signature) override;
  int NfyGetMenuItemState(unsigned short id) override;
  int NfyItemHit(unsigned short id) override;
  // The radio buttons are bound only with a central clock module in the system.
  void NfyInit() override;
  // With a central clock module both radio buttons are bound to the application's handle and
  // enabled; without one both are disabled. The binding's result.
  int EnableCommands(unsigned central, ConditionList& conditions);
  // The close request: each modified segment is saved, dropped or keeps the window open.
  void NfyRequest(int request) override;
  // The radio buttons' own hit handlers: their data sources do the work.
  void HitRButCmd0() {}
  void HitRButCmd1() {}
  static int _HitRButCmd0(NDRes* source, int nfy, void* data);
  static int _HitRButCmd1(NDRes* source, int nfy, void* data);

private:
  bool MayClose();

  LoopGridManager* mGrid = nullptr;
  NDPanel* mPanelCmd = nullptr;
  VyrDsRBut* mRButCmd0 = nullptr;
  VyrDsRBut* mRButCmd1 = nullptr;
};
