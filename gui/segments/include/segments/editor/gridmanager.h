// gridmanager.h - the base panel of every data grid: the column pitch and origins from the
// window layout, and the operations through which the grid's column and edit widgets ask for
// offsets, counts, formats and selections and hand their commands back
#pragma once

#include <cstdint>

#include "panelcore/vyrwgt.h"
#include "segments/dataformat.h"
#include "segments/editor/gridtypes.h"
#include "segments/segmentedits.h"

class ConditionList;
class Dstring;
struct SegmentProperties;

// Rows are the vectors of a block (0 for a segment outside a sequence), numbered from 0 at the
// top; columns are the digits of a port, numbered from 0 at the rightmost. The base answers
// every count and offset with 0, every format with none, and runs no command; a derived grid
// supplies the behaviour and keeps offsets below count - shown.
class GridManager : public VyrKitClass<GridManager, VyrPanel> {
  friend class VyrKitClass<GridManager, VyrPanel>;

public:
  GridManager();
  GridManager(const char* module, const char* name);
  // Registers the grid and its whole widget family with the kit, bases first.
  static void CppRegister();
  static NDPFld OiFields[];

  std::int16_t GetDX() const { return mDX; }
  std::int16_t GetDY() const { return mDY; }
  std::int16_t GetOffX() const { return mOffX; }
  std::int16_t GetOffY() const { return mOffY; }

  virtual unsigned AutoMoveCursor() { return 1; }
  virtual short GetDYMultiplier(long port);
  virtual int GetPortMux(long port, double& factor, ConditionList& conditions);
  virtual int GetNumDigits(long port, long& count, ConditionList& conditions);
  virtual int GetNumVectors(long block, long& count, ConditionList& conditions);
  virtual long GetNumDispDigits(long port);
  virtual long GetNumDispVectors(long block);
  virtual AddrFormat GetAddrFormat() { return ADDR_FORMAT_NONE; }
  virtual DataFormat GetDataFormat(long port);
  virtual DigitDispMode GetDispMode() { return DIGIT_DISP_NONE; }
  virtual int SetDataFormat(long port, DataFormat format, ConditionList& conditions);
  virtual int SetAddrFormat(AddrFormat format, ConditionList& conditions);
  virtual int SetDispMode(DigitDispMode mode, ConditionList& conditions);
  virtual int GetSegmentProperties(long block, long port, SegmentProperties* properties, ConditionList& conditions);
  virtual int HookOn(long block, long port, const Dstring& segment, ConditionList& conditions);
  virtual int NfyWidthChanged(long block, long port, ConditionList& conditions);
  virtual int NfyLengthChanged(long block, long port, ConditionList& conditions);
  virtual int NfySetSegmentName(long block, long port, const Dstring& name, ConditionList& conditions);
  virtual int GetSegmentName(long block, long port, Dstring& name, ConditionList& conditions);
  virtual int SaveSegment(long block, long port, ConditionList& conditions);
  virtual int SaveSegmentAs(long block, long port, const Dstring& name, ConditionList& conditions);
  virtual unsigned IsOk(long block, long port);
  virtual int SetLabelsEnabled(unsigned enabled, ConditionList& conditions);
  virtual unsigned AreLabelsEnabled() { return 0; }
  virtual int SetVectorOffset(long block, long offset, ConditionList& conditions);
  virtual int SetDigitOffset(long port, long offset, ConditionList& conditions);
  virtual int GetVectorOffset(long block, long& offset, ConditionList& conditions);
  virtual int GetDigitOffset(long port, long& offset, ConditionList& conditions);
  // The offsets before the last change: the widgets scroll their drawing by the difference.
  virtual int GetPrevVectorOffset(long block, long& offset, ConditionList& conditions);
  virtual int GetPrevDigitOffset(long port, long& offset, ConditionList& conditions);
  virtual int ResetSelection(ConditionList& conditions);
  virtual int SetSelection(long block, long port, long vectorA, long digitA, long vectorB, long digitB,
                           ConditionList& conditions);
  virtual int SetVectorSelection(long block, long vectorA, long vectorB, ConditionList& conditions);
  virtual int SetDigitSelection(long port, long digitA, long digitB, ConditionList& conditions);
  virtual int SetSegmentSelection(long block, long port, ConditionList& conditions);
  virtual int FindPattern(ConditionList& conditions, FindDirection direction, VectorTrace axis);
  virtual int ModifyFill(ConditionList& conditions);
  virtual int ModifyInvert(ConditionList& conditions);
  virtual int ModifyMirror(MirrorMode mode, ConditionList& conditions);
  virtual int ModifyCopy(ConditionList& conditions);
  virtual int ModifyPaste(ConditionList& conditions);
  // A count of 0 or less asks the grid to propose one.
  virtual int ModifyInsert(ConditionList& conditions, VectorTrace what, InsertMode mode, long count);
  virtual int ModifyDelete(ConditionList& conditions);
  virtual int ModifySerialize(ConditionList& conditions, Direction direction);
  virtual int ModifyDeserialize(ConditionList& conditions, long first, long second);
  // Whether each command may run now.
  virtual unsigned IsFillPossible() { return 0; }
  virtual unsigned IsInvertPossible() { return 0; }
  virtual unsigned IsSerializePossible() { return 0; }
  virtual unsigned IsDeserializePossible() { return 0; }
  virtual unsigned IsCodingPossible() { return 0; }
  virtual unsigned IsMirrorPossible() { return 0; }
  virtual unsigned IsCopyPossible() { return 0; }
  virtual unsigned IsPastePossible() { return 0; }
  virtual unsigned IsInsertPossible() { return 0; }
  virtual unsigned IsDeletePossible() { return 0; }
  virtual unsigned IsFindPossible() { return 0; }
  virtual unsigned IsDirty() { return 0; }
  // Whether the vector holds an error mark: its address is drawn red.
  virtual unsigned GetIsErrorInVector(long vector);
  virtual int ModifyCoding(ConditionList& conditions);

protected:
  GridManager(NDRClas* klass, const NDResConstruct* construct);

private:
  std::int16_t mDX = 0;    // width of a digit column
  std::int16_t mDY = 0;    // height of a vector row before the port's multiplier
  std::int16_t mOffX = 0;  // digit columns' distance from the right edge
  std::int16_t mOffY = 0;  // text base line of the first row
};
