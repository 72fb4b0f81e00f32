// loopgridmanager.h - the loop grid: the whole sequence as one grid, a column group per data
// port and a row group per block, each cell the segment that block plays on that port
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "segments/editor/gridmanager.h"

class AddrDisp;
class BlockLabel;
class CSequence;
class DigitDisp;
class LoopGridSplitter;
class LoopPanel;
class NDRes;
class NDSb;
class NDWgt;
class PortLabel;
class SegmentEdit;
class SegmentLabel;
class VyrDs;
class VyrParamDs;
class VyrTArea;

// One port's column group: header, title, digit scroll bar, splitter and display state.
struct PortContainer {
  NDSb* SbDigit = nullptr;
  DigitDisp* Digits = nullptr;
  long DigitOffset = 0;
  long PrevDigitOffset = 0;
  DataFormat Format = DATA_FORMAT_BIN;
  long NumDispDigits = 0;
  NDWgt* Splitter = nullptr;
  long NumDigits = 0;
  PortLabel* Label = nullptr;
  VyrParamDs* MuxDs = nullptr;
  double MuxVal = 1.0;

  // The digit count that n terminals make in the port's format; other formats keep the count.
  void SetNumTerms(long n);
};

// One cell: the editor of the block's segment on the port and the label above it.
struct PortBlockContainer {
  SegmentEdit* Edit = nullptr;
  SegmentLabel* Label = nullptr;
};

// One block's row group: address column, title, cells, loop marks, vector scroll bar, splitter.
struct SequenceBlockInfo {
  SequenceBlockInfo(unsigned long ports, unsigned long levels) : Cells(ports), LoopPanels(levels) {}
  AddrDisp* Addr = nullptr;
  std::vector<PortBlockContainer> Cells;  // index port - 1
  NDSb* SbAddr = nullptr;
  long VectorOffset = 0;
  long PrevVectorOffset = 0;
  long NumDispVectors = 0;
  NDWgt* Splitter = nullptr;
  long NumVectors = 0;
  BlockLabel* Label = nullptr;
  std::vector<LoopPanel*> LoopPanels;  // index level - 1
};

// Ports and blocks count from 1. Follows the sequence model and the generator ports; keeps its
// formats and visible counts in the setting profile under the holding window's signature.
class LoopGridManager : public VyrKitClass<LoopGridManager, GridManager> {
  friend class VyrKitClass<LoopGridManager, GridManager>;

public:
  LoopGridManager();
  LoopGridManager(const char* module, const char* name);
  ~LoopGridManager() override;
  // Registers the grid, its titles, loop panels and segment labels.
  static void CppRegister();
  static NDPFld OiFields[];

  // Pixels and counts of one digit column and one vector row.
  long WidthToNumDigits(long width) const;
  long WidthFromNumDigits(long n) const;
  long HeightToNumVectors(long height) const;
  long HeightFromNumVectors(long n) const;
  long MIN_HeightFromNumVectors(long n, long height) const;

  long GetNumPorts() const { return long(mPorts.size()); }
  long GetNumBlocks() const { return long(mBlocks.size()); }
  PortContainer& Port(long port) { return *mPorts.at(std::size_t(port - 1)); }
  SequenceBlockInfo& Block(long block) { return *mBlocks.at(std::size_t(block - 1)); }
  DigitDisp* GetDigitDisp(long port) { return Port(port).Digits; }
  AddrDisp* GetAddrDisp(long block) { return Block(block).Addr; }
  SegmentEdit* GetSegmentEdit(long block, long port) { return Block(block).Cells.at(std::size_t(port - 1)).Edit; }
  SegmentLabel* GetSegmentLabel(long block, long port) { return Block(block).Cells.at(std::size_t(port - 1)).Label; }
  long GetMasterDigitOffset() const { return mMasterDigitOffset; }
  long GetMasterSequenceOffset() const { return mMasterSequenceOffset; }
  double GetMaxMux() const { return mMaxMux; }
  NDSb* GetSbPort() const { return mSbPort; }
  NDSb* GetSbSequence() const { return mSbSequence; }
  // The window signature the settings are kept under; empty outside a window that has one.
  Dstring Signature();

  void NfyInit() override;
  void NfyEnd() override;
  void NfyResize() override;

  unsigned AutoMoveCursor() override { return mAutoMoveCursor; }
  short GetDYMultiplier(long port) override;
  int GetPortMux(long port, double& factor, ConditionList& conditions) override;
  int GetNumDigits(long port, long& count, ConditionList& conditions) override;
  int GetNumVectors(long block, long& count, ConditionList& conditions) override;
  long GetNumDispDigits(long port) override;
  long GetNumDispVectors(long block) override;
  AddrFormat GetAddrFormat() override { return mAddrFormat; }
  DataFormat GetDataFormat(long port) override;
  DigitDispMode GetDispMode() override { return mDispMode; }
  int SetDataFormat(long port, DataFormat format, ConditionList& conditions) override;
  int SetAddrFormat(AddrFormat format, ConditionList& conditions) override;
  int SetDispMode(DigitDispMode mode, ConditionList& conditions) override;
  int GetSegmentProperties(long block, long port, SegmentProperties* properties, ConditionList& conditions) override;
  int HookOn(long block, long port, const Dstring& segment, ConditionList& conditions) override;
  int NfyWidthChanged(long block, long port, ConditionList& conditions) override;
  int NfyLengthChanged(long block, long port, ConditionList& conditions) override;
  int NfySetSegmentName(long block, long port, const Dstring& name, ConditionList& conditions) override;
  int GetSegmentName(long block, long port, Dstring& name, ConditionList& conditions) override;
  int SaveSegment(long block, long port, ConditionList& conditions) override;
  // Saves under the name and puts the part after its first slash or backslash into the block.
  int SaveSegmentAs(long block, long port, const Dstring& name, ConditionList& conditions) override;
  unsigned IsOk(long block, long port) override;
  int SetLabelsEnabled(unsigned enabled, ConditionList& conditions) override;
  unsigned AreLabelsEnabled() override { return mLabelsEnabled != 0; }
  int SetVectorOffset(long block, long offset, ConditionList& conditions) override;
  int SetDigitOffset(long port, long offset, ConditionList& conditions) override;
  int GetVectorOffset(long block, long& offset, ConditionList& conditions) override;
  int GetDigitOffset(long port, long& offset, ConditionList& conditions) override;
  int GetPrevVectorOffset(long block, long& offset, ConditionList& conditions) override;
  int GetPrevDigitOffset(long port, long& offset, ConditionList& conditions) override;
  int ResetSelection(ConditionList& conditions) override;
  int SetSelection(long block, long port, long vectorA, long digitA, long vectorB, long digitB,
                   ConditionList& conditions) override;
  int SetVectorSelection(long block, long vectorA, long vectorB, ConditionList& conditions) override;
  int SetDigitSelection(long port, long digitA, long digitB, ConditionList& conditions) override;
  int SetSegmentSelection(long block, long port, ConditionList& conditions) override;
  // Whether the cell's segment holds changes not saved.
  using GridManager::IsDirty;
  unsigned IsDirty(long block, long port);
  int FindPattern(ConditionList& conditions, FindDirection direction, VectorTrace axis) override;
  int ModifyFill(ConditionList& conditions) override;
  int ModifyInvert(ConditionList& conditions) override;
  int ModifyMirror(MirrorMode mode, ConditionList& conditions) override;
  int ModifyCopy(ConditionList& conditions) override;
  int ModifyPaste(ConditionList& conditions) override;
  // The count argument is not used: the insert dialog asks for it.
  int ModifyInsert(ConditionList& conditions, VectorTrace what, InsertMode mode, long count) override;
  int ModifyDelete(ConditionList& conditions) override;
  unsigned IsInsertPossible() override;
  unsigned IsDeletePossible() override;
  int ModifySerialize(ConditionList& conditions, Direction direction) override;
  int ModifyDeserialize(ConditionList& conditions, long traces, long phase) override;
  int ModifyCoding(ConditionList& conditions) override;
  unsigned IsFillPossible() override;
  unsigned IsInvertPossible() override;
  unsigned IsSerializePossible() override;
  unsigned IsDeserializePossible() override;
  unsigned IsCodingPossible() override;
  unsigned IsMirrorPossible() override;
  unsigned IsCopyPossible() override { return IsSingleSegmentSelection(); }
  unsigned IsPastePossible() override;
  unsigned IsFindPossible() override;
  // Exactly one cell has a selection to copy.
  unsigned IsSingleSegmentSelection();
  // Every cell of one block (one port, its cells one terminal a digit) selected, each a
  // segment of its own.
  unsigned IsBlockSelection();
  unsigned IsPortSelection();
  // The cell whose editor has the focus; (0, 0) for none.
  void QueryFocusSegmentEdit(long& block, long& port);
  // The cell whose editor or segment label has the focus; (0, 0) for none.
  void QueryFocusSegment(long& block, long& port);
  // The block and port of the cell whose editor has the focus; 0 for none.
  long GetFocusSegmentEditBlock();
  long GetFocusSegmentEditPort();
  // The port whose digit header or one of whose cells (editor or label) has the focus; 0 for none.
  long GetFocusPort();
  // The block whose title, address column or one of whose cells has the focus; 0 for none.
  long GetFocusBlock();
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;

  // With flag set the master scroll bar follows.
  int SetVectorOffset(long block, long offset, unsigned flag, ConditionList& conditions);
  int SetDigitOffset(long port, long offset, unsigned flag, ConditionList& conditions);
  int SetMasterOffset(long sequenceOffset, long digitOffset, ConditionList& conditions);
  int SetPortPos(long oldPos, long newPos, ConditionList& conditions);
  int SetSequencePos(long oldPos, long newPos, ConditionList& conditions);
  // Places every child; then the scroll bars and offsets fit the new places.
  int RecalculateSize(ConditionList& conditions);
  int DoResize(ConditionList& conditions);
  // The kit reactions of the scroll bars and arrow buttons.
  void ValidateSbDigit(NDSb* bar);
  void ValidateSbAddr(NDSb* bar);
  void ValidateSbPort();
  void ValidateSbSequence();
  void IButPortLeftHit();
  void IButPortRightHit();
  void IButSequenceUpHit();
  void IButSequenceDownHit();
  // The splitters' kit reactions: the pointer takes the splitter's cursor; a press drags it.
  void SplitterNfySetCursor(LoopGridSplitter& splitter);
  void HorzSplitterNfyMouseClick(LoopGridSplitter& splitter);
  void VertSplitterNfyMouseClick(LoopGridSplitter& splitter);
  // Follows the mouse on a splitter until the release and keeps the count it ends on (never
  // below 1; a press without a move keeps the old one).
  int DragSplitter(LoopGridSplitter& splitter, ConditionList& conditions);
  // Every loop panel drawn again as the sequence's loops are now.
  int NfyUpdateLoops(ConditionList& conditions);
  int UpdateLoops(ConditionList& conditions) { return NfyUpdateLoops(conditions); }

  int InsertPort(long port, ConditionList& conditions, unsigned restore);
  int DeletePort(long port, ConditionList& conditions, unsigned renumber);
  int RenamePort(long port, ConditionList& conditions);
  int InsertBlock(long block, ConditionList& conditions, unsigned restore);
  int DeleteBlock(long block, ConditionList& conditions, unsigned renumber);
  int NfySegmentChanged(long block, long port, ConditionList& conditions);
  int NfyMuxChanged(ConditionList& conditions);
  // The model's notice, handed by its kind to one of the handlers below; a notice raised while
  // one is handled is ignored.
  int NfySequence(ConditionList& conditions);
  int NfyBlockInserted(long block, ConditionList& conditions);
  int NfyBlockDeleted(long block, ConditionList& conditions);
  int NfyBlockLengthChanged(long block, ConditionList& conditions);
  int NfyBlockLabelChanged(long block, ConditionList& conditions);
  int NfyBlockTriggerChanged(long block, ConditionList& conditions);
  int NfyBlockSyncChanged(long block, ConditionList& conditions);
  int NfyBlockMeasureChanged(long block, ConditionList& conditions);
  // A loop of the level from block from to block to (first is its first block).
  int NfyLoopInserted(long first, long level, long from, long to, ConditionList& conditions);
  int NfyLoopDeleted(long first, long level, long from, long to, ConditionList& conditions);
  int NfyLoopIterationsChanged(long first, long level, long from, long to, ConditionList& conditions);
  int NfyLoopTriggerChanged(long first, long level, long from, long to, ConditionList& conditions);
  int NfyLoopVXITriggerChanged(long first, long level, long from, long to, ConditionList& conditions);
  // The port list's notice, its change kinds handled in turn; 0xffff rebuilds the grid.
  int NfyPortInfo(unsigned long kinds, ConditionList& conditions);
  // Port 0: the whole port list changed.
  int NfyPortInserted(long port, ConditionList& conditions);
  int NfyPortDeleted(long port, ConditionList& conditions);
  int NfyPortRenamed(long port, ConditionList& conditions);
  int NfyTermInserted(long port, long term, ConditionList& conditions);
  int NfyTermDeleted(long port, long term, ConditionList& conditions);
  int NfyTermRenamed(long port, long term, ConditionList& conditions);
  int NfyTermMoved(long port, ConditionList& conditions);
  int NfyTermConnected(long port, long term, ConditionList& conditions);
  int NfyTermDisconnected(long port, long term, ConditionList& conditions);
  // The output coupling changed: every port's digit count again.
  int NfyCACChanged(ConditionList& conditions);
  // Tears the grid down and builds it again from the model and the port list.
  void NfyReset() override;
  // A segment editor was closed somewhere: the locked cells try again.
  int NfyViewDataUpdatedDirtyFlag(ConditionList& conditions);
  int NfyMatchDirtyFlag(const Dstring& header);

  // The kit notification handlers of the fixed children and of each port's and block's scroll
  // bar: the grid is the handler's client data.
  static int _ValidateSbDigit(NDRes* source, int nfy, void* data);
  static int _ValidateSbAddr(NDRes* source, int nfy, void* data);
  static int _ValidateSbPort(NDRes* source, int nfy, void* data);
  static int _ValidateSbSequence(NDRes* source, int nfy, void* data);
  static int _IButPortLeftHit(NDRes* source, int nfy, void* data);
  static int _IButPortRightHit(NDRes* source, int nfy, void* data);
  static int _IButSequenceUpHit(NDRes* source, int nfy, void* data);
  static int _IButSequenceDownHit(NDRes* source, int nfy, void* data);
  static int _NfySequence(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyPortInfo(void* client, unsigned long kinds, ConditionList& conditions);
  static int _NfyMuxChanged(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyViewDataUpdatedDirtyFlag(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyMatchDirtyFlag(VyrDs* source, void* client, const Dstring& header);

protected:
  LoopGridManager(NDRClas* klass, const NDResConstruct* construct);

private:
  // The width a port's column needs for its texts: its title's number and name, and the name of
  // the segment each block plays on it.
  long TextWidthOfPort(long port);
  // Builds the whole grid from the model and the ports; tears it down.
  int Build(ConditionList& conditions);
  int TearDown(ConditionList& conditions);
  void Adopt(NDWgt* child, int index);
  void Discard(NDWgt* child);
  int IndexOf(const NDWgt* child) const;
  // The child index after which a port's or a block's children go.
  int PortInsertionIndex(long port) const;
  int BlockInsertionIndex(long block) const;
  NDWgt* NewSplitter(bool horizontal);
  void DropSplitter(NDWgt*& splitter);
  int ReadPortTerms(long port, ConditionList& conditions);
  int RegisterMux(long port);
  void UnregisterMux(long port);
  int StorePortSettings(long port, ConditionList& conditions);
  // A block inserted or deleted after the model: the selection cleared, the grid laid out.
  int ChangeBlock(const char* caller, long block, bool insert, ConditionList& conditions);
  // The loop panels of the level in the blocks from to to read the model again, under the
  // caller's firmware block (none for a null caller).
  int UpdateLoopPanels(const char* caller, long level, long from, long to, ConditionList& conditions);
  // The port's terminals counted again (its visible digits lowered to them with lowerDisplay),
  // its digit header refreshed and the grid laid out.
  int RecountTerms(long port, bool lowerDisplay, const char* caller, ConditionList& conditions);
  // The port's digit header refreshed and drawn again.
  int RefreshDigits(long port, const char* caller, ConditionList& conditions);
  // The focused cell's editor; null without one.
  SegmentEdit* FocusEdit();
  // The cells an insert or delete acts on: the focused one, its block's or its port's, by the
  // shape of the selection (set into shape).
  std::vector<SegmentEdit*> ShapeCells(int& shape);
  // Every cell of the block (block set) or of the port selected, each a segment of its own.
  unsigned LineSelected(long fixed, bool block);
  // The focused cell's answer to the test; 0 without a focused cell.
  unsigned FocusTest(unsigned (SegmentEdit::*test)());
  // A cell's segment width or length changed: the cell, the selection and the layout follow.
  int SizeChanged(long block, long port, const char* caller, int (SegmentEdit::*change)(ConditionList&),
                  ConditionList& conditions);
  // What answers a menu id before the grid's own items: the focused block's title, then its
  // address column (not for the grid's own items while a cell has the focus), then a focused
  // loop panel. Its item hit, with its state set; null when none answers.
  std::function<unsigned(unsigned short)> FirstAnswerer(unsigned short id, unsigned long& state);
  // The editors that pass the test, each once by segment name; false when a name cannot be read
  // or one segment plays in two of them.
  bool DistinctCells(unsigned (SegmentEdit::*test)(), std::vector<SegmentEdit*>& cells);
  // The state characters common to the codings of every cell that may be filled.
  int CommonFillStates(Dstring& common, ConditionList& conditions);
  // Every qualifying editor gets the command; the first failure ends it.
  int ForQualifying(const char* caller, unsigned (SegmentEdit::*test)(),
                    int (*command)(SegmentEdit&, ConditionList&), ConditionList& conditions);
  int HookPort(long port, ConditionList& conditions);
  int HookBlock(long block, ConditionList& conditions);
  int NewCell(long block, long port, int index, ConditionList& conditions);
  void DeleteCell(PortBlockContainer& cell);
  // The master range start of a port (block): the scrollable lengths of the earlier ones.
  long PortRangeStart(long port) const;
  long BlockRangeStart(long block) const;

  std::int16_t mDigitDispExtY = 0;
  std::int16_t mSegmentLabelExtY = 0;
  std::int16_t mSeqBarExtX = 0;
  std::int16_t mDigitBarExtY = 0;
  std::int16_t mAddrDispExtX = 0;
  std::int16_t mAddrBarExtX = 0;
  double mMaxMux = 1.0;
  std::vector<std::unique_ptr<PortContainer>> mPorts;
  std::vector<std::unique_ptr<SequenceBlockInfo>> mBlocks;
  VyrTArea* mLoopsHead = nullptr;
  std::vector<VyrTArea*> mLoopLevelHeads;
  std::int16_t mLabelsEnabled = 1;
  AddrFormat mAddrFormat = ADDR_FORMAT_HEX;
  DigitDispMode mDispMode = DIGIT_DISP_TERMINAL_NAMES;
  NDSb* mSbPort = nullptr;
  NDSb* mSbSequence = nullptr;
  NDWgt* mIButPortLeft = nullptr;
  NDWgt* mIButPortRight = nullptr;
  NDWgt* mIButSequenceUp = nullptr;
  NDWgt* mIButSequenceDown = nullptr;
  long mMasterDigitOffset = 0;
  long mMasterSequenceOffset = 0;
  unsigned mAutoMoveCursor = 1;
  unsigned mInNfySequence = 0;
  unsigned mRegistered = 0;
};
