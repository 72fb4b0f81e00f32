// loopgridcells.cpp - the special and locked cells of the loop grid and its segment labels
#include "sequences/loopgrid/loopgridcells.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "display/canvas.h"
#include "oikit/ndfield.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/startupchoice.h"
#include "segments/editor/gridcolumns.h"
#include "sequences/csequence.h"
#include "sequences/loopgrid/loopgridmanager.h"
#include "sequences/segmentcreation.h"

namespace {

constexpr int kTextInset = 6;
constexpr unsigned long kItemShown = 18, kItemHidden = 33;
constexpr unsigned short kCellFirstSpecial = 34, kCellLastSpecial = 40, kCellNewSegment = 101, kCellPickSegment = 102;

bool CellNameBeginsWith(const Dstring& text, const char* head) { return std::string(text.c_str()).rfind(head, 0) == 0; }

// The segment menu's state of an output port's item for the configuration's quoted word.
unsigned long OutputItemState(unsigned short id, const Dstring& configuration) {
  const bool capture = CellNameBeginsWith(configuration, "\"CAPT");
  const bool compare = CellNameBeginsWith(configuration, "\"ECAP") || CellNameBeginsWith(configuration, "\"CCAP");
  const bool expected = compare || CellNameBeginsWith(configuration, "\"ECO");
  switch (id) {
    case 34: return kItemShown;
    case 35:
    case 36: return kItemHidden;
    case 37: return capture ? kItemShown : kItemHidden;
    case 38:
    case 39:
    case kCellNewSegment:
    case kCellPickSegment: return expected ? kItemShown : kItemHidden;
    case 40: return compare ? kItemShown : kItemHidden;
    default: return 0;
  }
}

void ShowLabelFailure(int result, bool cancelQuiet, ConditionList& conditions) {
  if (result == 0 || result == panelcore::kLockedByOtherClient) return;
  if (cancelQuiet && result == panelcore::kCancelledByUser) return;
  FrontdeskInst::ShowErrorDlg(conditions, 1);
}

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

unsigned long SegmentLabel::NfyGetMenuItemState(unsigned short id) {
  const bool ours = (id >= kCellFirstSpecial && id <= kCellLastSpecial) || id == kCellNewSegment || id == kCellPickSegment;
  if (!ours) return 0;
  ConditionList conditions;
  Dstring type;
  if (CPortInfo::GetPortType("PDAT", static_cast<unsigned long>(GetPort()), type, conditions) != 0) return 0;
  if (type == "INPUT_PORT")
    return id == 35 || id == 36 || id == kCellNewSegment || id == kCellPickSegment ? kItemShown : kItemHidden;
  Dstring configuration;
  if (FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CONF?", configuration, conditions) != 0)
    return 0;
  return OutputItemState(id, configuration);
}

unsigned int SegmentLabel::NfyItemHit(unsigned short id) {
  const unsigned long state = NfyGetMenuItemState(id);
  if (state != kItemShown) return state == 0 ? 0 : 1;
  ConditionList conditions;
  FWBlocker blocker("SegmentLabel::NfyItemHit", conditions);
  int result = blocker.Block();
  if (id >= kCellFirstSpecial && id <= kCellLastSpecial) {
    NDWaitCursor wait;
    if (result == 0)
      result = CPortInfo::GetSequence()->SetSegment(static_cast<unsigned long>(GetBlock()),
                                                    static_cast<unsigned long>(GetPort()), Dstring(), conditions,
                                                    id - (kCellFirstSpecial - 1));
    ShowLabelFailure(result, false, conditions);
    return 1;
  }
  if (result == 0) result = id == kCellNewSegment ? CreateSegment(Dstring(), conditions) : SelectSegment(conditions);
  ShowLabelFailure(result, true, conditions);
  return 1;
}

int SegmentLabel::CreateSegment(const Dstring& name, ConditionList& conditions) {
  const SegmentCell cell{static_cast<unsigned long>(GetBlock()), static_cast<unsigned long>(GetPort()),
                         "SegmentLabel::CreateSegment"};
  return CreateCellSegment(cell, name, PortNameBlanks::Keep, conditions);
}

int SegmentLabel::SelectSegment(ConditionList& conditions) {
  const SegmentCell cell{static_cast<unsigned long>(GetBlock()), static_cast<unsigned long>(GetPort()),
                         "SegmentLabel::SelectSegment"};
  return SelectCellSegment(cell, PortNameBlanks::Keep, conditions);
}
