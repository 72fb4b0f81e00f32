// segmentgridmanager.cpp - the segment grid's children, layout, offsets, formats and
// selection, passed on to the column and edit widgets
#include "segments/editor/segmentgridmanager.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "oikit/ndfield.h"
#include "oikit/ndres.h"
#include "oikit/ndscroll.h"
#include "panelcore/fwblocker.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "segments/editor/namedisp.h"
#include "segments/editor/paramedit.h"
#include "segments/editor/patternedit.h"
#include "segments/segmentproperties.h"
#include "segments/vyrsegmentpool.h"
#include "gridblocked.h"

NDPFld SegmentGridManager::OiFields[] = {{"AddrDispExtX", 0, nd_field::kShort, 2, 0, 0},
                                         {"DigitDispExtY", 0, nd_field::kShort, 2, 0, 0},
                                         {"SegmentLabelExtY", 0, nd_field::kShort, 2, 0, 0},
                                         {"AddrBarExtX", 0, nd_field::kShort, 2, 0, 0},
                                         {"DigitBarExtY", 0, nd_field::kShort, 2, 0, 0},
                                         {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

SegmentGridManager::ToolbarUpdate SegmentGridManager::mToolbarUpdate = nullptr;

void SegmentGridManager::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(SegmentGridManager, mAddrDispExtX);
  OiFields[1].offset = ND_FIELD_OFFSET(SegmentGridManager, mDigitDispExtY);
  OiFields[2].offset = ND_FIELD_OFFSET(SegmentGridManager, mSegmentLabelExtY);
  OiFields[3].offset = ND_FIELD_OFFSET(SegmentGridManager, mAddrBarExtX);
  OiFields[4].offset = ND_FIELD_OFFSET(SegmentGridManager, mDigitBarExtY);
  RegisterAs("SegmentGridManager", GridManager::Class());
}

SegmentGridManager::SegmentGridManager() : SegmentGridManager(Class(), nullptr) {}

SegmentGridManager::SegmentGridManager(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<SegmentGridManager, GridManager>(klass, construct) {}

SegmentGridManager::SegmentGridManager(const char* module, const char* name)
    : VyrKitClass<SegmentGridManager, GridManager>(module, name) {
  ApplyLayoutFields(Class());
}

void SegmentGridManager::SetMoveCursorNfyProc(MoveCursorProc proc, void* data) {
  mMoveCursorProc = proc;
  mMoveCursorData = data;
}

void SegmentGridManager::SetCodingNfyProc(CodingProc proc, void* data) {
  mCodingProc = proc;
  mCodingData = data;
}

int SegmentGridManager::First(std::initializer_list<int> results) {
  for (int result : results)
    if (result) return result;
  return 0;
}

void SegmentGridManager::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("SegmentGridManager::NfyInit", conditions);
  GridManager::NfyInit();
  // A segment that cannot be read leaves the grid empty.
  if (blocker.Block() == 0) CreateChildren(conditions);
}

namespace {

// A grid child (a column or the pattern matrix) with the layout fields of the template of that
// name in the editor's module, else with none.
template <class Column>
Column* NewGridColumn(const char* name) {
  NDRes* made = NDRes::LoadDetach("dataedit", name);
  if (auto* column = dynamic_cast<Column*>(made)) return column;
  delete made;
  return new Column();
}

}  // namespace

void SegmentGridManager::Adopt(NDWgt* child) {
  if (child) AddWgtAtIndex(child, GetWgtCount());
}

int SegmentGridManager::CreateChildren(ConditionList& conditions) {
  Dstring name;
  if (int result = GetSegmentName(mBlock, mPort, name, conditions)) return result;
  if (name.length() == 0) return 0;
  SegmentType type{};
  if (int result = VyrSegmentPool::GetType(name, type, conditions)) return result;
  if (type == SEGMENT_MEM) {
    mAddrDisp = NewGridColumn<AddrDisp>("GridAddrDisp");
    mDigitDisp = NewGridColumn<DigitDisp>("GridDigitDisp");
    mDigitDisp->SetPort(mPort);
    mHorzBar = new NDSb();
    mVertBar = new NDSb();
    auto* pattern = NewGridColumn<PatternEdit>("GridPatternEdit");
    pattern->SetMoveCursorNfyProc(mMoveCursorProc, mMoveCursorData);
    pattern->SetCodingNfyProc(mCodingProc, mCodingData);
    mEdit = pattern;
  } else if (type == SEGMENT_PRBS || type == SEGMENT_PRWS || type == SEGMENT_SFI5) {
    mEdit = new ParamEdit();
  } else {
    return 0;
  }
  mNameDisp = new NameDisp();
  mNameDisp->SetText(name.c_str());
  mEdit->SetMoveToError(1);
  mEdit->SetShowGoto(1);
  Adopt(mAddrDisp);
  Adopt(mDigitDisp);
  Adopt(mNameDisp);
  Adopt(mEdit);
  Adopt(mHorzBar);
  Adopt(mVertBar);
  if (mHorzBar) mHorzBar->SetNfyHandler(NDSb::kNfyScroll, _ValidateSbDigit, this);
  if (mVertBar) mVertBar->SetNfyHandler(NDSb::kNfyScroll, _ValidateSbAddr, this);
  RecalculateSize(conditions);
  FitScrollBars("SegmentGridManager::NfySizeInit");
  // A grid that holds the focus when its edit widget comes hands it on.
  if (HasFocus()) mEdit->SetFocus();
  return 0;
}

void SegmentGridManager::NfyEnd() {
  RemoveChildren();
  GridManager::NfyEnd();
}

void SegmentGridManager::RemoveChildren() {
  for (NDSb* bar : {mHorzBar, mVertBar})
    if (bar) bar->SetNfyHandler(NDSb::kNfyScroll, nullptr, nullptr);
  for (NDWgt* child : {static_cast<NDWgt*>(mAddrDisp), static_cast<NDWgt*>(mDigitDisp),
                       static_cast<NDWgt*>(mHorzBar), static_cast<NDWgt*>(mVertBar),
                       static_cast<NDWgt*>(mNameDisp), static_cast<NDWgt*>(mEdit)}) {
    if (!child) continue;
    child->End();
    RemoveWgt(child);
    delete child;
  }
  mAddrDisp = nullptr;
  mDigitDisp = nullptr;
  mHorzBar = nullptr;
  mVertBar = nullptr;
  mNameDisp = nullptr;
  mEdit = nullptr;
}

namespace {

void PlaceGridChild(NDWgt* child, int x, int y, int width, int height) {
  if (!child) return;
  const NDRect16 box{{std::int16_t(x), std::int16_t(y)}, {std::int16_t(width), std::int16_t(height)}};
  if (child->IsInitialized())
    child->SetBox(&box);
  else
    child->SetResBox(&box);
}

}  // namespace

int SegmentGridManager::RecalculateSize(ConditionList& conditions) {
  const int width = GetBox().ext.x, height = GetBox().ext.y;
  const bool wideHeader = mDispMode == DIGIT_DISP_TERMINAL_NAMES || mDispMode == DIGIT_DISP_CONNECTIONS;
  const int header = mDigitDisp ? (wideHeader ? mDigitDispExtY : mDigitDisp->GetSepY()) : 0;
  const int label = mLabelsEnabled ? mSegmentLabelExtY : 0;
  const int top = header + label;
  const int left = mAddrDisp ? mAddrDispExtX : 0;
  const int right = mVertBar ? mAddrBarExtX : 0;
  const int bottom = mHorzBar ? mDigitBarExtY : 0;
  const int gotoBar = CanShowGoto(conditions) ? mGotoBarExtY : 0;
  PlaceGridChild(mAddrDisp, 0, top, mAddrDispExtX, height - bottom - top);
  PlaceGridChild(mDigitDisp, left, 0, width - right - left, header);
  PlaceGridChild(mNameDisp, left, header, width - right - left, label);
  PlaceGridChild(mEdit, left, top, width - right - left, height - bottom - gotoBar - top);
  PlaceGridChild(mHorzBar, left, height - mDigitBarExtY, width - right - left, mDigitBarExtY);
  PlaceGridChild(mVertBar, width - mAddrBarExtX, top, mAddrBarExtX, height - bottom - gotoBar - top);
  return 0;
}

void SegmentGridManager::NfyResize() {
  GridManager::NfyResize();
  ConditionList conditions;
  RecalculateSize(conditions);
  FitScrollBars("SegmentGridManager::NfyResize");
}

void SegmentGridManager::NfyFocusGained() {
  GridManager::NfyFocusGained();
  if (mEdit) mEdit->SetFocus();
}

int SegmentGridManager::GetNumDigits(long, long& count, ConditionList& conditions) {
  return mEdit ? mEdit->GetNumDigits(count, conditions) : 0;
}

int SegmentGridManager::GetNumVectors(long, long& count, ConditionList& conditions) {
  return mEdit ? mEdit->GetNumVectors(count, conditions) : 0;
}

long SegmentGridManager::GetNumDispDigits(long) { return mEdit ? mEdit->GetNumDispDigits() : 0; }
long SegmentGridManager::GetNumDispVectors(long) { return mEdit ? mEdit->GetNumDispVectors() : 0; }

int SegmentGridManager::GetSegmentProperties(long, long, SegmentProperties* properties, ConditionList& conditions) {
  return mEdit ? mEdit->NfyGetSegmentProperties(properties, conditions) : 0;
}

int SegmentGridManager::GetSegmentName(long, long, Dstring& name, ConditionList&) {
  name = mSegmentName;
  return 0;
}

int SegmentGridManager::SaveSegment(long, long, ConditionList& conditions) {
  return mEdit ? mEdit->NfySaveSegment(conditions) : 0;
}

unsigned SegmentGridManager::IsOk(long, long) { return mEdit && mEdit->IsOk() ? 1 : 0; }

int SegmentGridManager::SetLabelsEnabled(unsigned enabled, ConditionList& conditions) {
  mLabelsEnabled = enabled ? 1 : 0;
  if (int result = RecalculateSize(conditions)) return result;
  Invalidate();
  return 0;
}

int SegmentGridManager::GetVectorOffset(long, long& offset, ConditionList&) {
  offset = mVectorOffset;
  return 0;
}

int SegmentGridManager::GetDigitOffset(long, long& offset, ConditionList&) {
  offset = mDigitOffset;
  return 0;
}

int SegmentGridManager::GetPrevVectorOffset(long, long& offset, ConditionList&) {
  offset = mPrevVectorOffset;
  return 0;
}

int SegmentGridManager::GetPrevDigitOffset(long, long& offset, ConditionList&) {
  offset = mPrevDigitOffset;
  return 0;
}

int SegmentGridManager::ResetSelection(ConditionList& conditions) {
  return RunGridBlocked("SegmentGridManager::ResetSelection", conditions, [&] {
    return SelectionChanged(First({mEdit ? mEdit->NfyResetSelection(conditions) : 0,
                  mAddrDisp ? mAddrDisp->NfyResetSelection(conditions) : 0,
                  mDigitDisp ? mDigitDisp->NfyResetSelection(conditions) : 0}));
  });
}

int SegmentGridManager::SetSelection(long, long, long vectorA, long digitA, long vectorB, long digitB,
                                     ConditionList& conditions) {
  return RunGridBlocked("SegmentGridManager::SetSelection", conditions, [&] {
    return SelectionChanged(First({mEdit ? mEdit->NfySetSelection(vectorA, digitA, vectorB, digitB, conditions) : 0,
                  mAddrDisp ? mAddrDisp->NfySetVectorSelection(vectorA, vectorB, conditions) : 0,
                  mDigitDisp ? mDigitDisp->NfySetDigitSelection(digitA, digitB, conditions) : 0}));
  });
}

int SegmentGridManager::SetVectorSelection(long, long vectorA, long vectorB, ConditionList& conditions) {
  return RunGridBlocked("SegmentGridManager::SetVectorSelection", conditions, [&] {
    return SelectionChanged(First({mDigitDisp ? mDigitDisp->NfyResetSelection(conditions) : 0,
                  mEdit ? mEdit->NfySetVectorSelection(vectorA, vectorB, conditions) : 0,
                  mAddrDisp ? mAddrDisp->NfySetVectorSelection(vectorA, vectorB, conditions) : 0}));
  });
}

int SegmentGridManager::SetDigitSelection(long, long digitA, long digitB, ConditionList& conditions) {
  return RunGridBlocked("SegmentGridManager::SetDigitSelection", conditions, [&] {
    return SelectionChanged(First({mAddrDisp ? mAddrDisp->NfyResetSelection(conditions) : 0,
                  mEdit ? mEdit->NfySetDigitSelection(digitA, digitB, conditions) : 0,
                  mDigitDisp ? mDigitDisp->NfySetDigitSelection(digitA, digitB, conditions) : 0}));
  });
}

int SegmentGridManager::SetSegmentSelection(long, long, ConditionList& conditions) {
  return RunGridBlocked("SegmentGridManager::SetSegmentSelection", conditions, [&] {
    return SelectionChanged(First({mEdit ? mEdit->NfySetSegmentSelection(conditions) : 0,
                  mAddrDisp ? mAddrDisp->NfySetSegmentSelection(conditions) : 0,
                  mDigitDisp ? mDigitDisp->NfySetSegmentSelection(conditions) : 0}));
  });
}

int SegmentGridManager::SelectionChanged(int result) {
  if (mToolbarUpdate) mToolbarUpdate();
  return result;
}

unsigned SegmentGridManager::GetIsErrorInVector(long vector) {
  ConditionList conditions;
  unsigned found = 0;
  return GetIsErrorInVector(vector, found, conditions) == 0 && found ? 1 : 0;
}

int SegmentGridManager::MoveToError(ERR_DIR direction, ConditionList& conditions) {
  return mEdit ? mEdit->MoveToError(direction, conditions) : 0;
}

unsigned SegmentGridManager::CanMoveToError(ERR_DIR direction) { return mEdit ? mEdit->CanMoveToError(direction) : 0; }

int SegmentGridManager::GoToVectorTrace(long vector, long digit, ConditionList& conditions) {
  return mEdit ? mEdit->GoToVectorTrace(vector, digit, conditions) : 0;
}

int SegmentGridManager::GetIsErrorInVector(long vector, unsigned& found, ConditionList& conditions) {
  return mEdit ? mEdit->IsErrorInVector(vector, found, conditions) : 0;
}

unsigned SegmentGridManager::CanShowGoto(ConditionList& conditions) {
  return mEdit ? mEdit->CanShowGoto(conditions) : 0;
}
