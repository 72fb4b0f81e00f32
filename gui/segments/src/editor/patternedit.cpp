// patternedit.cpp - the pattern view's data source binding, layout, selections, the answers it
// gives its grid and the editing commands it carries out for the grid (find, fill, invert, mirror,
// copy, paste, insert, delete, serialize, deserialize)
#include "segments/editor/patternedit.h"

#include <algorithm>
#include <string_view>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dstring.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndstockpens.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/fwblocker.h"
#include "segments/editor/gridmanager.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"

// Binds one segment of the pool to a grid cell and turns the grid's calls into operations on that
// segment. NfyInit registers the view under the segment's name, and NfyViewRegistered then opens
// the source, creates the buffer for the visible window and runs Layout. Editing commands go to
// the source in mDs, and its changes come back through NfyViewDataUpdated into Refresh, which
// redraws or informs the grid. The cursor and the selection are shared by nearly all commands: the
// cursor counts digits in the current data format, while the selection is kept in traces. Data
// format, port multiplier and scroll offset are asked from the grid manager whenever they are
// needed. Methods return 0 to go on, and a non-zero result usually ends the chain of calls.
NDPFld PatternEdit::OiFields[] = {{"foffx", 0, nd_field::kShort, 2, 0, 0},    {"foffy", 0, nd_field::kShort, 2, 0, 0},
                                  {"fdx", 0, nd_field::kShort, 2, 0, 0},      {"fdy", 0, nd_field::kShort, 2, 0, 0},
                                  {"sdx", 0, nd_field::kShort, 2, 0, 0},      {"sdy", 0, nd_field::kShort, 2, 0, 0},
                                  {"mIconErr", 0, nd_field::kRef, 0, 0, 0},   {"mIconG", 0, nd_field::kRef, 0, 0, 0},
                                  {"mIconi", 0, nd_field::kRef, 0, 0, 0},     {"mIconK", 0, nd_field::kRef, 0, 0, 0},
                                  {"mIconM", 0, nd_field::kRef, 0, 0, 0},     {"mIconN", 0, nd_field::kRef, 0, 0, 0},
                                  {"mIconP", 0, nd_field::kRef, 0, 0, 0},     {"mIconR", 0, nd_field::kRef, 0, 0, 0},
                                  {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

// The indexes follow the row order of OiFields, whose offsets are zero until this runs. A row
// added or moved there needs the same change here, and the kEnd row stays last and gets no offset.
void PatternEdit::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(PatternEdit, mFOffX);
  OiFields[1].offset = ND_FIELD_OFFSET(PatternEdit, mFOffY);
  OiFields[2].offset = ND_FIELD_OFFSET(PatternEdit, mFDX);
  OiFields[3].offset = ND_FIELD_OFFSET(PatternEdit, mFDY);
  OiFields[4].offset = ND_FIELD_OFFSET(PatternEdit, mSDX);
  OiFields[5].offset = ND_FIELD_OFFSET(PatternEdit, mSDY);
  OiFields[6].offset = ND_FIELD_OFFSET(PatternEdit, mIconErr);
  OiFields[7].offset = ND_FIELD_OFFSET(PatternEdit, mIconG);
  OiFields[8].offset = ND_FIELD_OFFSET(PatternEdit, mIconi);
  OiFields[9].offset = ND_FIELD_OFFSET(PatternEdit, mIconK);
  OiFields[10].offset = ND_FIELD_OFFSET(PatternEdit, mIconM);
  OiFields[11].offset = ND_FIELD_OFFSET(PatternEdit, mIconN);
  OiFields[12].offset = ND_FIELD_OFFSET(PatternEdit, mIconP);
  OiFields[13].offset = ND_FIELD_OFFSET(PatternEdit, mIconR);
  RegisterAs("PatternEdit", SegmentEdit::Class());
}

PatternEdit::PatternEdit() : PatternEdit(Class(), nullptr) {}

PatternEdit::PatternEdit(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<PatternEdit, SegmentEdit>(klass, construct) {}

// A view deleted without its end notification must not stay registered.
PatternEdit::~PatternEdit() {
  // NfyEnd clears mDs after unregistering, so a view that was ended normally has nothing left to
  // do here.
  if (!mDs) return;
  ConditionList conditions;
  VyrSegmentPool::UnregisterView(mDs, this, conditions);
}

DataFormat PatternEdit::GetDataFormat() {
  GridManager* grid = GetManager();
  return grid ? grid->GetDataFormat(GetPort()) : DATA_FORMAT_NONE;
}

// Digits count from 0, so the number of digits is this value plus one. The result depends on the
// grid's data format, and without a source the digit is 0 and the call succeeds.
int PatternEdit::HighestDigit(long& digit, ConditionList& conditions) {
  digit = 0;
  return mDs ? mDs->MaxDigit(GetDataFormat(), digit, conditions) : 0;
}

int PatternEdit::Length(long& length, ConditionList& conditions) {
  length = 0;
  return mDs ? mDs->GetLength(length, conditions, 0) : 0;
}

int PatternEdit::DigitOffset(long& offset, ConditionList& conditions) {
  offset = 0;
  GridManager* grid = GetManager();
  return grid ? grid->GetDigitOffset(GetPort(), offset, conditions) : 0;
}

// Ratio between vectors of this port and rows of the grid. A missing grid, a failed query or a
// factor that is not positive gives 1.0, because SetVectorOffset and SetSelection divide by the
// result.
double PatternEdit::PortMux() {
  GridManager* grid = GetManager();
  double factor = 1.0;
  ConditionList conditions;
  if (!grid || grid->GetPortMux(GetPort(), factor, conditions) != 0 || factor <= 0) return 1.0;
  return factor;
}

int PatternEdit::GetVectorOffset(long& offset, ConditionList& conditions) {
  offset = 0;
  GridManager* grid = GetManager();
  if (!grid) return 0;
  long rows = 0;
  const int result = grid->GetVectorOffset(GetBlock(), rows, conditions);
  // Rows become vectors of this port, with the fraction cut off: row 5 at a factor of 2 is vector
  // 10, and at 0.5 it is vector 2.
  offset = static_cast<long>(rows * PortMux());
  return result;
}

int PatternEdit::GetPrevVectorOffset(long& offset, ConditionList& conditions) {
  offset = 0;
  GridManager* grid = GetManager();
  if (!grid) return 0;
  long rows = 0;
  const int result = grid->GetPrevVectorOffset(GetBlock(), rows, conditions);
  offset = static_cast<long>(rows * PortMux());
  return result;
}

int PatternEdit::SetVectorOffset(long offset, ConditionList& conditions) {
  GridManager* grid = GetManager();
  // The inverse of GetVectorOffset, but the cast loses a remainder: vector 5 at a factor of 2 sets
  // row 2, which reads back as vector 4.
  return grid ? grid->SetVectorOffset(GetBlock(), static_cast<long>(offset / PortMux()), conditions) : 0;
}

// Hands the selection to the grid in rows and does not touch mSelection. The view's own selection
// is set in NfySetSelection, which takes vectors.
int PatternEdit::SetSelection(long vectorA, long digitA, long vectorB, long digitB, ConditionList& conditions) {
  GridManager* grid = GetManager();
  if (!grid) return 0;
  const double mux = PortMux();
  return grid->SetSelection(GetBlock(), GetPort(), static_cast<long>(vectorA / mux), digitA,
                            static_cast<long>(vectorB / mux), digitB, conditions);
}

void PatternEdit::SetMoveCursorNfyProc(MoveCursorProc proc, void* data) {
  mMoveCursorProc = proc;
  mMoveCursorData = data;
}

void PatternEdit::SetCodingNfyProc(CodingProc proc, void* data) {
  mCodingProc = proc;
  mCodingData = data;
}

// With no callback set this succeeds. A non-zero result from the callback makes callers such as
// GoToVectorTrace stop before they show the cursor again.
int PatternEdit::TellCursorMoved(ConditionList& conditions) {
  return mMoveCursorProc ? mMoveCursorProc(mCursorVector, mCursorDigit, mMoveCursorData, conditions) : 0;
}

// Works out how many digits and vectors fit in the box and moves the buffer's window to match.
// Both counts are zeroed first, so an early return leaves the view with nothing to show.
int PatternEdit::CountShown(long& highest, ConditionList& conditions) {
  mShownDigits = mShownVectors = 0;
  highest = 0;
  if (IsInEditor() || !mDs || !mBuffer) return 0;
  if (int result = HighestDigit(highest, conditions)) return result;
  long length = 0;
  if (int result = mDs->GetLength(length, conditions, 1)) return result;
  const int dx = GetDX(), dy = GetDY(), b = nd_pen::kBorder;
  const int width = GetBox().ext.x, height = GetBox().ext.y;
  // Adding one dx before the division makes room for a cell that is only partly visible: with 95
  // units free and dx at 10, (95 + 10) / 10 gives 10 digits, nine whole and one cut. The result is
  // held between 0 and the digits that exist, so a box smaller than its borders gives 0.
  if (dx > 0) mShownDigits = std::max(0L, std::min(highest + 1, long((width + dx - 2 * b - mFOffX - GetOffX()) / dx)));
  if (dy > 0) mShownVectors = std::max(0L, std::min(length, long((height + dy - 2 * b - GetOffY() - mFOffY) / dy)));
  long offset = 0;
  if (int result = GetVectorOffset(offset, conditions)) return result;
  // The buffer holds just the vectors on display, starting at the scroll offset, so mShownVectors
  // has to be settled before this call.
  return mDs->SetBufferStartAndLength(mBuffer, offset, mShownVectors, conditions);
}

// The first layout places the cursor and informs both callbacks. Later ones keep the cursor, clamp
// it only if the grid moves cursors automatically, and show it only while the view has the focus.
int PatternEdit::Layout(bool first, ConditionList& conditions) {
  long highest = 0;
  if (int result = CountShown(highest, conditions)) return result;
  if (!first) {
    GridManager* grid = GetManager();
    if (grid && grid->AutoMoveCursor())
      if (int result = MoveCursor(pattern_key::kClamp, conditions)) return result;
    if (HasFocus()) CursorOn();
    return 0;
  }
  mCursorVector = mSelection ? mSelection->GetStartVector() : 0;
  // Without a selection the cursor starts on vector 0 at the highest digit.
  mCursorDigit = mSelection ? mSelection->GetStartDigit(GetDataFormat()) : highest;
  int result = TellCursorMoved(conditions);
  if (result == 0 && mCodingProc) result = mCodingProc(mCodingData, conditions);
  if (result == 0) CursorOn();
  return result;
}

void PatternEdit::NfyResize() {
  SegmentEdit::NfyResize();
  ConditionList conditions;
  FWBlocker blocker("PatternEdit::NfyResize", conditions);
  if (blocker.Block() != 0) return;
  // The cursor is taken off before the counts change, and Layout puts it back if the view has the
  // focus.
  CursorOff();
  Layout(false, conditions);  // a failed layout shows nothing; the next one tries again
}

int PatternEdit::NfyViewRegistered(VyrDs* source, ConditionList& conditions) {
  FWBlocker blocker("PatternEdit::NfyViewRegistered", conditions);
  if (int result = blocker.Block()) return result;
  // The pool's source that took this view is the one registered under the cell's name: it
  // needs no second look-up of that name.
  mDs = dynamic_cast<VyrSegmentDs*>(source);
  // A source of another type leaves mDs null. That is not an error: the view stays unbound and the
  // methods that need a source do nothing.
  if (!mDs) return 0;
  if (int result = mDs->Open(conditions)) return result;
  // The buffer comes after Open and before Layout, since CountShown returns early while mBuffer is
  // null and would leave the view empty.
  if (int result = mDs->CreateBuffer(mBuffer, conditions)) return result;
  if (int result = Layout(true, conditions)) return result;
  // Only a segment of the error-marking coding has error marks to move to: others are not
  // asked for them (the instrument refuses the search).
  Dstring coding;
  // If the coding cannot be read, mErrorMarking keeps its earlier value.
  if (mDs->GetCoding(coding, conditions, 0) == 0) mErrorMarking = coding == "0K1R";
  if (!GetMoveToError() || !mErrorMarking) return 0;
  if (int result = InitMoveToError(conditions)) return result;
  if (GetShowGoto()) Invalidate();
  return 0;
}

// Writes the pending changes, then frees the buffer, then closes the source, stopping at the first
// step that fails. mDs itself is left set, and NfyEnd clears it.
int PatternEdit::Unbind(ConditionList& conditions) {
  if (!mDs || !mBuffer) return 0;
  SegmentBuffer* buffer = mBuffer;
  // Cleared before the write, so a further call to Unbind, or a handler that tests mBuffer, no
  // longer finds the buffer that is being given up.
  mBuffer = nullptr;
  int result = mDs->Write(buffer, conditions);
  if (result == 0) result = mDs->DestroyBuffer(buffer, conditions);
  if (result == 0) result = mDs->Close(conditions);
  return result;
}

int PatternEdit::NfyViewUnregistered(VyrDs*, ConditionList& conditions) {
  FWBlocker blocker("PatternEdit::NfyViewUnregistered", conditions);
  if (int result = blocker.Block()) return result;
  return Unbind(conditions);
}

int PatternEdit::NfyViewDataUpdated(VyrDs*, ConditionList& conditions) { return Refresh(0, conditions); }

void PatternEdit::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("PatternEdit::NfyInit", conditions);
  const int blocked = blocker.Block();
  // The base class is initialised even when blocking failed. Only the binding to a segment is
  // skipped then.
  SegmentEdit::NfyInit();
  if (blocked != 0 || IsInEditor()) return;
  const Dstring name = SegmentName(conditions);
  // A source without a buffer means that NfyViewRegistered stopped half way, at Open or at
  // CreateBuffer. The view is taken out of the pool again, so that it does not stay registered
  // without a window.
  if (name.length() != 0 && VyrSegmentPool::RegisterView(name, this, conditions) == 0 && mDs && !mBuffer) {
    VyrSegmentPool::UnregisterView(mDs, this, conditions);
    mDs = nullptr;
  }
  Dstring coding;
  if (mDs && mDs->GetCoding(coding, conditions, 0) == 0) mErrorMarking = coding == "0K1R";
}

void PatternEdit::NfyEnd() {
  mSelection.reset();
  if (!IsInEditor() && mDs) {
    ConditionList conditions;
    // Both pointers are cleared only after this call, because Unbind needs them to write and free
    // the window.
    VyrSegmentPool::UnregisterView(mDs, this, conditions);
    mDs = nullptr;
    mBuffer = nullptr;
  }
  SegmentEdit::NfyEnd();
}

// Pending changes of the window go to the instrument when the pointer or the focus leaves.
void PatternEdit::NfyMouseOut() {
  SegmentEdit::NfyMouseOut();
  ConditionList dropped;
  if (mDs && mBuffer) mDs->Write(mBuffer, dropped);
}

void PatternEdit::NfyFocusLost() {
  SegmentEdit::NfyFocusLost();
  ConditionList dropped;
  FWBlocker blocker("PatternEdit::NfyFocusLost", dropped);
  // Without the block neither the cursor nor the pending changes are touched.
  if (blocker.Block() != 0) return;
  CursorOff();
  if (mDs && mBuffer) mDs->Write(mBuffer, dropped);
}

void PatternEdit::NfyFocusGained() {
  SegmentEdit::NfyFocusGained();
  ConditionList conditions;
  FWBlocker blocker("PatternEdit::NfyFocusGained", conditions);
  if (blocker.Block() != 0) return;
  GridManager* grid = GetManager();
  // A view that has its own selection keeps it on gaining the focus. One without asks the grid to
  // reset the selection first.
  int result = !mSelection && grid ? grid->ResetSelection(conditions) : 0;
  if (result == 0) result = MoveCursor(pattern_key::kClamp, conditions);
  if (result == 0) CursorOn();
}

int PatternEdit::NfyLengthChanged(ConditionList&) {
  Invalidate();
  return 0;
}

int PatternEdit::NfyWidthChanged(ConditionList&) {
  Invalidate();
  return 0;
}

int PatternEdit::NfyGetSegmentProperties(SegmentProperties* properties, ConditionList& conditions) {
  if (!mDs) return 0;
  NDWaitCursor wait;
  return mDs->GetProperties(properties, conditions);
}

// The highest digit plus one: digits 7 down to 0 make 8. Without a buffer, or on failure, count
// keeps the caller's value.
int PatternEdit::GetNumDigits(long& count, ConditionList& conditions) {
  if (!mBuffer) return 0;
  long highest = 0;
  const int result = HighestDigit(highest, conditions);
  if (result == 0) count = highest + 1;
  return result;
}

int PatternEdit::GetNumVectors(long& count, ConditionList& conditions) {
  // mBuffer is created from mDs, so testing the buffer also stands for testing the source.
  return mBuffer ? mDs->GetLength(count, conditions, 0) : 0;
}

int PatternEdit::GetCoding(Dstring& coding, ConditionList& conditions) {
  return mDs ? mDs->GetCoding(coding, conditions, 0) : 0;
}

unsigned PatternEdit::GetVectorTrace(long& vector, long& digit) {
  vector = mCursorVector;
  digit = mCursorDigit;
  return 1;
}

// Takes the position as given, without clamping it to the segment, so callers pass one that
// exists. The cursor is hidden before its position changes and stays hidden if scrolling or the
// callback fails.
int PatternEdit::GoToVectorTrace(long vector, long digit, ConditionList& conditions) {
  CursorOff();
  mCursorVector = vector;
  mCursorDigit = digit;
  int result = ScrollDigitVisible(vector, digit, conditions);
  if (result == 0) result = TellCursorMoved(conditions);
  if (result == 0) CursorOn();
  return result;
}

int PatternEdit::NfySetDataFormat(ConditionList& conditions) {
  if (!mDs) return 0;
  long highest = 0;
  if (int result = HighestDigit(highest, conditions)) return result;
  // The old digit index has no meaning in the new format, as a digit may now cover another number
  // of traces. The cursor goes to the selection's first digit or the highest digit, and its vector
  // stays.
  mCursorDigit = mSelection ? mSelection->GetStartDigit(GetDataFormat()) : highest;
  Invalidate();
  return CountShown(highest, conditions);
}

int PatternEdit::NfyResetSelection(ConditionList&) {
  if (!mSelection) return 0;
  Invalidate();
  mSelection.reset();
  return 0;
}

// Takes the corners in any order, replaces the old selection and puts the cursor on the lowest
// vector and highest digit. The digits are in the current format and are turned into traces for
// storage.
int PatternEdit::NfySetSelection(long vectorA, long digitA, long vectorB, long digitB, ConditionList& conditions) {
  if (!mDs) return 0;
  FWBlocker blocker("PatternEdit::NfySetSelection", conditions);
  if (int result = blocker.Block()) return result;
  const bool wasShown = IsCursorShown();
  CursorOff();
  if (int result = NfyResetSelection(conditions)) return result;
  long width = 0;
  if (int result = mDs->GetWidth(width, conditions, 0)) return result;
  const long high = std::max(digitA, digitB), low = std::min(digitA, digitB);
  const long perDigit = TracesPerDigit(GetDataFormat());
  // A format that reports no traces per digit is treated as having one, so the products below stay
  // usable.
  const long n = perDigit > 0 ? perDigit : 1;
  // The start trace is the high end and the end trace the low one. With 4 traces per digit and a
  // width of 10, digits 2 and 1 give min(12, 10) - 1 = 9 down to min(4, 10) = 4, so the incomplete
  // top digit ends at the last real trace.
  StateRange range(std::min(vectorA, vectorB), std::max(vectorA, vectorB), std::min(n * high + n, width) - 1,
                   std::min(n * low, width));
  mSelection = range;
  mCursorVector = range.GetStartVector();
  mCursorDigit = range.GetStartDigit(GetDataFormat());
  int result = TellCursorMoved(conditions);
  if (result == 0) result = InvalStateRange(range, conditions);
  // Shown again only if it was visible before, so selecting in a view without a cursor does not
  // give it one.
  if (result == 0 && wasShown) CursorOn();
  return result;
}

int PatternEdit::NfySetVectorSelection(long vectorA, long vectorB, ConditionList& conditions) {
  long highest = 0;
  if (int result = HighestDigit(highest, conditions)) return result;
  return NfySetSelection(vectorA, highest, vectorB, 0, conditions);
}

int PatternEdit::NfySetDigitSelection(long digitA, long digitB, ConditionList& conditions) {
  long length = 0;
  if (int result = Length(length, conditions)) return result;
  // An empty segment would give -1 as its last vector, so the end is held at 0.
  return NfySetSelection(0, digitA, std::max(0L, length - 1), digitB, conditions);
}

int PatternEdit::NfySetSegmentSelection(ConditionList& conditions) {
  if (!mDs) return 0;
  long length = 0, width = 0;
  if (int result = Length(length, conditions)) return result;
  if (int result = mDs->GetWidth(width, conditions, 0)) return result;
  // The width stands in for the highest digit. It may lie beyond the real one, and NfySetSelection
  // cuts it back: 8 traces at 4 per digit give min(36, 8) - 1 = trace 7.
  return NfySetSelection(0, width, std::max(0L, length - 1), 0, conditions);
}

bool PatternEdit::IsInSelection(long vector, long digit) {
  if (!mSelection) return false;
  const DataFormat format = GetDataFormat();
  // Both ends are inclusive. Digits run downwards, so the end digit is the lower bound and the
  // start digit the upper one.
  return mSelection->GetStartVector() <= vector && vector <= mSelection->GetEndVector() &&
         mSelection->GetEndDigit(format) <= digit && digit <= mSelection->GetStartDigit(format);
}

// A non-zero all simply redraws the whole view. Otherwise the source's last modification decides,
// and changes of size go through the grid, which is told the block and port concerned.
int PatternEdit::Refresh(unsigned all, ConditionList& conditions) {
  if (all || !mDs) {
    if (all) Invalidate();
    return 0;
  }
  GridManager* grid = GetManager();
  switch (mDs->GetLastModification()) {
    case SEGMENT_MOD_WIDTH: return grid ? grid->NfyWidthChanged(GetBlock(), GetPort(), conditions) : 0;
    case SEGMENT_MOD_LENGTH: return grid ? grid->NfyLengthChanged(GetBlock(), GetPort(), conditions) : 0;
    // Redraws just the changed states, and relies on the source having a range for this kind of
    // change.
    case SEGMENT_MOD_STATES: return InvalStateRange(*mDs->GetLastModifiedRange(), conditions);
    case SEGMENT_MOD_CODING:
    case SEGMENT_MOD_PARAMETERS: Invalidate(); return 0;
    case SEGMENT_MOD_SHAPE:
      if (!grid) return 0;
      grid->NfyWidthChanged(GetBlock(), GetPort(), conditions);
      return grid->NfyLengthChanged(GetBlock(), GetPort(), conditions);
    case SEGMENT_MOD_ALL:
      return grid ? grid->NfySetSegmentName(GetBlock(), GetPort(), mDs->GetSegmentName(), conditions) : 0;
    default: return 0;
  }
}

namespace {

int RefuseWithoutSelection(ConditionList& conditions) {
  (void)ReportCondition(conditions, "GUI_PATTERNEDIT_NORANGESELECTED");
  return 1;
}

// Whether the selection spans every trace of a segment with vectors (its vectors can go), or
// every vector of a segment with traces (its traces can go).
bool SpansAll(const StateRange& selection, long width, long length, VectorTrace what) {
  // With a width of 8, traces 7 down to 0 span the segment whatever vectors are selected. An empty
  // segment never counts as spanned.
  if (what == VT_VECTORS)
    return length > 0 && selection.GetStartTrace() == width - 1 && selection.GetEndTrace() == 0;
  return width > 0 && selection.GetStartVector() == 0 && selection.GetEndVector() == length - 1;
}

}  // namespace

// Searches from the selection (its first vector, its highest digit) or the cursor, or from the
// segment's start; a hit becomes the selection, with the cursor on its first digit.
int PatternEdit::NfyFindPattern(ConditionList& conditions, Dstring pattern, FindDirection direction,
                                VectorTrace axis) {
  if (!mDs) return 0;
  const DataFormat format = GetDataFormat();
  const long perDigit = std::max(1L, TracesPerDigit(format));
  long fromVector = 0, fromDigit = 0;
  if (direction != FIND_FIRST) {
    fromVector = mSelection ? mSelection->GetStartVector() : mCursorVector;
    // The selection stores traces but the search wants a digit: start trace 9 at 4 traces per
    // digit is digit 2.
    fromDigit = mSelection ? mSelection->GetStartTrace() / perDigit : mCursorDigit;
  }
  long hitVector = -1, hitDigit = -1;
  {
    NDWaitCursor wait;
    if (int result = mDs->FindPattern(hitVector, hitDigit, fromVector, fromDigit, pattern, format, direction, axis,
                                      conditions))
      return result;
  }
  // The search itself can succeed without a hit, which shows as -1 in either position. It is
  // reported, and the old selection and cursor stay.
  if (hitVector == -1 || hitDigit == -1) {
    (void)ReportCondition(conditions, "GUI_SEARCH_PATTERN_NOT_FOUND");
    return 1;
  }
  if (int result = NfyResetSelection(conditions)) return result;
  const long n = static_cast<long>(pattern.length());
  const long top = hitDigit * perDigit + perDigit - 1;
  // Along the vectors the hit covers one vector per pattern character: vector 3 with 4 characters
  // gives 3 to 6. Across the traces it runs down from the digit's top trace: digit 2 at 4 traces
  // per digit with 2 characters gives top 11 and end 11 - 8 + 1 = 4.
  mSelection = axis == VT_TRACES ? StateRange(hitVector, hitVector + n - 1, hitDigit * perDigit, hitDigit * perDigit)
                                 : StateRange(hitVector, hitVector, top, top - perDigit * n + 1);
  if (int result = InvalStateRange(*mSelection, conditions)) return result;
  return GoToVectorTrace(hitVector, hitDigit, conditions) != 0 ? 1 : 0;
}

// The state is given by its character; one that is not in the segment's coding fills nothing.
int PatternEdit::NfyModifyFill(char state, ConditionList& conditions) {
  if (!IsWritable() || !mSelection) return 0;
  FWBlocker blocker("PatternEdit::NfyModifyFill", conditions);
  if (int result = blocker.Block()) return result;
  Dstring coding;
  if (int result = mDs->GetCoding(coding, conditions, 0)) return result;
  // The source takes the state as its position in the coding string, so in a coding "01" the
  // character 1 is passed as index 1.
  const std::size_t index = std::string_view(coding.c_str()).find(state);
  if (index == std::string_view::npos) return 0;
  NDWaitCursor wait;
  return mDs->ModifyFill(static_cast<long>(index), &*mSelection, conditions);
}

int PatternEdit::NfyModifyInvert(ConditionList& conditions) {
  // IsWritable is the one guard before mDs is used, here and in the other commands that change
  // data, so it has to be false when no source is bound.
  if (!IsWritable()) return 0;
  if (!mSelection) return RefuseWithoutSelection(conditions);
  NDWaitCursor wait;
  return mDs->ModifyInvert(&*mSelection, conditions);
}

int PatternEdit::NfyModifyMirror(MirrorMode mode, ConditionList& conditions) {
  if (!IsWritable()) return 0;
  if (!mSelection) return RefuseWithoutSelection(conditions);
  NDWaitCursor wait;
  return mDs->ModifyMirror(mode, &*mSelection, conditions);
}

int PatternEdit::NfyModifyCopy(ConditionList& conditions) {
  // Copying changes nothing in the segment, so a source is enough and IsWritable is not asked.
  if (!mDs) return 0;
  if (!mSelection) return RefuseWithoutSelection(conditions);
  NDWaitCursor wait;
  return mDs->ModifyCopy(&*mSelection, conditions);
}

// The cursor moves past the pasted block.
int PatternEdit::NfyModifyPaste(ConditionList& conditions) {
  if (!NfyIsPastePossible()) return 0;
  FWBlocker blocker("PatternEdit::NfyModifyPaste", conditions);
  if (int result = blocker.Block()) return result;
  {
    NDWaitCursor wait;
    // The block goes in at the cursor, not at the selection. The inner scope ends the wait cursor
    // before the cursor is moved.
    if (int result = mDs->ModifyPaste(mCursorVector, mCursorDigit, GetDataFormat(), conditions)) return result;
  }
  return MoveCursor(pattern_key::kRight, conditions, 1);
}

// Traces are inserted at the lowest trace of the cursor digit, so that in hexadecimal and octal
// the new traces go below the digit the user points at, and the cursor stays on its traces.
int PatternEdit::NfyModifyInsert(ConditionList& conditions, VectorTrace what, InsertMode mode, long count) {
  if (!IsWritable()) return 0;
  const DataFormat format = GetDataFormat();
  const long perDigit = std::max(1L, TracesPerDigit(format));
  const bool vectors = what == VT_VECTORS;
  const long position = std::max(0L, vectors ? mCursorVector : mCursorDigit * perDigit);
  {
    NDWaitCursor wait;
    if (int result = mDs->ModifyInsert(position, what, mode, count, conditions)) return result;
  }
  // Inserting before the position pushes the existing data up by count, so cursor and selection
  // follow it. In any other mode they keep their numbers.
  const long shift = mode == INSERT_BEFORE ? count : 0;
  const long vectorShift = vectors ? shift : 0, traceShift = vectors ? 0 : shift;
  if (mSelection) {
    const StateRange moved(mSelection->GetStartVector() + vectorShift, mSelection->GetEndVector() + vectorShift,
                           mSelection->GetStartTrace() + traceShift, mSelection->GetEndTrace() + traceShift);
    // The selection is moved in traces but handed over in digits, so it is rounded to whole
    // digits: traces 11 to 8 moved by 4 become 15 to 12, which is digit 3 at 4 traces per digit.
    // NfySetSelection also places the cursor.
    return NfySetSelection(moved.GetStartVector(), moved.GetStartDigit(format), moved.GetEndVector(),
                           moved.GetEndDigit(format), conditions);
  }
  // Adding in traces before dividing keeps inserts smaller than a digit right: digit 2 at 4 traces
  // per digit with 4 new traces gives (8 + 4) / 4 = 3, but with 2 new traces (8 + 2) / 4 stays at
  // 2.
  return GoToVectorTrace(mCursorVector + vectorShift, (mCursorDigit * perDigit + traceShift) / perDigit, conditions);
}

unsigned PatternEdit::NfyIsInvertPossible() {
  if (!IsWritable() || !mSelection) return 0;
  long bits = 0;
  ConditionList conditions;
  // Inverting is offered only where a state takes a single bit. A failed query counts as not
  // possible, and its conditions are dropped.
  return mDs->GetStateWidth(bits, conditions, 0) == 0 && bits == 1;
}

unsigned PatternEdit::NfyIsMirrorPossible() {
  return IsWritable() && mSelection && GetDataFormat() == DATA_FORMAT_BIN;
}

// A selection over all traces deletes its vectors, any other its traces.
int PatternEdit::NfyModifyDelete(ConditionList& conditions) {
  if (!IsWritable() || !mSelection) return 0;
  FWBlocker blocker("PatternEdit::NfyModifyDelete", conditions);
  if (int result = blocker.Block()) return result;
  long width = 0, length = 0;
  if (int result = mDs->GetWidth(width, conditions, 0)) return result;
  if (int result = mDs->GetLength(length, conditions, 0)) return result;
  // A copy keeps the position and count fixed, whatever happens to mSelection while the delete
  // runs.
  const StateRange selection = *mSelection;
  int result = 0;
  {
    NDWaitCursor wait;
    // Vectors are removed from the lowest one up, while traces are given by their highest: vectors
    // 2 to 4 pass 2 and a count of 3, traces 5 to 4 pass 5 and a count of 2.
    result = SpansAll(selection, width, length, VT_VECTORS)
                 ? mDs->ModifyDelete(selection.GetStartVector(), VT_VECTORS,
                                     selection.GetEndVector() - selection.GetStartVector() + 1, conditions)
                 : mDs->ModifyDelete(selection.GetStartTrace(), VT_TRACES,
                                     selection.GetStartTrace() - selection.GetEndTrace() + 1, conditions);
  }
  // The cursor may now lie beyond the shortened segment, so it is clamped back into it.
  return result != 0 ? result : MoveCursor(pattern_key::kClamp, conditions);
}

// Returns true only if both sizes were read. On false the callers must not use them, as one or
// both may be unset. Conditions are dropped, since this only answers whether a command is
// possible.
bool PatternEdit::ReadShape(long& width, long& length) {
  ConditionList conditions;
  return mDs && mDs->GetWidth(width, conditions, 0) == 0 && mDs->GetLength(length, conditions, 0) == 0;
}

unsigned PatternEdit::NfyIsDeletePossible() {
  long width = 0, length = 0;
  if (!IsWritable() || !mSelection || !ReadShape(width, length)) return 0;
  // The selection must span the segment in one direction, so that what remains is still a
  // rectangle. In 100 vectors, traces 5 to 4 qualify over vectors 0 to 99 but not over 0 to 50.
  return SpansAll(*mSelection, width, length, VT_VECTORS) || SpansAll(*mSelection, width, length, VT_TRACES);
}

int PatternEdit::NfyModifySerialize(ConditionList& conditions, Direction direction) {
  if (!IsWritable()) return 0;
  NDWaitCursor wait;
  return mDs->ModifySerialize(direction, conditions);
}

int PatternEdit::NfyModifyDeserialize(ConditionList& conditions, long traces, long phase) {
  if (!IsWritable()) return 0;
  NDWaitCursor wait;
  return mDs->ModifyDeserialize(traces, phase, conditions);
}

unsigned PatternEdit::NfyIsPastePossible() {
  if (!IsWritable()) return 0;
  unsigned possible = 0;
  ConditionList conditions;
  // Asks the source about the cursor position and format that NfyModifyPaste will use, so the
  // answer holds only until the cursor moves.
  return mDs->IsPastePossible(mCursorVector, mCursorDigit, GetDataFormat(), possible, conditions) == 0 && possible;
}

unsigned PatternEdit::NfyIsSerializePossible() {
  long width = 0, length = 0;
  // A segment with a single trace is already serial, so at least two are needed.
  return IsWritable() && ReadShape(width, length) && width > 1;
}

unsigned PatternEdit::NfyIsDeserializePossible() {
  long width = 0, length = 0;
  // The counterpart of serializing: the data must stand in one trace and have more than one vector
  // to spread out.
  return IsWritable() && ReadShape(width, length) && width == 1 && length > 1;
}

// Searching changes nothing, so a source that cannot be written still qualifies. Only an empty
// segment is ruled out.
unsigned PatternEdit::NfyIsFindPossible() {
  long width = 0, length = 0;
  return ReadShape(width, length) && width != 0 && length != 0;
}
