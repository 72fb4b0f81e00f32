// segmenteditwin.h - the segment edit window: one segment of the instrument in a segment grid,
// bound to a path and optionally a port and a sequence block, with error navigation, saving
// under another name, its title and the segments that the window registry offers to open
#pragma once

#include "mainwin/mdichild.h"
#include "segments/editor/segmentgridhost.h"

class ConditionList;
class Dstring;
class InstanceInfo;
class NDPBut;
class NDTArea;
class RWOrdered;
class SegmentGridManager;
class SegmentPortSequenceBlockInstanceInfo;

// The window registry opens it by the name "dataedit.SegmentEditWin":
//   SegmentPortSequenceBlockInstanceInfo key;
//   key.SetSegmentName("LocalSegments/abc");
//   NDWin* win = DataeditSegmentEditWin::LoadProc(&key);
class DataeditSegmentEditWin : public MDIChild, public SegmentGridHost {
public:
  DataeditSegmentEditWin(const char* module = "dataedit", const char* name = "SegmentEditWin");
  ~DataeditSegmentEditWin() override;

  static NDWin* LoadProc(InstanceInfo* info);
  // The segments of the sequence's blocks on every port, the open windows, then "User Defined".
  static void QueryAllPossibleInstances(RWOrdered& list, unsigned (*filter)(InstanceInfo*));
  // Gives the window registry the load procedure and the instance lister, and the segment
  // grids the frame's toolbar update.
  static void Register();

  // Copies the descriptor's name, port, segment and block, and binds the window to them.
  void SetInstanceInfo(InstanceInfo* info) override;
  // "dataedit.SegmentEditWin@@<block>@@<port>@@<segment path>".
  void NfyGetWinSignature(Dstring& signature) override;
  int NfyGetMenuItemState(unsigned short id) override;
  int NfyItemHit(unsigned short id) override;
  // Save (104) and Save As (105), also offered in the grid's menu.
  unsigned long NfyGetHostItemState(unsigned short id) override;
  unsigned NfyHostItemHit(unsigned short id) override;
  // A key of the window's key list ("SegmentEditKeys") that no widget took runs its item.
  void NfyKeyAccel(NDEventRec* event) override;
  void NfyInit() override;
  // The grid takes the window's size; the error navigation keeps its distance from the bottom.
  void NfyResize() override;
  void NfyEnable() override;
  void NfyDisable() override;
  // The close request: unsaved changes are saved, dropped or kept open as the user answers.
  void NfyRequest(int request) override;

  int HookOn(const Dstring& segment, long block, long port, ConditionList& conditions);
  // Resolves the name to its real path and binds the grid to it; also after a save under a new
  // name.
  int OpenSegment(const Dstring& segment, ConditionList& conditions) override;
  int SetWinTitle(ConditionList& conditions);
  int SaveSegment(ConditionList& conditions);
  // An empty name asks for one in the file picker, with the overwrite and name-clash questions.
  int SaveSegmentAs(const Dstring& name, ConditionList& conditions);
  int EnableGotoButtons(ConditionList& conditions);
  int ShowGotoControls(ConditionList& conditions);
  static int _EnableGotoButtons(long vector, long digit, void* window, ConditionList& conditions);
  static int _ShowGotoControls(void* window, ConditionList& conditions);
  void HitPButFirst();
  void HitPButNext();
  void HitPButPrevious();
  virtual int NfyPortInfo(unsigned long events, ConditionList& conditions);
  static int _NfyPortInfo(void* window, unsigned long events, ConditionList& conditions);

  SegmentGridManager* GetGrid() const { return mGrid; }
  long GetBlock() const;
  long GetPort() const;
  const Dstring& GetSegmentPath() const;

private:
  SegmentPortSequenceBlockInstanceInfo* Descriptor();
  const SegmentPortSequenceBlockInstanceInfo* Descriptor() const;
  void MoveToError(int direction);
  // Whether the window may close: unsaved changes saved or dropped.
  bool MayClose();

  SegmentGridManager* mGrid = nullptr;
  NDTArea* mGotoLabel = nullptr;
  NDPBut* mFirst = nullptr;
  NDPBut* mNext = nullptr;
  NDPBut* mPrevious = nullptr;
  int mLayoutHeight = 0;  // the window's height in its layout
};
