// seqeditpanels.h - the panels of the sequence editor's grid: a row per block (BlockPan) with a
// segment cell per data port (SegPan), a heading per port (PortPan), a loop cell per block and
// loop level (LoopPan), the labels that hand their menus to the panel holding them (TextLabel)
// and the sequence panel that lays them out (SequencePan)
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "panelcore/vyrkitclass.h"
#include "panelcore/vyrtextlabel.h"
#include "panelcore/vyrwgt.h"

class BlockBranchTip;
class CSequence;
class ConditionList;
class Dstring;
class NDRes;
class NDSb;
class SequencePan;
class VyrDs;
class VyrDsRBut;
struct NDEventRec;

namespace seqedit {
// Menu item states of the editors' popup menus.
constexpr unsigned long kShownDisabled = 17;
constexpr unsigned long kShownEnabled = 18;
constexpr unsigned long kHidden = 33;
// 18 in the programming state, else 17.
unsigned long BaseState();
// Shows a failure unless it is -19 (another client) or -20 (told already).
void ShowFailure(int result, ConditionList& conditions);
}  // namespace seqedit

// A label whose popup menu and commands are those of the panel holding it.
class TextLabel : public VyrKitClass<TextLabel, VyrTextLabel> {
  friend class VyrKitClass<TextLabel, VyrTextLabel>;

public:
  TextLabel();
  static void CppRegister();
  static NDPFld OiFields[];
  void NfyPopupMenuUpdate() override;
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;

protected:
  TextLabel(NDRClas* klass, const NDResConstruct* construct);
};

// One cell: the segment a block plays on a port, its vector count and the segment menu.
class SegPan : public VyrKitClass<SegPan, VyrPanel> {
  friend class VyrKitClass<SegPan, VyrPanel>;

public:
  SegPan();
  // Its row deletes it without ending it: the procedure goes with it.
  ~SegPan() override;
  static void CppRegister();
  static NDPFld OiFields[];
  // Opens a named segment in the segment editor (the main window's, set by the window library);
  // without one the open item stays hidden.
  using OpenSegmentProc = int (*)(ConditionList& conditions, const Dstring& name, unsigned long port);
  static void SetOpenSegmentProc(OpenSegmentProc proc);

  void SetPortNum(unsigned long column) { mPortNum = column; }
  unsigned long GetBlockNum() const;
  unsigned long GetPortNum() const;
  SequencePan* GetSequencePan() const;
  TextLabel* GetNameLabel() const { return mSegName; }
  TextLabel* GetVectorsLabel() const { return mSegVectors; }

  // The port picture of the cell: the first icon of the cell's resource; null without one.
  NDRes* GetIcon(unsigned, unsigned, unsigned, unsigned) const;

  void NfyInit() override;
  void NfyEnd() override;
  int BuildCompWidgets(ConditionList& conditions);
  int DestructCompWidgets(ConditionList& conditions);
  int Refresh(ConditionList& conditions);
  // Registers (0) or withdraws (1) the cell's procedure on its port's multiplexing factor.
  enum NfyEnum { kRegister = 0, kUnregister = 1 };
  int MuxNfy(NfyEnum kind, ConditionList& conditions);
  int NfyViewDataUpdatedMux(ConditionList& conditions);
  static int _NfyViewDataUpdatedMux(VyrDs* source, void* client, ConditionList& conditions);
  int CreateSegment(const Dstring& name, ConditionList& conditions);
  int SelectSegment(ConditionList& conditions);
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;

protected:
  SegPan(NDRClas* klass, const NDResConstruct* construct);

private:
  // The segment's text and the port picture; false when the port's terminals cannot be read.
  bool ShowSegment(ConditionList& conditions);
  void LookUpResourceWidgets();
  NDRes* mIconSegPanel[9] = {};  // mIconSegPanel, mIconSegPanel1 ... mIconSegPanel8
  NDWgt* mPortPic = nullptr;
  TextLabel* mSegName = nullptr;
  TextLabel* mSegVectors = nullptr;
  NDWgt* mSegWidth = nullptr;
  NDWgt* mSegLength = nullptr;
  unsigned long mPortNum = 0;
  // The multiplexing header the cell's procedure is registered on; empty when it is not.
  std::string mMuxHeader;
};

// The heading of a port column: number, name, terminals and direction.
class PortPan : public VyrKitClass<PortPan, VyrPanel> {
  friend class VyrKitClass<PortPan, VyrPanel>;

public:
  PortPan();
  static void CppRegister();
  static NDPFld OiFields[];

  void SetPortNum(unsigned long column) { mPortNum = column; }
  unsigned long GetPortNum() const;
  // The number of blocks that the sequence panel has scrolled past.
  unsigned long GetStartBlockOffset() const;
  void NfyInit() override;
  void NfyEnd() override;
  int BuildCompWidgets(ConditionList& conditions);
  int DestructCompWidgets(ConditionList& conditions);
  int Refresh(ConditionList& conditions);
  TextLabel* GetNameLabel() const { return mPortName; }

protected:
  PortPan(NDRClas* klass, const NDResConstruct* construct);

private:
  // Reads the port's name, terminals and type (a failure leaves the texts) and shows them; with
  // create the name label is made first.
  int ShowPort(const char* caller, bool create, ConditionList& conditions);
  unsigned long mPortNum = 0;
  TextLabel* mPortName = nullptr;
};

// One cell of a loop column: the loop's arrow, its count at the last block, the loop menu and
// the drawing of loops by dragging.
class LoopPan : public VyrKitClass<LoopPan, VyrPanel> {
  friend class VyrKitClass<LoopPan, VyrPanel>;

public:
  LoopPan();
  static void CppRegister();
  static NDPFld OiFields[];

  void SetBlockNum(unsigned long row) { mBlockNum = row; }
  void SetLoopLevel(unsigned long level) { mLoopLevel = level; }
  unsigned long GetBlockNum() const;
  // The number of blocks that the sequence panel has scrolled past.
  unsigned long GetStartBlockOffset() const;
  unsigned long GetLoopLevel() const { return mLoopLevel; }
  SequencePan* GetSequencePan() const;
  TextLabel* GetCountLabel() const { return mLoopCount; }
  // The arrow shown: "", "full", "head", "shank" or "tail" (with "+trigger" when it has one).
  const char* GetArrow() const { return mArrow; }

  void NfyInit() override;
  void NfyEnd() override;
  void NfyMouseClick(NDEventRec* event) override;
  int BuildCompWidgets(ConditionList& conditions);
  int DestructCompWidgets(ConditionList& conditions);
  int Refresh(ConditionList& conditions);
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;

  // The loop drag from this cell over the cells given in turn (what the mouse passes), the
  // sequence written once at the end; -20 when the cell lies inside a loop.
  int DragLoop(const std::vector<LoopPan*>& cells, ConditionList& conditions);

protected:
  LoopPan(NDRClas* klass, const NDResConstruct* construct);

private:
  // The sequence panel's loop cells drawn again after each step of a drag.
  std::function<int(ConditionList&)> RedrawLoops() const;
  unsigned long mBlockNum = 0;
  unsigned long mLoopLevel = 0;
  TextLabel* mLoopCount = nullptr;
  const char* mArrow = "";
  // The arrow icons of the cell's resource, in the order of its field table.
  NDRes* mIcons[8] = {};
};

// One row: a block's number, length, label, markers, its segment cells and the block menu.
class BlockPan : public VyrKitClass<BlockPan, VyrPanel> {
  friend class VyrKitClass<BlockPan, VyrPanel>;

public:
  BlockPan();
  ~BlockPan() override;
  static void CppRegister();
  static NDPFld OiFields[];

  void SetBlockNum(unsigned long row) { mBlockNum = row; }
  unsigned long GetBlockNum() const;
  // The number of blocks that the sequence panel has scrolled past.
  unsigned long GetStartBlockOffset() const;
  SequencePan* GetSequencePan() const;
  SegPan* GetSegmentPan(unsigned long i) const { return i < mSegPans.size() ? mSegPans[i] : nullptr; }
  TextLabel* GetLabel() const { return mBlockLabel; }
  unsigned GetFastBitSyncAllowed() const { return mFastBitSyncAllowed; }

  void NfyInit() override;
  void NfyEnd() override;
  // A click closes an open branch tip first.
  void NfyMouseClick(NDEventRec* event) override;
  // The pointer on the visible branch mark opens the branch table's tip (under a firmware
  // block; a refused block or a failing central-module query is shown and opens nothing).
  void NfyMouseMove(NDEventRec* event) override;
  // Closes an open tip and lets the kit process what is pending.
  void EndTip() override;
  const BlockBranchTip& GetTip() const { return *mTip; }
  // With block synchronisation on this block, the indicator of the sync mode: "BSYN" auto bit
  // sync, "FBSY" fast bit sync (red without an output port, else yellow), "DAL" auto delay
  // adjust; none for another mode or a block without sync. The mode read's result.
  virtual int NfyViewDataUpdatedSyncMode(ConditionList& conditions);
  static int _NfyViewDataUpdatedSyncMode(VyrDs* source, void* client, ConditionList& conditions);
  bool IsSyncIndicatorRed() const { return mSyncRed; }
  int BuildCompWidgets(ConditionList& conditions);
  int DestructCompWidgets(ConditionList& conditions);
  int Refresh(ConditionList& conditions);
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;
  // Moves the block by the distance (the drag's result): the model's move, its text put back
  // when it refuses.
  int MoveBy(long distance, ConditionList& conditions);

protected:
  BlockPan(NDRClas* klass, const NDResConstruct* construct);

private:
  void ShowTexts();
  static void MoveTo(NDWgt* widget, short x);
  void StopListening();
  unsigned long mBlockNum = 0;
  TextLabel* mBlockLabel = nullptr;
  std::vector<SegPan*> mSegPans;
  unsigned mFastBitSyncAllowed = 0;
  unsigned mSyncAvailable = 0;
  bool mSyncRed = false;
  std::unique_ptr<BlockBranchTip> mTip;
};

// The grid of the sequence editor: rows of blocks, columns of ports and loop levels, scrolled.
class SequencePan : public VyrKitClass<SequencePan, VyrPanel> {
  friend class VyrKitClass<SequencePan, VyrPanel>;

public:
  static constexpr int kRowPitch = 70;
  static constexpr int kColumnPitch = 105;

  SequencePan();
  ~SequencePan() override;
  // Registers "SequencePan", "BlockPan", "SegPan", "PortPan" and "LoopPan".
  static void CppRegister();
  static NDPFld OiFields[];

  unsigned long GetStartBlockOffset() const { return mStartBlockOffset; }
  unsigned long GetStartPortOffset() const { return mStartPortOffset; }
  unsigned long GetNumDispBlocks() const { return mBlockPans.size(); }
  unsigned long GetNumDispPorts() const { return mPortPans.size(); }
  CSequence* GetSequence() const { return mSequence; }
  unsigned IsReadOnly() const { return mReadOnly; }
  void SetReadOnly(unsigned flag) { mReadOnly = flag; }
  BlockPan* GetBlockPan(unsigned long row) const { return row < mBlockPans.size() ? mBlockPans[row] : nullptr; }
  PortPan* GetPortPan(unsigned long column) const { return column < mPortPans.size() ? mPortPans[column] : nullptr; }
  // The loop cell of row b and level index m (both 0-based).
  LoopPan* GetLoopPan(unsigned long b, unsigned long m) const;
  NDSb* GetVertScroll() const { return mVertScroll; }
  NDSb* GetHorzScroll() const { return mHorzScroll; }
  // The command panel's radio buttons (0 and 1), bound to the instrument once the panel is shown.
  VyrDsRBut* GetRButCmd(int i) const { return i == 0 ? mRButCmd0 : mRButCmd1; }
  // The 1-based row holding the focus; 0 when none does.
  unsigned long GetCurrentBlock() const;

  void NfyInit() override;
  void NfyEnd() override;
  void NfyResize() override;
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;

  int BuildCompWidgets(ConditionList& conditions);
  int DestructCompWidgets(ConditionList& conditions);
  int UpdateFromSequence(ConditionList& conditions);
  int Refresh(ConditionList& conditions);
  int RefreshLoops(ConditionList& conditions);
  int NfySequence(ConditionList& conditions);
  // The ports changed: the grid is built anew.
  virtual int NfyPortInfo(unsigned long kinds, ConditionList& conditions);
  // The scroll bars moved: the cells show the blocks or ports from the bar's position on.
  virtual void ProposeHorzScroll();
  virtual void ProposeVertScroll();
  // Scrolls to the block and port offsets (clamped) and refreshes the cells.
  int ScrollTo(unsigned long blockOffset, unsigned long portOffset, ConditionList& conditions);
  // The signed number of places the block moves when dropped at y (panel coordinates).
  long DropDistance(unsigned long block, int y) const;
  // Lets the user drag the block; the distance of the drop.
  long MoveBlockPanel(unsigned long block);

protected:
  SequencePan(NDRClas* klass, const NDResConstruct* construct);

private:
  static int _NfySequence(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyPortInfo(void* client, unsigned long kinds, ConditionList& conditions);
  static int _ProposeHorzScroll(NDRes* source, int nfy, void* data);
  static int _ProposeVertScroll(NDRes* source, int nfy, void* data);
  void Construct();
  // The command buttons: bound to the application's parameter with a central clock module,
  // disabled without one; the first failure.
  int BindCommands(ConditionList& conditions);
  // The 0-based row whose middle is the first at or below y; the row count when none is.
  std::size_t DropRow(int y) const;
  // The box of a panel template of "seqedit".
  static NDRect16 TemplateBox(const char* name);

  NDSb* mHorzScroll = nullptr;
  NDSb* mVertScroll = nullptr;
  VyrDsRBut* mRButCmd0 = nullptr;
  VyrDsRBut* mRButCmd1 = nullptr;
  std::vector<BlockPan*> mBlockPans;
  std::vector<PortPan*> mPortPans;
  std::vector<VyrPanel*> mLoopTopPans;
  std::vector<VyrPanel*> mLoopBotPans;
  std::vector<LoopPan*> mLoopPans;
  NDRect16 mLastBox{};
  unsigned mReadOnly = 0;
  CSequence* mSequence = nullptr;
  unsigned long mStartBlockOffset = 0;
  unsigned long mStartPortOffset = 0;
  bool mRegistered = false;
};
