// segmentedit.cpp - the segment edit widget base: its grid coordinates, its two flags and its
// neutral answers
#include "segments/editor/segmentedit.h"

#include "basetypes/dstring.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "segments/editor/gridmanager.h"
#include "segments/editor/paramedit.h"
#include "segments/editor/patternedit.h"

NDPFld SegmentEdit::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void SegmentEdit::CppRegister() {
  RegisterAs("SegmentEdit", VyrWgt::Class());
  ParamEdit::CppRegister();
  PatternEdit::CppRegister();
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
int SegmentEdit::NfySaveSegment(ConditionList&) { return 0; }
int SegmentEdit::NfySaveSegmentAs(const Dstring&, ConditionList&) { return 0; }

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
