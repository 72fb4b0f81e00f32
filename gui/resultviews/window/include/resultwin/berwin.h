// berwin.h - the bit-error-rate window of one analyzer data port: the grid of its terminals'
// counters, the port and terminal resets and the time since the counters were reset. The window
// registry opens one per analyzer port as "ber.BerWin".
//   BerBerWin::Register();
#pragma once

#include <vector>

#include "mainwin/mdichild.h"
#include "panelcore/instanceinfo.h"
#include "resultviews/gridpanel.h"

class ConditionList;
class NDPBut;
class NDTArea;
class RWCString;
class RWOrdered;

class BerBerWin : public MDIChild, public BerGridHost {
public:
  BerBerWin(const char* module = "ber", const char* name = "BerWin");
  ~BerBerWin() override;

  static NDWin* LoadProc(InstanceInfo* key);
  // One "Bit Error Rate on port %d (%s)" key per analyzer port, in the error-counting mode only.
  static void QueryAllPossibleInstances(RWOrdered& instances, unsigned (*filter)(InstanceInfo*));
  // Gives the window registry the window and the start-up the bit-error-count server.
  static void Register();

  void NfyGetWinSignature(Dstring& signature) override;
  void SetInstanceInfo(InstanceInfo* info) override;
  InstanceInfo* GetInstanceInfo() override { return &mInstance; }
  virtual int HitPButReset();
  virtual int HitPButResetAll();
  void NfyInit() override;
  void NfyEnd() override;
  void NfyConfiguring(NDRect16& proposed) override;

  int SetPortText(ConditionList& conditions) override;
  unsigned long GetNumTerminals() const override { return mNumTerminals; }
  unsigned long GetPortNum() const override { return mInstance.GetPortNum(); }
  void GetPortClass(RWCString& portClass) const { portClass = mInstance.GetPortClass(); }
  // 1 (the terminal enters the summary) for a terminal without a mask yet.
  unsigned GetMaskValue(unsigned long terminal) const override;
  void SetMaskValue(unsigned long terminal, unsigned value) override;
  void Finish() override { Terminate(); }
  void SetElapsedTime(long seconds) override;
  void SetInvalTime() override;
  GridPanel* GetGrid() const { return mGrid; }
  const char* GetElapsedText() const;

  static int _HitPButReset(NDRes* source, int nfy, void* window);
  static int _HitPButResetAll(NDRes* source, int nfy, void* window);

private:
  // Gives the grid the window's size less the margins of the layout.
  void PlaceGrid();
  void ShowFailure(ConditionList& conditions, int result);

  NDPBut* mReset = nullptr;
  NDPBut* mResetAll = nullptr;
  NDTArea* mElapsedTime = nullptr;
  NDTArea* mPortText = nullptr;
  GridPanel* mGrid = nullptr;
  unsigned long mNumTerminals = 0;
  std::vector<unsigned> mMasks;
  bool mMasksMade = false;
  PortInstanceInfo mInstance;
};
