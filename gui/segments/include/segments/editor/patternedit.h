// patternedit.h - the pattern view of a memory segment in a grid: a matrix of digit cells (rows
// are vectors, columns digits in the grid's notation) drawn from the widget's window of vectors
// in the segment's data source, with a cursor cell and a rectangular selection
#pragma once

#include <cstdint>
#include <optional>

#include "oikit/ndtypes.h"
#include "segments/editor/gridgeometry.h"
#include "segments/editor/segmentedit.h"
#include "segments/segmentranges.h"

class NDRes;
class SegmentBuffer;

// The parts of the widget around and in its block of digit cells.
enum PartArea : int {
  PART_TOP_LEFT = 0,
  PART_TOP = 1,
  PART_TOP_RIGHT = 2,
  PART_RIGHT = 3,
  PART_BOTTOM_RIGHT = 4,
  PART_BOTTOM = 5,
  PART_BOTTOM_LEFT = 6,
  PART_LEFT = 7,
  PART_BLOCK = 8,  // the digit cells; the cursor is drawn only inside it
  PART_TOP_BAND = 9,
  PART_RIGHT_BAND = 10,
  PART_BOTTOM_BAND = 11,
  PART_LEFT_BAND = 12,
  PART_ROWS = 13,
  PART_COLUMNS = 14,
};

// The cursor keys as the kit codes them; 0 only clamps the cursor into the segment.
namespace pattern_key {
constexpr int kClamp = 0;
constexpr int kBackspace = 4;
constexpr int kHome = 20;
constexpr int kUp = 21;
constexpr int kDown = 22;
constexpr int kLeft = 23;
constexpr int kRight = 24;
constexpr int kPageDown = 25;
constexpr int kPageUp = 26;
constexpr int kHomeKey = 27;
constexpr int kEnd = 28;
}  // namespace pattern_key

// Registers with its segment's data source at kit initialisation (the name comes from the grid
// for the widget's block and port); its window of vectors follows the grid's vector offset and
// holds as many vectors as rows show. The kit repaints whole windows, so every invalidation of
// a part asks for the window's next redraw.
class PatternEdit : public VyrKitClass<PatternEdit, SegmentEdit> {
  friend class VyrKitClass<PatternEdit, SegmentEdit>;

public:
  using MoveCursorProc = int (*)(long vector, long digit, void* data, ConditionList& conditions);
  using CodingProc = int (*)(void* data, ConditionList& conditions);

  PatternEdit();
  ~PatternEdit() override;
  PatternEdit(const PatternEdit&) = default;
  PatternEdit& operator=(const PatternEdit&) = default;
  static void CppRegister();
  static NDPFld OiFields[];

  int NfyLengthChanged(ConditionList& conditions) override;
  int NfyWidthChanged(ConditionList& conditions) override;
  unsigned IsOk() override { return mDs != nullptr; }
  int GetNumDigits(long& count, ConditionList& conditions) override;
  int GetNumVectors(long& count, ConditionList& conditions) override;
  long GetNumDispDigits() override { return mShownDigits; }
  long GetNumDispVectors() override { return mShownVectors; }
  int NfySetVectorOffset(ConditionList& conditions) override;
  int NfySetDigitOffset(ConditionList& conditions) override;
  int NfyGetSegmentProperties(SegmentProperties* properties, ConditionList& conditions) override;
  int NfyResetSelection(ConditionList& conditions) override;
  int NfySetSelection(long vectorA, long digitA, long vectorB, long digitB, ConditionList& conditions) override;
  int NfySetVectorSelection(long vectorA, long vectorB, ConditionList& conditions) override;
  int NfySetDigitSelection(long digitA, long digitB, ConditionList& conditions) override;
  int NfySetSegmentSelection(ConditionList& conditions) override;
  unsigned HasSelection() override { return mSelection.has_value(); }
  StateRange* GetSelection() override { return mSelection ? &*mSelection : nullptr; }
  VyrSegmentDs* GetDs() override { return mDs; }
  int NfySetDataFormat(ConditionList& conditions) override;
  DataFormat GetDataFormat() override;
  unsigned GetVectorTrace(long& vector, long& digit) override;
  int GoToVectorTrace(long vector, long digit, ConditionList& conditions) override;
  void NoEdit(unsigned flag) override { mErrorMarking = flag; }
  int GetCoding(Dstring& coding, ConditionList& conditions) override;
  int MoveToError(ERR_DIR direction, ConditionList& conditions) override;
  unsigned CanMoveToError(ERR_DIR direction) override;
  // The error navigation shows for a bound segment of the error-marking coding.
  unsigned CanShowGoto(ConditionList&) override { return mDs != nullptr && mErrorMarking; }
  int IsErrorInVector(long vector, unsigned& found, ConditionList& conditions) override;
  // Finds the segment's first and last error marks from the cursor; none leaves no mark to go to.
  int InitMoveToError(ConditionList& conditions);
  int NfyFindPattern(ConditionList& conditions, Dstring pattern, FindDirection direction, VectorTrace axis) override;
  int NfyModifyFill(char state, ConditionList& conditions) override;
  int NfyModifyInvert(ConditionList& conditions) override;
  int NfyModifyMirror(MirrorMode mode, ConditionList& conditions) override;
  int NfyModifyCopy(ConditionList& conditions) override;
  int NfyModifyPaste(ConditionList& conditions) override;
  int NfyModifyInsert(ConditionList& conditions, VectorTrace what, InsertMode mode, long count) override;
  int NfyModifyDelete(ConditionList& conditions) override;
  int NfyModifySerialize(ConditionList& conditions, Direction direction) override;
  int NfyModifyDeserialize(ConditionList& conditions, long traces, long phase) override;
  unsigned NfyIsPastePossible() override;
  unsigned NfyIsSerializePossible() override;
  unsigned NfyIsDeserializePossible() override;
  unsigned NfyIsCodingPossible() override { return mDs != nullptr; }
  unsigned NfyIsFindPossible() override;
  unsigned NfyIsFillPossible() override { return NfyIsMirrorPossible(); }
  unsigned NfyIsDeletePossible() override;
  unsigned NfyIsInvertPossible() override;
  unsigned NfyIsMirrorPossible() override;
  unsigned NfyIsCopyPossible() override { return mSelection.has_value(); }
  unsigned NfyIsInsertPossible() override { return IsWritable(); }

  // The grid's vector offsets converted by the port's multiplex factor.
  int GetVectorOffset(long& offset, ConditionList& conditions);
  int SetVectorOffset(long offset, ConditionList& conditions);
  int GetPrevVectorOffset(long& offset, ConditionList& conditions);
  int GetDX() const;
  // Row pitch: the grid's "dy" times its row multiplier for the port.
  int GetDY() const;
  int GetOffX() const;
  int GetOffY() const;
  // The text base point of the digit of the vector.
  int ConvertDigitToWgtPnt(long vector, long digit, NDPoint16& point, ConditionList& conditions);
  // The digit cell under the point, limited to the shown cells or to the segment.
  int ConvertWgtPntToDigit(NDPoint16 point, long& vector, long& digit, ConditionList& conditions,
                           ConversionClipping clip);
  // The cell of the digit of the vector.
  int DigitCell(long vector, long digit, NDRect16& cell, ConditionList& conditions);
  // Asks the grid to select, so that every column of it follows.
  int SetSelection(long vectorA, long digitA, long vectorB, long digitB, ConditionList& conditions);
  bool IsInSelection(long vector, long digit);
  int GetPartArea(PartArea part, NDRect16* box);
  void InvalPartArea(PartArea part);
  int InvalStateRange(const StateRange& range, ConditionList& conditions);
  int ScrollDigitVisible(long vector, long digit, ConditionList& conditions);
  int MoveCursor(int code, ConditionList& conditions, unsigned afterPaste = 0);
  void CursorOn();
  void CursorOff();
  bool IsCursorShown() const { return mCursorShown != 0; }
  int Refresh(unsigned all, ConditionList& conditions);
  void SetMoveCursorNfyProc(MoveCursorProc proc, void* data);
  void SetCodingNfyProc(CodingProc proc, void* data);
  // The cursor cell inverted (by the last redraw or cursor change); empty when not drawn.
  const NDRect16& CursorCell() const { return mCursorCell; }

  int NfyViewRegistered(VyrDs* source, ConditionList& conditions) override;
  int NfyViewUnregistered(VyrDs* source, ConditionList& conditions) override;
  int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) override;

  void NfyInit() override;
  void NfyEnd() override;
  void NfyResize() override;
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseOut() override;
  void NfyFocusLost() override;
  void NfyFocusGained() override;
  // The popup menu's items run the grid's commands of the same name.
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;
  // Typed characters go to the cursor digit; cursor keys, Escape, Delete and Insert.
  void NfyKeyCirc(NDEventRec* event) override;
  // The standard copy and paste keys run the grid's copy and paste.
  void NfyKeyAccel(NDEventRec* event) override;
  // A click places the cursor, a drag spans the selection, SHIFT extends it.
  void NfyMouseClick(NDEventRec* event) override;
  // Converts the segment to another coding in the conversion dialog.
  int EditCoding(ConditionList& conditions) override;

protected:
  PatternEdit(NDRClas* klass, const NDResConstruct* construct);

private:
  struct Drag;
  // Drops the grid's selections when the point lies outside this widget's.
  int ResetSelectionOutside(NDPoint16 at, ConditionList& conditions);
  int StartDrag(long vector, long digit, int modifiers, Drag& drag, ConditionList& conditions);
  int FollowDrag(NDPoint16 at, Drag& drag, ConditionList& conditions);
  // Follows the left button from the point until it is released.
  int TrackSelection(NDPoint16 at, int modifiers, ConditionList& conditions);
  // Shows the segment's properties (as they stand; the dialog's answer is not used).
  int ShowProperties(ConditionList& conditions);
  // Shown digits and vectors for the widget's size in the current format, the window of
  // vectors to match, and the highest digit.
  int CountShown(long& highest, ConditionList& conditions);
  // Counts the shown cells and the window of vectors to match; on the
  // first layout the cursor goes to the selection's start (else the top vector's highest digit).
  int Layout(bool first, ConditionList& conditions);
  int HighestDigit(long& digit, ConditionList& conditions);
  int Length(long& length, ConditionList& conditions);
  int DigitOffset(long& offset, ConditionList& conditions);
  double PortMux();
  // The cursor moved: the grid's procedure learns the new place.
  int TellCursorMoved(ConditionList& conditions);
  void DrawCell(display::Canvas& canvas, const NDRect16& cell, char character, bool selected);
  void DrawCursor(display::Canvas& canvas, ConditionList& conditions);
  void DrawSelectionBlock(display::Canvas& canvas, long vOff, long dOff, ConditionList& conditions);
  int Unbind(ConditionList& conditions);
  // A data source is bound and the segment is no error-marking one.
  bool IsWritable() const { return mDs != nullptr && !mErrorMarking; }
  // Writes the typed character at the cursor and moves on; a refused one only beeps.
  int TypeAtCursor(char typed, ConditionList& conditions);
  // A kit key that moves the cursor, or to the grid's delete and insert commands.
  int RunKey(int key, ConditionList& conditions);
  int RunMenuItem(unsigned short id, ConditionList& conditions);
  // The digit holding the trace in the current format.
  long ErrorDigit(long trace);
  bool IsCursorAfter(long vector, long trace);
  void ForgetErrors();
  // The segment's width and length; false when either cannot be read.
  bool ReadShape(long& width, long& length);

  std::int16_t mFOffX = 0;  // cell's left edge to the digit's text base point
  std::int16_t mFOffY = 0;  // text base point down to the cell's bottom
  std::int16_t mFDX = 0;    // cell width
  std::int16_t mFDY = 0;    // cell height
  std::int16_t mSDX = 0;    // selection block's margins around its cells
  std::int16_t mSDY = 0;
  NDRes* mIconErr = nullptr;  // icons of the state characters; not owned
  NDRes* mIconG = nullptr;
  NDRes* mIconi = nullptr;
  NDRes* mIconK = nullptr;
  NDRes* mIconM = nullptr;
  NDRes* mIconN = nullptr;
  NDRes* mIconP = nullptr;
  NDRes* mIconR = nullptr;

  VyrSegmentDs* mDs = nullptr;          // not owned; null until registered
  SegmentBuffer* mBuffer = nullptr;     // owned by the data source
  long mShownDigits = 0;
  long mShownVectors = 0;
  std::optional<StateRange> mSelection;
  long mCursorDigit = 0;
  long mCursorVector = 0;
  unsigned mCursorShown = 0;
  unsigned mErrorMarking = 0;  // coding "0K1R": read-only for typing
  MoveCursorProc mMoveCursorProc = nullptr;
  void* mMoveCursorData = nullptr;
  CodingProc mCodingProc = nullptr;
  void* mCodingData = nullptr;
  NDRect16 mCursorCell{};
  long mFirstErrorVector = -1;  // the first and last error marks; -1 when there is none
  long mFirstErrorTrace = -1;
  long mLastErrorVector = -1;
  long mLastErrorTrace = -1;
};
