// segmentgridmanager.h - the grid of one instrument segment: it creates the address column,
// digit header, name label and edit widget that fit the segment's type, lays them out and keeps
// the offsets, formats and selection they all show
#pragma once

#include <cstdint>
#include <initializer_list>

#include "basetypes/dstring.h"
#include "segments/editor/gridmanager.h"

class AddrDisp;
class DigitDisp;
class NameDisp;
class NDSb;
class SegmentEdit;
class SegmentGridHost;

// A memory segment gets address column, digit header, name label and pattern view; a
// pseudo-random or SFI-5 segment the name label and parameter view. Segment data is read and
// changed by the edit widget only.
class SegmentGridManager : public VyrKitClass<SegmentGridManager, GridManager> {
  friend class VyrKitClass<SegmentGridManager, GridManager>;

public:
  using MoveCursorProc = int (*)(long vector, long digit, void* data, ConditionList& conditions);
  using CodingProc = int (*)(void* data, ConditionList& conditions);
  // Updates the main frame's toolbar after a selection change; set by the window's library.
  using ToolbarUpdate = void (*)();

  SegmentGridManager();
  SegmentGridManager(const char* module, const char* name);
  static void CppRegister();
  static NDPFld OiFields[];

  // Handed to the edit widget when the children are created.
  void SetMoveCursorNfyProc(MoveCursorProc proc, void* data);
  void SetCodingNfyProc(CodingProc proc, void* data);
  // Lays the children out in the grid's box; always 0.
  int RecalculateSize(ConditionList& conditions);

  AddrDisp* GetAddrDisp() const { return mAddrDisp; }
  DigitDisp* GetDigitDisp() const { return mDigitDisp; }
  NameDisp* GetNameDisp() const { return mNameDisp; }
  SegmentEdit* GetEdit() const { return mEdit; }
  NDSb* GetHorzBar() const { return mHorzBar; }
  NDSb* GetVertBar() const { return mVertBar; }
  static void SetToolbarUpdate(ToolbarUpdate update) { mToolbarUpdate = update; }

  unsigned AutoMoveCursor() override { return mAutoMoveCursor; }
  int GetNumDigits(long port, long& count, ConditionList& conditions) override;
  int GetNumVectors(long block, long& count, ConditionList& conditions) override;
  long GetNumDispDigits(long port) override;
  long GetNumDispVectors(long block) override;
  AddrFormat GetAddrFormat() override { return mAddrFormat; }
  DataFormat GetDataFormat(long) override { return mDataFormat; }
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
  // Saves under the name, then the window opens that name.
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
  int FindPattern(ConditionList& conditions, FindDirection direction, VectorTrace axis) override;
  int ModifyFill(ConditionList& conditions) override;
  int ModifyInvert(ConditionList& conditions) override;
  int ModifyMirror(MirrorMode mode, ConditionList& conditions) override;
  int ModifyCopy(ConditionList& conditions) override;
  int ModifyPaste(ConditionList& conditions) override;
  int ModifyInsert(ConditionList& conditions, VectorTrace what, InsertMode mode, long count) override;
  int ModifyDelete(ConditionList& conditions) override;
  int ModifySerialize(ConditionList& conditions, Direction direction) override;
  int ModifyDeserialize(ConditionList& conditions, long traces, long phase) override;
  int ModifyCoding(ConditionList& conditions) override;
  unsigned IsFillPossible() override;
  unsigned IsInvertPossible() override;
  unsigned IsSerializePossible() override;
  unsigned IsDeserializePossible() override;
  unsigned IsCodingPossible() override;
  unsigned IsMirrorPossible() override;
  unsigned IsCopyPossible() override;
  unsigned IsPastePossible() override;
  // A segment shown in a sequence block never offers insert or delete.
  unsigned IsInsertPossible() override;
  unsigned IsDeletePossible() override;
  unsigned IsFindPossible() override;
  unsigned IsDirty() override;
  // Asked by the address column: vectors with error marks get red addresses.
  unsigned GetIsErrorInVector(long vector) override;

  // The scroll bars' accepted positions.
  virtual void ValidateSbDigit();
  virtual void ValidateSbAddr();
  virtual int MoveToError(ERR_DIR direction, ConditionList& conditions);
  virtual unsigned CanMoveToError(ERR_DIR direction);
  virtual int GoToVectorTrace(long vector, long digit, ConditionList& conditions);
  virtual int GetIsErrorInVector(long vector, unsigned& found, ConditionList& conditions);
  virtual unsigned CanShowGoto(ConditionList& conditions);

  void NfyInit() override;
  void NfyEnd() override;
  // Lays the children out anew and fits the scroll bars and offsets to the new size.
  void NfyResize() override;
  // The grid hands the focus it is given to its edit widget, which shows the cursor and takes
  // the keys.
  void NfyFocusGained() override;
  // The grid's items, then those of the window that holds it (its saving).
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;
  static int _ValidateSbDigit(NDRes* source, int nfy, void* data);
  static int _ValidateSbAddr(NDRes* source, int nfy, void* data);

protected:
  SegmentGridManager(NDRClas* klass, const NDResConstruct* construct);
  // Creates the children the segment's type needs; nothing for an unnamed or unknown segment.
  virtual int CreateChildren(ConditionList& conditions);
  void RemoveChildren();

private:
  unsigned long GridItemState(unsigned short id);
  void Adopt(NDWgt* child);
  // The data format reached the edit widget and digit header: relayout and redraw.
  int ShowNewDataFormat(ConditionList& conditions);
  // Fits the scroll bars and offsets to the counts and the shown rows and columns; under a
  // firmware block named caller, failures dropped.
  void FitScrollBars(const char* caller);
  int FitVectors(ConditionList& conditions);
  int FitDigits(ConditionList& conditions);
  // The window that holds the grid, null outside a segment window.
  SegmentGridHost* Host() const;
  // Reads the formats kept under the window's signature: the address format too when all.
  int ReadFormats(bool all, ConditionList& conditions);
  int WriteFormats(bool address, ConditionList& conditions);
  // The main frame's toolbar follows a changed selection; the result passed on.
  int SelectionChanged(int result);
  int SizeChanged(int (SegmentEdit::*change)(ConditionList&), const char* caller, ConditionList& conditions);
  // The popup command of the item; 0 for no command of the grid.
  int RunItem(unsigned short id, ConditionList& conditions);
  // The first failure of the widgets' answers, in order.
  static int First(std::initializer_list<int> results);

  std::int16_t mAddrDispExtX = 0;
  std::int16_t mDigitDispExtY = 0;
  std::int16_t mSegmentLabelExtY = 0;
  std::int16_t mAddrBarExtX = 0;
  std::int16_t mDigitBarExtY = 0;
  std::int16_t mGotoBarExtY = 42;
  AddrDisp* mAddrDisp = nullptr;
  DigitDisp* mDigitDisp = nullptr;
  SegmentEdit* mEdit = nullptr;
  NameDisp* mNameDisp = nullptr;
  std::int16_t mLabelsEnabled = 1;
  NDSb* mHorzBar = nullptr;
  NDSb* mVertBar = nullptr;
  long mVectorOffset = 0;
  long mDigitOffset = 0;
  long mPrevVectorOffset = 0;
  long mPrevDigitOffset = 0;
  Dstring mSegmentName;
  long mPort = 0;
  long mBlock = 0;
  MoveCursorProc mMoveCursorProc = nullptr;
  void* mMoveCursorData = nullptr;
  CodingProc mCodingProc = nullptr;
  void* mCodingData = nullptr;
  AddrFormat mAddrFormat = ADDR_FORMAT_HEX;
  DataFormat mDataFormat = DATA_FORMAT_BIN;
  DigitDispMode mDispMode = DIGIT_DISP_DIGITS;
  unsigned mAutoMoveCursor = 1;
  static ToolbarUpdate mToolbarUpdate;
};
