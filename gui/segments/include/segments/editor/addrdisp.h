// addrdisp.h - the address column left of a grid's rows: draws the shown vectors' addresses,
// selects whole vectors with the mouse and offers insert, delete and the address notation
#pragma once

#include <cstdint>
#include <optional>

#include "containers/rwcollectable.h"
#include "oikit/ndtypes.h"
#include "panelcore/vyrwgt.h"
#include "segments/editor/gridgeometry.h"
#include "segments/segmentranges.h"

class ConditionList;
class GridManager;

// Offsets, counts, formats and commands belong to the grid, which it asks with its block.
class AddrDisp : public VyrKitClass<AddrDisp, VyrWgt>, public RWCollectable {
  friend class VyrKitClass<AddrDisp, VyrWgt>;

public:
  AddrDisp();
  static void CppRegister();
  static NDPFld OiFields[];

  GridManager* GetManager() const;
  int HookOn(long block, ConditionList& conditions);
  // Reads the length of the block in the sequence again (a block of the sequence only) and
  // redraws; addresses at or beyond it stay blank.
  int Refresh(ConditionList& conditions);
  long GetBlock() const { return mBlock; }
  bool IsInSelection(long vector) const;
  const std::optional<VectorRange>& Selection() const { return mSelection; }

  // Row height: the grid's "dy" times its row multiplier.
  int GetDY() const;
  // The cell of the row-th shown row.
  NDRect16 GetDispGadget(long row) const;
  void InvalDispGadget(long row);
  // The cells of the range's shown part joined; false when none of it shows.
  bool VectorRangeBox(const VectorRange& range, NDRect16& box, ConditionList& conditions, int& result) const;
  int InvalVectorRange(const VectorRange& range, ConditionList& conditions);
  int ConvertWgtPntToVector(const NDPoint16* point, long* vector, ConditionList& conditions,
                            ConversionClipping clip);
  int ScrollVectorVisible(long vector, ConditionList& conditions);

  virtual int NfyResetSelection(ConditionList& conditions);
  virtual int NfySetVectorSelection(long a, long b, ConditionList& conditions);
  virtual int NfySetSegmentSelection(ConditionList& conditions);
  virtual int NfySetVectorOffset(ConditionList& conditions);

  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;
  void NfyInit() override;
  void NfyEnd() override;
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;

protected:
  AddrDisp(NDRClas* klass, const NDResConstruct* construct);

private:
  int RunCommand(unsigned short id, ConditionList& conditions);
  // Asks for a vector and shows it on top, adopting the notation it was typed in.
  int GoToVector(ConditionList& conditions);
  // Mouse selection from the anchor under the first point until the button goes up.
  int TrackSelection(NDPoint16 at, int modifiers, ConditionList& conditions);

  std::int16_t mOffX = 0;    // the last character's base point left of the right edge
  std::int16_t mFOffY = 0;   // from a row's base line up to its cell's top
  std::int16_t mDigits = 0;  // the most characters of an address drawn
  std::int16_t mCharWidth = 0;
  std::optional<VectorRange> mSelection;
  long mBlock = 0;
  long mBlockLength = 0;  // of the sequence block; 0 for a segment outside a sequence
};
