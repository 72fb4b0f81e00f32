// segmentedit.h - the base of every widget that shows or edits one segment inside a grid: a kit
// widget and a view of the segment's data source, driven by its grid through the operations
// below, which the base answers neutrally
#pragma once

#include "panelcore/vyrds.h"
#include "panelcore/vyrwgt.h"
#include "segments/dataformat.h"
#include "segments/editor/gridtypes.h"
#include "segments/segmentedits.h"

class ConditionList;
class Dstring;
class GridManager;
struct SegmentProperties;
class StateRange;
class VyrSegmentDs;

// The grid hooks the widget on its block and port, sets the two flags, forwards its own counts,
// offsets, selections and commands here and lays the widget out. A derived widget registers
// with its segment's data source at kit initialisation and unregisters at the kit's end
// notification; this base never registers.
class SegmentEdit : public VyrKitClass<SegmentEdit, VyrWgt>, public VyrDsView {
  friend class VyrKitClass<SegmentEdit, VyrWgt>;

public:
  SegmentEdit();
  SegmentEdit(const char* module, const char* name);
  // Registers the edit widget and its descendants with the kit.
  static void CppRegister();
  static NDPFld OiFields[];

  // The panel the widget lies on; null when it is not a grid.
  GridManager* GetManager() const;
  long GetBlock() const { return mBlock; }
  long GetPort() const { return mPort; }

  virtual int HookOn(long block, long port, ConditionList& conditions);
  virtual int NfyWidthChanged(ConditionList& conditions);
  virtual int NfyLengthChanged(ConditionList& conditions);
  // Save through the widget's data source (nothing without one), under a wait cursor.
  virtual int NfySaveSegment(ConditionList& conditions);
  virtual int NfySaveSegmentAs(const Dstring& name, ConditionList& conditions);
  virtual unsigned IsOk() { return 1; }
  virtual int GetNumDigits(long& count, ConditionList& conditions);
  virtual int GetNumVectors(long& count, ConditionList& conditions);
  virtual long GetNumDispDigits() { return 0; }
  virtual long GetNumDispVectors() { return 0; }
  virtual int NfySetVectorOffset(ConditionList& conditions);
  virtual int NfySetDigitOffset(ConditionList& conditions);
  virtual int NfyGetSegmentProperties(SegmentProperties* properties, ConditionList& conditions);
  virtual int NfyResetSelection(ConditionList& conditions);
  virtual int NfySetSelection(long vectorA, long digitA, long vectorB, long digitB, ConditionList& conditions);
  virtual int NfySetVectorSelection(long vectorA, long vectorB, ConditionList& conditions);
  virtual int NfySetDigitSelection(long digitA, long digitB, ConditionList& conditions);
  virtual int NfySetSegmentSelection(ConditionList& conditions);
  virtual unsigned HasSelection() { return 0; }
  virtual StateRange* GetSelection() { return nullptr; }
  virtual VyrSegmentDs* GetDs() { return nullptr; }
  virtual int NfySetDataFormat(ConditionList& conditions);
  virtual DataFormat GetDataFormat() { return DATA_FORMAT_NONE; }
  virtual int MoveToError(ERR_DIR direction, ConditionList& conditions);
  virtual unsigned CanMoveToError(ERR_DIR) { return 0; }
  // The cursor's vector and digit; 0 (outputs untouched) without a cursor.
  virtual unsigned GetVectorTrace(long& vector, long& digit);
  virtual int GoToVectorTrace(long vector, long digit, ConditionList& conditions);
  // Sets found when the vector holds an error mark; leaves it alone otherwise.
  virtual int IsErrorInVector(long vector, unsigned& found, ConditionList& conditions);
  virtual void NoEdit(unsigned) {}
  virtual int GetCoding(Dstring& coding, ConditionList& conditions);
  virtual void SetMoveToError(unsigned moveToError) { mMoveToError = moveToError; }
  virtual unsigned GetMoveToError() { return mMoveToError; }
  virtual unsigned CanShowGoto(ConditionList& conditions);
  virtual void SetShowGoto(unsigned showGoto) { mShowGoto = showGoto; }
  virtual unsigned GetShowGoto() { return mShowGoto; }
  virtual int NfyFindPattern(ConditionList& conditions, Dstring pattern, FindDirection direction, VectorTrace axis);
  virtual int NfyModifyFill(char state, ConditionList& conditions);
  virtual int NfyModifyInvert(ConditionList& conditions);
  virtual int NfyModifyMirror(MirrorMode mode, ConditionList& conditions);
  virtual int NfyModifyCopy(ConditionList& conditions);
  virtual int NfyModifyPaste(ConditionList& conditions);
  virtual int NfyModifyInsert(ConditionList& conditions, VectorTrace what, InsertMode mode, long count);
  virtual int NfyModifyDelete(ConditionList& conditions);
  virtual int NfyModifySerialize(ConditionList& conditions, Direction direction);
  virtual int NfyModifyDeserialize(ConditionList& conditions, long first, long second);
  virtual unsigned NfyIsFillPossible() { return 0; }
  virtual unsigned NfyIsInvertPossible() { return 0; }
  virtual unsigned NfyIsSerializePossible() { return 0; }
  virtual unsigned NfyIsDeserializePossible() { return 0; }
  virtual unsigned NfyIsCodingPossible() { return 0; }
  virtual unsigned NfyIsMirrorPossible() { return 0; }
  virtual unsigned NfyIsCopyPossible() { return 0; }
  virtual unsigned NfyIsPastePossible() { return 0; }
  virtual unsigned NfyIsInsertPossible() { return 0; }
  virtual unsigned NfyIsDeletePossible() { return 0; }
  virtual unsigned NfyIsFindPossible() { return 0; }
  // Whether the data source holds changes not saved; 0 without one.
  virtual unsigned NfyIsDirty();
  virtual int EditCoding(ConditionList& conditions);

protected:
  SegmentEdit(NDRClas* klass, const NDResConstruct* construct);
  // The grid's segment name for the widget's block and port; empty without a grid.
  Dstring SegmentName(ConditionList& conditions);

private:
  long mBlock = 0;
  long mPort = 0;
  unsigned mMoveToError = 0;  // the widget may navigate to errors
  unsigned mShowGoto = 0;     // the widget may show its error-navigation bar
};
