// seqedwin.h - the sequence editor window: the sequence panel, read-only outside the
// programming state, and the button that hands over to the serial tester's standard editor
#pragma once

#include "mainwin/mdichild.h"

class ConditionList;
class InstanceInfo;
class NDPBut;
class SequencePan;
class VyrDs;

// The window registry opens it by the name "seqedit.SeqEdWin"; at most one exists.
//   SeqeditSeqEdWin::Register();
//   NDTools::CreateWinByName("seqedit.SeqEdWin");
class SeqeditSeqEdWin : public MDIChild {
public:
  SeqeditSeqEdWin(const char* module = "seqedit", const char* name = "SeqEdWin");
  ~SeqeditSeqEdWin() override;

  static NDWin* LoadProc(InstanceInfo* info);
  // Gives the window registry the load procedure.
  static void Register();

  void NfyInit() override;
  int NfyGetMenuItemState(unsigned short id) override;
  int NfyItemHit(unsigned short id) override;
  virtual void HitPButStandard();
  virtual int NfyViewDataUpdatedSysState(ConditionList& conditions);
  virtual int NfyViewDataUpdatedRunStop(ConditionList& conditions);

  SequencePan* GetSequencePanel() const { return mSequencePanel; }
  NDPBut* GetPButStandard() const { return mPButStandard; }

private:
  static int _HitPButStandard(NDRes* source, int nfy, void* data);
  static int _NfyViewDataUpdatedSysState(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyViewDataUpdatedRunStop(VyrDs* source, void* client, ConditionList& conditions);

  SequencePan* mSequencePanel = nullptr;
  NDPBut* mPButStandard = nullptr;
};
