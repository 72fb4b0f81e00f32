// loopgridtitles.h - the loop grid's port and block titles and its loop marks
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "panelcore/vyrwgt.h"

class BlockBranchTip;
class ConditionList;
class Dstring;
class LoopGridManager;
class VyrDs;
class VyrTextLabel;

// A port's title: its name label "VyrTextLabelName" shows the port's name and direction.
class PortLabel : public VyrKitClass<PortLabel, VyrPanel> {
  friend class VyrKitClass<PortLabel, VyrPanel>;

public:
  PortLabel();
  PortLabel(const char* module, const char* name);
  static void CppRegister();
  static NDPFld OiFields[];

  // Keeps the port number, which the number area "TAreaPortNumber" shows.
  int HookOn(long port, ConditionList& conditions);
  long GetPort() const { return mPort; }
  VyrTextLabel* GetNameLabel() const;
  void SetPortName(const Dstring& name);

protected:
  PortLabel(NDRClas* klass, const NDResConstruct* construct);

private:
  long mPort = 0;
};

// A block's title: the block number "TAreaBlockNumber" and label "VyrTextLabelLabel" and the marks "IAreaTrigger",
// "IAreaMeasure", "IAreaBranches" and "IAreaSync", shown as the block has them. The grid keeps
// label and marks; the title itself follows its branches and colours the sync mark.
class BlockLabel : public VyrKitClass<BlockLabel, VyrPanel> {
  friend class VyrKitClass<BlockLabel, VyrPanel>;

public:
  BlockLabel();
  BlockLabel(const char* module, const char* name);
  ~BlockLabel() override;
  static void CppRegister();
  static NDPFld OiFields[];

  int HookOn(long block, ConditionList& conditions);
  long GetBlock() const { return mBlock; }
  VyrTextLabel* GetLabelLabel() const;
  // Shows the named mark when shown is nonzero, hides it otherwise.
  void ShowMark(const char* name, unsigned long shown);
  // The label and every mark as the sequence has them now.
  void Refresh();
  void NfyFocusGained() override;
  // From init to end the title listens to the sequence model.
  void NfyInit() override;
  void NfyEnd() override;
  // A segment change colours the sync mark again; a branch table of this block that got its
  // first branch or lost its last shows or hides the branch mark.
  virtual int NfyViewDataUpdatedSequence(ConditionList& conditions);
  static int _NfyViewDataUpdatedSequence(VyrDs* source, void* client, ConditionList& conditions);
  // With synchronisation available: red when the sync mode is fast bit synchronisation and no
  // port is an output port, else yellow; the sync mode read's result (0 without its data source).
  int UpdateSyncIndicator(ConditionList& conditions);
  bool IsSyncMarkRed() const { return mSyncRed; }
  // The pointer on the visible branch mark opens the branch table's tip (under a firmware
  // block; a refused block or a failing central-module query is shown and opens nothing).
  void NfyMouseMove(NDEventRec* event) override;
  // Closes an open tip and lets the kit process what is pending.
  void EndTip() override;
  const BlockBranchTip& GetTip() const { return *mTip; }
  unsigned GetFastBitSyncAllowed() const { return mFastBitSyncAllowed; }
  // The block menu of the sequence editor's rows (blockmenucommands.h), enabled in every system
  // state; block properties are written in one sequence text.
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;

protected:
  BlockLabel(NDRClas* klass, const NDResConstruct* construct);

private:
  long mBlock = 0;
  unsigned mFastBitSyncAllowed = 0;
  bool mSyncRed = false;
  std::unique_ptr<BlockBranchTip> mTip;
};

// The part of one loop level's loop that crosses one block: head, body or tail, with the
// iteration count ("INF" for an endless loop) on the loop's last block.
class LoopPanel : public VyrKitClass<LoopPanel, VyrPanel> {
  friend class VyrKitClass<LoopPanel, VyrPanel>;

public:
  LoopPanel();
  LoopPanel(const char* module, const char* name);
  static void CppRegister();
  static NDPFld OiFields[];

  int HookOn(long block, long level, ConditionList& conditions);
  long GetBlock() const { return mBlock; }
  long GetLevel() const { return mLevel; }
  // The count shown at the loop's end; empty where no loop ends.
  const char* GetIterationsText() const;
  // The iteration label as the model has it, and the panel drawn again.
  int Update(ConditionList& conditions);
  // The panel drawn again.
  int Refresh(ConditionList& conditions);
  // The iteration label shows the loop's count above the tail ("INF" for 0), or moves out of
  // sight to the right.
  void SetIterations();
  void RemoveIterations();
  // The label keeps its place above the tail when the panel changes height.
  void NfyResize() override;
  // Tail, body copies and head of the level's loop crossing the block, from the module's icons.
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyFocusGained() override;
  // A drag with the left button draws a new loop or moves one end of the loop.
  void NfyMouseClick(NDEventRec* event) override;
  // The loop menu: new loop, delete loop, loop trigger on and off, loop properties.
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;
  // The loop drag from this panel over the panels given in turn (what the pointer passes), the
  // sequence written once at the end; -20 when the panel lies inside a loop.
  int DragLoop(const std::vector<LoopPanel*>& panels, ConditionList& conditions);

protected:
  LoopPanel(NDRClas* klass, const NDResConstruct* construct);

private:
  // The grid's loop panels drawn again after each step of a drag.
  std::function<int(ConditionList&)> RedrawLoops() const;
  VyrTextLabel* IterationLabel() const;
  // The label's height above the tail; with out it moves right of the panel.
  void PlaceIterations(bool out);

  long mBlock = 0;
  long mLevel = 0;
  int mStatus = 0;
};
