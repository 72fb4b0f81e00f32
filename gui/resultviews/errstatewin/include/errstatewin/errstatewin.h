// errstatewin.h - the error-state window: one analyzer memory of one analyzer data port (the
// compared data, the captured data or the error memory) as a read-only grid, with the error
// navigation, the choice of the port's memories and saving the memory as a segment
#pragma once

#include "mainwin/mdichild.h"
#include "segments/editor/segmentgridhost.h"

class AnalyzerPortInstanceInfo;
class ConditionList;
class Dstring;
class ErrStateGridManager;
class InstanceInfo;
class NDCBox;
class NDPBut;
class NDWin;
class RWOrdered;
class VyrDs;

// The memory kinds, their display numbers: the entry ids of the memory choice.
enum ErrStateDisplay : unsigned long {
  ERRSTATE_COMPARED = 0,
  ERRSTATE_CAPTURED = 1,
  ERRSTATE_ERRMEM = 2,
  ERRSTATE_NONE = 0xFFFF,
};

// The window registry opens one window per port and memory while the system is stopped:
//   AnalyzerPortInstanceInfo key;   // port 1, display ERRSTATE_ERRMEM
//   NDWin* win = ErrstateErrStateWin::LoadProc(&key);
class ErrstateErrStateWin : public MDIChild, public SegmentGridHost {
public:
  ErrstateErrStateWin(const char* module = "errstate", const char* name = "ErrStateWin");
  ~ErrstateErrStateWin() override;

  static NDWin* LoadProc(InstanceInfo* info);
  // Every existing memory of every analyzer port, in display order, while the system is stopped.
  static void QueryAllPossibleInstances(RWOrdered& list, unsigned (*filter)(InstanceInfo*));
  static unsigned IsComparedDataInstance(InstanceInfo* info);
  static unsigned IsCapturedDataInstance(InstanceInfo* info);
  static unsigned IsErrorMemoryInstance(InstanceInfo* info);
  // Gives the window registry the load procedure and the instance lister.
  static void Register();

  int NfyGetMenuItemState(unsigned short id) override;
  int NfyItemHit(unsigned short id) override;
  // "errstate.ErrStateWin@@<port>@@<display>".
  void NfyGetWinSignature(Dstring& signature) override;
  // Copies the key and hooks the window on its port and memory.
  void SetInstanceInfo(InstanceInfo* info) override;
  // The memory stays shown after it was saved under another name.
  int OpenSegment(const Dstring& segment, ConditionList& conditions) override;
  void NfyInit() override;
  void NfyEnable() override;
  void NfyDisable() override;

  void HitPButFirst();
  void HitPButNext();
  void HitPButPrevious();
  void EltSelectedCBoxMemory();
  int NfyPortInfo(unsigned long kinds, ConditionList& conditions);
  int SysStateUpdate(ConditionList& conditions);

  int HookOn(unsigned long port, unsigned long display, ConditionList& conditions);
  int SetWinTitle(ConditionList& conditions);
  int SetDisplay(unsigned long display, ConditionList& conditions);
  int UpdateCBoxMemory(ConditionList& conditions);
  int UpdateErrorButtons(ConditionList& conditions);
  // An empty name asks for one in the file picker, with the overwrite and name-clash questions.
  int SaveSegmentAs(const Dstring& name, ConditionList& conditions);

  ErrStateGridManager* GetGrid() const { return mGrid; }
  NDCBox* GetMemoryChoice() const { return mMemory; }
  unsigned long GetPort() const;
  unsigned long GetDisplay() const;

private:
  AnalyzerPortInstanceInfo* Key();
  const AnalyzerPortInstanceInfo* Key() const;
  void MoveToError(int direction, const char* scope);
  static int _SysStateUpdate(VyrDs* source, void* window, ConditionList& conditions);
  static int _NfyPortInfo(void* window, unsigned long kinds, ConditionList& conditions);
  static int _UpdateErrorButtons(long vector, long digit, void* window, ConditionList& conditions);

  ErrStateGridManager* mGrid = nullptr;
  NDPBut* mFirst = nullptr;
  NDPBut* mNext = nullptr;
  NDPBut* mPrevious = nullptr;
  NDCBox* mMemory = nullptr;
};

// The memory's segment path, "Analyzer/ErrMem.<port>" and so on; empty for no kind.
Dstring ErrStateSegment(unsigned long display, unsigned long port);
