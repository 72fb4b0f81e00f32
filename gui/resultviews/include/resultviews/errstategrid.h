// errstategrid.h - the read-only grid of one analyzer memory (compared data, captured data or
// error memory): the segment grid with copy, find, formats and error navigation, and no edits
#pragma once

#include "segments/editor/segmentgridmanager.h"

// The grid shows the memory as the segment editor's pattern grid does, without the segment's
// name label and the editor's error bar; every modify command stays impossible. Hooking it again
// on the memory it shows reads the memory anew (a new capture keeps the memory's name). The
// instrument searches error marks in the compared data only (coding "0K1R"); in the error
// memory the errors are its 1 bits, which the grid finds with the pattern search.
class ErrStateGridManager : public VyrKitClass<ErrStateGridManager, SegmentGridManager> {
  friend class VyrKitClass<ErrStateGridManager, SegmentGridManager>;

public:
  ErrStateGridManager();
  ErrStateGridManager(const char* module, const char* name);
  // Registered by GridManager::CppRegister after the segment grid.
  static void CppRegister();
  // None of its own: the layout fields are the segment grid's.
  static NDPFld OiFields[];

  int HookOn(long block, long port, const Dstring& segment, ConditionList& conditions) override;
  unsigned IsFillPossible() override { return 0; }
  unsigned IsInvertPossible() override { return 0; }
  unsigned IsSerializePossible() override { return 0; }
  unsigned IsDeserializePossible() override { return 0; }
  unsigned IsCodingPossible() override { return 0; }
  unsigned IsMirrorPossible() override { return 0; }
  unsigned IsPastePossible() override { return 0; }
  unsigned IsInsertPossible() override { return 0; }
  unsigned IsDeletePossible() override { return 0; }
  unsigned CanShowGoto(ConditionList&) override { return 0; }
  int MoveToError(ERR_DIR direction, ConditionList& conditions) override;
  unsigned CanMoveToError(ERR_DIR direction) override;
  // Copy, go to, find, the address formats and the data formats; 0 for every other item.
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;

protected:
  ErrStateGridManager(NDRClas* klass, const NDResConstruct* construct);
  // The pattern view is read-only.
  int CreateChildren(ConditionList& conditions) override;

private:
  // Whether the shown memory is an error memory, whose 1 bits are the errors.
  bool OnesAreErrors();
  // The 1 bit found from the position in the direction (the first from the start for
  // FIND_FIRST); -1 when there is none.
  int FindOne(FindDirection direction, long fromVector, long fromTrace, long& vector, long& trace,
              ConditionList& conditions);
  // Finds the first and the last 1 bit of the error memory.
  int FindOneBounds(ConditionList& conditions);
  // Where the cursor stands from the position: -1 before it (or no cursor), 0 on its digit, 1
  // after it (a later vector, or a lower digit of the vector).
  int CursorOrder(long vector, long trace);

  long mFirstOneVector = -1, mFirstOneTrace = -1;
  long mLastOneVector = -1, mLastOneTrace = -1;
};
