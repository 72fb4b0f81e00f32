// loopgridcells.cpp - the special and locked cells of the loop grid and its segment labels
#include "sequences/loopgrid/loopgridcells.h"

#include "basetypes/conditionlist.h"
#include "display/canvas.h"
#include "oikit/ndfield.h"
#include "panelcore/fwblocker.h"
#include "segments/editor/gridcolumns.h"
#include "sequences/loopgrid/loopgridmanager.h"

namespace {

constexpr int kTextInset = 6;

}  // namespace

NDPFld SpecialSegmentEdit::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void SpecialSegmentEdit::CppRegister() { RegisterAs("SpecialSegmentEdit", SegmentEdit::Class()); }

SpecialSegmentEdit::SpecialSegmentEdit() : SpecialSegmentEdit(Class(), nullptr) {}

SpecialSegmentEdit::SpecialSegmentEdit(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<SpecialSegmentEdit, SegmentEdit>(klass, construct) {}

SpecialSegmentEdit::SpecialSegmentEdit(const char* module, const char* name)
    : VyrKitClass<SpecialSegmentEdit, SegmentEdit>(module, name) {
  ApplyLayoutFields(Class());
}

int SpecialSegmentEdit::GetNumDigits(long& count, ConditionList&) {
  count = 1;
  return 0;
}

int SpecialSegmentEdit::GetNumVectors(long& count, ConditionList&) {
  count = 1;
  return 0;
}

void SpecialSegmentEdit::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("SpecialSegmentEdit::NfyInit", conditions);
  SegmentEdit::NfyInit();
  if (blocker.Block() == 0) mText = SegmentName(conditions);
}

void SpecialSegmentEdit::NfyRedraw(display::Canvas& canvas) {
  SegmentEdit::NfyRedraw(canvas);
  canvas.SetFont(&GridFace(*this));
  const NDRect16& box = GetBox();
  canvas.Text({kTextInset, kTextInset, box.ext.x - 2 * kTextInset, box.ext.y - 2 * kTextInset}, Shown().c_str(),
              display::text_flag::kHCenter | display::text_flag::kVCenter | display::text_flag::kWrap);
}

NDPFld LockedSegmentEdit::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void LockedSegmentEdit::CppRegister() { RegisterAs("LockedSegmentEdit", SpecialSegmentEdit::Class()); }

LockedSegmentEdit::LockedSegmentEdit() : LockedSegmentEdit(Class(), nullptr) {}

LockedSegmentEdit::LockedSegmentEdit(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<LockedSegmentEdit, SpecialSegmentEdit>(klass, construct) {}

Dstring LockedSegmentEdit::Shown() const {
  return Dstring(GetText().c_str()) + "\n\ncurrently in use\nby another client.";
}

NDPFld SegmentLabel::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void SegmentLabel::CppRegister() { RegisterAs("SegmentLabel", NameDisp::Class()); }

SegmentLabel::SegmentLabel() : SegmentLabel(Class(), nullptr) {}

SegmentLabel::SegmentLabel(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<SegmentLabel, NameDisp>(klass, construct) {}

LoopGridManager* SegmentLabel::GetLoopGrid() const { return dynamic_cast<LoopGridManager*>(GetParent()); }

void SegmentLabel::NfyFocusGained() {
  NameDisp::NfyFocusGained();
  ConditionList conditions;
  if (LoopGridManager* grid = GetLoopGrid()) grid->ResetSelection(conditions);
}
