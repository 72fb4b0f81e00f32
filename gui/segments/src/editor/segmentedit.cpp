// segmentedit.cpp - the segment edit widget base: its grid coordinates, its two flags and its
// neutral answers
#include "segments/editor/segmentedit.h"

#include "basetypes/dstring.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "segments/editor/gridmanager.h"
#include "segments/editor/paramedit.h"
#include "segments/editor/patternedit.h"
#include "segments/vyrsegmentds.h"
#include "sequences/loopgrid/loopgridcells.h"

NDPFld SegmentEdit::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void SegmentEdit::CppRegister() {
  RegisterAs("SegmentEdit", VyrWgt::Class());
  ParamEdit::CppRegister();
  PatternEdit::CppRegister();
  SpecialSegmentEdit::CppRegister();
  LockedSegmentEdit::CppRegister();
}

SegmentEdit::SegmentEdit() : SegmentEdit(Class(), nullptr) {}

SegmentEdit::SegmentEdit(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<SegmentEdit, VyrWgt>(klass, construct) {}

SegmentEdit::SegmentEdit(const char* module, const char* name) : VyrKitClass<SegmentEdit, VyrWgt>(module, name) {
  ApplyLayoutFields(Class());
}

GridManager* SegmentEdit::GetManager() const { return dynamic_cast<GridManager*>(GetParent()); }

int SegmentEdit::HookOn(long block, long port, ConditionList&) {
  mBlock = block;
  mPort = port;
  return 0;
}

int SegmentEdit::NfyWidthChanged(ConditionList&) { return 0; }
int SegmentEdit::NfyLengthChanged(ConditionList&) { return 0; }
int SegmentEdit::NfySaveSegment(ConditionList& conditions) {
  VyrSegmentDs* ds = GetDs();
  if (!ds) return 0;
  NDWaitCursor wait;
  return ds->Save(conditions);
}

int SegmentEdit::NfySaveSegmentAs(const Dstring& name, ConditionList& conditions) {
  VyrSegmentDs* ds = GetDs();
  if (!ds) return 0;
  NDWaitCursor wait;
  return ds->SaveAs(name, conditions);
}

unsigned SegmentEdit::NfyIsDirty() {
  VyrSegmentDs* ds = GetDs();
  return ds ? ds->IsDirty() : 0;
}

Dstring SegmentEdit::SegmentName(ConditionList& conditions) {
  Dstring name;
  if (GridManager* grid = GetManager()) grid->GetSegmentName(mBlock, mPort, name, conditions);
  return name;
}

int SegmentEdit::GetNumDigits(long& count, ConditionList&) {
  count = 0;
  return 0;
}

int SegmentEdit::GetNumVectors(long& count, ConditionList&) {
  count = 0;
  return 0;
}

int SegmentEdit::NfySetVectorOffset(ConditionList&) { return 0; }
int SegmentEdit::NfySetDigitOffset(ConditionList&) { return 0; }
int SegmentEdit::NfyGetSegmentProperties(SegmentProperties*, ConditionList&) { return 0; }
int SegmentEdit::NfyResetSelection(ConditionList&) { return 0; }
int SegmentEdit::NfySetSelection(long, long, long, long, ConditionList&) { return 0; }
int SegmentEdit::NfySetVectorSelection(long, long, ConditionList&) { return 0; }
int SegmentEdit::NfySetDigitSelection(long, long, ConditionList&) { return 0; }
int SegmentEdit::NfySetSegmentSelection(ConditionList&) { return 0; }
int SegmentEdit::NfySetDataFormat(ConditionList&) { return 0; }
int SegmentEdit::MoveToError(ERR_DIR, ConditionList&) { return 0; }
unsigned SegmentEdit::GetVectorTrace(long&, long&) { return 0; }
int SegmentEdit::GoToVectorTrace(long, long, ConditionList&) { return 0; }
int SegmentEdit::IsErrorInVector(long, unsigned&, ConditionList&) { return 0; }
int SegmentEdit::GetCoding(Dstring&, ConditionList&) { return 0; }
unsigned SegmentEdit::CanShowGoto(ConditionList&) { return 0; }
int SegmentEdit::NfyFindPattern(ConditionList&, Dstring, FindDirection, VectorTrace) { return 0; }
int SegmentEdit::NfyModifyFill(char, ConditionList&) { return 0; }
int SegmentEdit::NfyModifyInvert(ConditionList&) { return 0; }
int SegmentEdit::NfyModifyMirror(MirrorMode, ConditionList&) { return 0; }
int SegmentEdit::NfyModifyCopy(ConditionList&) { return 0; }
int SegmentEdit::NfyModifyPaste(ConditionList&) { return 0; }
int SegmentEdit::NfyModifyInsert(ConditionList&, VectorTrace, InsertMode, long) { return 0; }
int SegmentEdit::NfyModifyDelete(ConditionList&) { return 0; }
int SegmentEdit::NfyModifySerialize(ConditionList&, Direction) { return 0; }
int SegmentEdit::NfyModifyDeserialize(ConditionList&, long, long) { return 0; }
int SegmentEdit::EditCoding(ConditionList&) { return 0; }
