// loopgridcells.h - the loop grid's own cell widgets: a special segment's word, a segment that
// another client holds, and the segment label above every cell
#pragma once

#include "basetypes/dstring.h"
#include "segments/editor/namedisp.h"
#include "segments/editor/segmentedit.h"

class LoopGridManager;

// Shows a text (read from the grid at initialisation) and edits nothing: one digit, one vector.
class SpecialSegmentEdit : public VyrKitClass<SpecialSegmentEdit, SegmentEdit> {
  friend class VyrKitClass<SpecialSegmentEdit, SegmentEdit>;

public:
  SpecialSegmentEdit();
  SpecialSegmentEdit(const char* module, const char* name);
  static void CppRegister();
  static NDPFld OiFields[];

  const Dstring& GetText() const { return mText; }
  unsigned IsOk() override { return 1; }
  int GetNumDigits(long& count, ConditionList& conditions) override;
  int GetNumVectors(long& count, ConditionList& conditions) override;
  long GetNumDispDigits() override { return 1; }
  long GetNumDispVectors() override { return 1; }
  void NfyInit() override;
  void NfyRedraw(display::Canvas& canvas) override;

protected:
  SpecialSegmentEdit(NDRClas* klass, const NDResConstruct* construct);
  // The text drawn: the grid's segment name.
  virtual Dstring Shown() const { return mText; }

private:
  Dstring mText;
};

// A named segment whose type could not be read, in practice because another client has it
// open: its name and the note that it is in use.
class LockedSegmentEdit : public VyrKitClass<LockedSegmentEdit, SpecialSegmentEdit> {
  friend class VyrKitClass<LockedSegmentEdit, SpecialSegmentEdit>;

public:
  LockedSegmentEdit();
  static void CppRegister();
  static NDPFld OiFields[];

protected:
  LockedSegmentEdit(NDRClas* klass, const NDResConstruct* construct);
  Dstring Shown() const override;
};

// The name of the cell's segment; gaining the focus clears the grid's selection.
class SegmentLabel : public VyrKitClass<SegmentLabel, NameDisp> {
  friend class VyrKitClass<SegmentLabel, NameDisp>;

public:
  SegmentLabel();
  static void CppRegister();
  // Registers the label's class on its own (the grid registers it with its other classes).
  static void Register() { CppRegister(); }
  static NDPFld OiFields[];

  LoopGridManager* GetLoopGrid() const;
  void NfyFocusGained() override;
  // The segment menu: the special segments the port and configuration allow, a new segment and
  // a picked one.
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;
  // Creates a segment (the name proposed from the port when empty) and plays it in the cell;
  // -20 when the user cancelled a question.
  int CreateSegment(const Dstring& name, ConditionList& conditions);
  // Lets the user pick a segment and plays it in the cell; -20 when the user cancelled.
  int SelectSegment(ConditionList& conditions);

protected:
  SegmentLabel(NDRClas* klass, const NDResConstruct* construct);
};
