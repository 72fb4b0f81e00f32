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
class SegmentEdit;

// A memory segment gets address column, digit header, name label and pattern view; a
// pseudo-random or SFI-5 segment the name label and parameter view. Segment data is read and
// changed by the edit widget only.
class SegmentGridManager : public VyrKitClass<SegmentGridManager, GridManager> {
  friend class VyrKitClass<SegmentGridManager, GridManager>;

public:
  using MoveCursorProc = int (*)(long vector, long digit, void* data, ConditionList& conditions);
  using CodingProc = int (*)(void* data, ConditionList& conditions);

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
  int GetSegmentName(long block, long port, Dstring& name, ConditionList& conditions) override;
  int SaveSegment(long block, long port, ConditionList& conditions) override;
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
  unsigned IsCopyPossible() override;
  unsigned IsDirty() override;
  // Asked by the address column: vectors with error marks get red addresses.
  unsigned GetIsErrorInVector(long vector) override;

  virtual int MoveToError(ERR_DIR direction, ConditionList& conditions);
  virtual unsigned CanMoveToError(ERR_DIR direction);
  virtual int GoToVectorTrace(long vector, long digit, ConditionList& conditions);
  virtual int GetIsErrorInVector(long vector, unsigned& found, ConditionList& conditions);
  virtual unsigned CanShowGoto(ConditionList& conditions);

  void NfyInit() override;
  void NfyEnd() override;

protected:
  SegmentGridManager(NDRClas* klass, const NDResConstruct* construct);

private:
  // Creates the children the segment's type needs; nothing for an unnamed or unknown segment.
  int CreateChildren(ConditionList& conditions);
  void RemoveChildren();
  void Adopt(NDWgt* child);
  // The data format reached the edit widget and digit header: relayout and redraw.
  int ShowNewDataFormat(ConditionList& conditions);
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
};
