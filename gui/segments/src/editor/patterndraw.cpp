// patterndraw.cpp - the pattern view's cell geometry, drawing, cursor movement and scrolling, and
// its keyboard and popup menu: typed digits and states written at the cursor, cursor keys,
// Escape, Delete, Insert, and the menu's grid commands
#include <algorithm>
#include <functional>
#include <string>

#include "basetypes/conditionlist.h"
#include "display/canvas.h"
#include "display/font.h"
#include "display/keycodes.h"
#include "oikit/ndmsw.h"
#include "oikit/ndwgt.h"
#include "oikit/ndresources.h"
#include "oikit/ndstdkeys.h"
#include "oikit/ndstockpens.h"
#include "panelcore/fwblocker.h"
#include "segments/editor/gridcolumns.h"
#include "segments/editor/gridmanager.h"
#include "segments/editor/gridtypes.h"
#include "segments/editor/patternedit.h"
#include "segments/vyrsegmentds.h"

namespace {

// Division that rounds toward minus infinity, as a column left of the first one needs.
long FloorDiv(long numerator, long denominator) {
  // Plain division truncates toward zero, so -3 / 8 would give 0 and look like the first column;
  // the extra 1 makes it -1, which ClipGridIndex can tell from a real column.
  return numerator >= 0 ? numerator / denominator : numerator / denominator - 1;
}

display::Rect ToRect(const NDRect16& box) { return {box.ori.x, box.ori.y, box.ext.x, box.ext.y}; }

// Takes edges and stores origin and extent, with right and bottom exclusive: Box(2, 2, 10, 6) is 8
// wide and 4 high. Coordinates are narrowed to 16 bits.
NDRect16 Box(int left, int top, int right, int bottom) {
  return {{std::int16_t(left), std::int16_t(top)}, {std::int16_t(right - left), std::int16_t(bottom - top)}};
}

}  // namespace

int PatternEdit::GetDX() const {
  const GridManager* grid = GetManager();
  // Without a grid the cell size is 0, which ConvertWgtPntToDigit checks before it divides.
  return grid ? grid->GetDX() : 0;
}

int PatternEdit::GetDY() const {
  GridManager* grid = GetManager();
  // Row height depends on the port: a grid dy of 14 with a multiplier of 2 gives rows of 28.
  return grid ? grid->GetDY() * grid->GetDYMultiplier(GetPort()) : 0;
}

int PatternEdit::GetOffX() const {
  const GridManager* grid = GetManager();
  return grid ? grid->GetOffX() : 0;
}

int PatternEdit::GetOffY() const {
  const GridManager* grid = GetManager();
  return grid ? grid->GetOffY() : 0;
}

// Digits count from the right edge, so x falls as the digit grows, while y grows with the vector.
// With width 200, dx 10, offx 10 and digit offset 0, digit 3 lands at x 160. Nothing is clipped
// here: a scrolled-out position gets a point outside the block, and DrawCursor and
// DrawSelectionBlock count on that.
int PatternEdit::ConvertDigitToWgtPnt(long vector, long digit, NDPoint16& point, ConditionList& conditions) {
  long vOff = 0, dOff = 0;
  if (int result = GetVectorOffset(vOff, conditions)) return result;
  if (int result = DigitOffset(dOff, conditions)) return result;
  point.x = static_cast<std::int16_t>(GetBox().ext.x - (digit - dOff) * GetDX() - GetOffX());
  point.y = static_cast<std::int16_t>(GetOffY() + GetDY() * (vector - vOff));
  return 0;
}

int PatternEdit::DigitCell(long vector, long digit, NDRect16& cell, ConditionList& conditions) {
  NDPoint16 base{};
  if (int result = ConvertDigitToWgtPnt(vector, digit, base, conditions)) return result;
  // The cell starts mFOffX left of the base point and ends mFOffY below it. A base of (160, 20)
  // with offsets 2 and 3 and a cell 8 by 12 gives an origin of (158, 11).
  cell = {{std::int16_t(base.x - mFOffX), std::int16_t(base.y + mFOffY - mFDY)}, {mFDX, mFDY}};
  return 0;
}

int PatternEdit::ConvertWgtPntToDigit(NDPoint16 point, long& vector, long& digit, ConditionList& conditions,
                                      ConversionClipping clip) {
  const int dx = GetDX(), dy = GetDY();
  // With no cell size there is nothing to divide by; the result is 0 and vector and digit keep the
  // values the caller passed.
  if (dx <= 0 || dy <= 0) return 0;
  long vOff = 0, dOff = 0, highest = 0, length = 0;
  if (int result = GetVectorOffset(vOff, conditions)) return result;
  if (int result = DigitOffset(dOff, conditions)) return result;
  if (int result = HighestDigit(highest, conditions)) return result;
  if (int result = Length(length, conditions)) return result;
  // Reverses the mapping of DigitCell. With width 200, dx 10, offx 10 and mFOffX 2, the cell of
  // the first digit starts at x 188: x 185 gives 13 / 10 = 1, the next digit to the left, and x
  // 199 gives -1, right of the first one.
  const long column = FloorDiv(GetBox().ext.x + dx - mFOffX - point.x - GetOffX(), dx);
  // Each row's band ends at the bottom of its cell, hence the added dy: with offy 20, mFOffY 3 and
  // dy 14, y 30 gives 21 / 14 = 1, as row 0 ends at y 23.
  const long row = (point.y + dy - mFOffY - GetOffY()) / dy;
  // ClipGridIndex wants a count, so the highest digit goes in plus one, while the length is
  // already a count.
  digit = ClipGridIndex(column, dOff, highest + 1, mShownDigits, clip);
  vector = ClipGridIndex(row, vOff, length, mShownVectors, clip);
  return 0;
}

// Splits the widget around the block of shown cells: corners, sides, whole bands and the block
// itself. An unknown part returns 1 and leaves the box unwritten.
int PatternEdit::GetPartArea(PartArea part, NDRect16* box) {
  const int w = GetBox().ext.x, h = GetBox().ext.y, b = nd_pen::kBorder;
  // The four edges enclose the shown cells plus the selection margins mSDX and mSDY. With width
  // 200, 5 digits shown, dx 10, offx 10, mFOffX 2 and mSDX 1, x1 is 147, one pixel left of the
  // leftmost cell at 148.
  const int x1 = w - int(mShownDigits - 1) * GetDX() - mSDX - mFOffX - GetOffX();
  const int x2 = w - GetOffX() - mFOffX + mFDX + mSDX;
  const int y1 = GetOffY() + mFOffY - mFDY - mSDY;
  const int y2 = GetOffY() + mFOffY + GetDY() * int(mShownVectors - 1) + mSDY - 1;
  switch (part) {
    case PART_TOP_LEFT: *box = Box(b, b, x1, y1); break;
    case PART_TOP: *box = Box(x1, b, x2, y1); break;
    case PART_TOP_RIGHT: *box = Box(x2, b, w - b, y1); break;
    case PART_RIGHT: *box = Box(x2, y1, w - b, y2); break;
    case PART_BOTTOM_RIGHT: *box = Box(x2, y2 - 1, w - b, h - b); break;
    case PART_BOTTOM: *box = Box(x1, y2 - 1, x2, h - b); break;
    case PART_BOTTOM_LEFT: *box = Box(b, y2 - 1, x1, h - b); break;
    case PART_LEFT: *box = Box(b, y1, x1, y2); break;
    case PART_BLOCK: *box = Box(x1, y1, x2, y2); break;
    case PART_TOP_BAND: *box = Box(b, b, w - b, y1); break;
    case PART_RIGHT_BAND: *box = Box(x2, b, w - b, h - b); break;
    case PART_BOTTOM_BAND: *box = Box(b, y2 - 1, w - b, h - b); break;
    case PART_LEFT_BAND: *box = Box(b, b, x1, h - b); break;
    case PART_ROWS: *box = Box(b, y1, w - b, y2); break;
    case PART_COLUMNS: *box = Box(x1, b, x2, h - b); break;
    default: return 1;
  }
  return 0;
}

// The part is ignored and the whole widget redrawn, so a caller must not count on the rest staying
// untouched.
void PatternEdit::InvalPartArea(PartArea) { Invalidate(); }

int PatternEdit::InvalStateRange(const StateRange& range, ConditionList& conditions) {
  FWBlocker blocker("PatternEdit::InvalStateRange", conditions);
  if (int result = blocker.Block()) return result;
  long vOff = 0, dOff = 0, first = 0, last = 0;
  if (int result = GetVectorOffset(vOff, conditions)) return result;
  if (int result = DigitOffset(dOff, conditions)) return result;
  const DataFormat format = GetDataFormat();
  // Only the yes or no matters here; the clipped rows are not used, because the redraw covers
  // everything.
  if (!ShownPart(range.GetStartVector(), range.GetEndVector(), vOff, mShownVectors, first, last)) return 0;
  // The start digit is the left, higher one. With offset 4 and 8 shown, digits 4 to 11 are on
  // view: a range from 15 down to 12 lies wholly to the left and needs no redraw.
  if (range.GetEndDigit(format) >= dOff + mShownDigits || range.GetStartDigit(format) < dOff) return 0;
  Invalidate();
  return 0;
}

// Scrolls each direction just far enough to bring the position on view. A negative vector or
// digit, or a view that shows no cells, leaves that direction alone.
int PatternEdit::ScrollDigitVisible(long vector, long digit, ConditionList& conditions) {
  FWBlocker blocker("PatternEdit::ScrollDigitVisible", conditions);
  if (int result = blocker.Block()) return result;
  long vOff = 0, dOff = 0;
  if (int result = GetVectorOffset(vOff, conditions)) return result;
  if (vector >= 0 && mShownVectors > 0) {
    if (vector < vOff) {
      if (int result = SetVectorOffset(vector, conditions)) return result;
    } else if (vector >= vOff + mShownVectors) {
      // Makes the vector the last shown row: with 20 rows shown, vector 25 sets offset 6, which
      // shows 6 to 25.
      if (int result = SetVectorOffset(vector - mShownVectors + 1, conditions)) return result;
    }
  }
  if (digit < 0 || mShownDigits <= 0) return 0;
  if (int result = DigitOffset(dOff, conditions)) return result;
  GridManager* grid = GetManager();
  if (!grid) return 0;
  if (digit < dOff) return grid->SetDigitOffset(GetPort(), digit, conditions);
  // The same for columns: the digit becomes the highest shown one, at the left edge of the block.
  if (digit >= dOff + mShownDigits) return grid->SetDigitOffset(GetPort(), digit - mShownDigits + 1, conditions);
  return 0;
}

// The kit has no partial scrolling of a widget's drawing: a change of either offset redraws it.
int PatternEdit::NfySetVectorOffset(ConditionList& conditions) {
  long now = 0, before = 0;
  if (int result = GetVectorOffset(now, conditions)) return result;
  if (int result = GetPrevVectorOffset(before, conditions)) return result;
  if (now == before) return 0;
  // The buffer has to follow the new first row before the redraw, since NfyRedraw reads its digits
  // through it. If that fails, the error goes back and nothing is invalidated.
  if (mDs && mBuffer)
    if (int result = mDs->SetBufferStart(mBuffer, now, conditions)) return result;
  Invalidate();
  return 0;
}

int PatternEdit::NfySetDigitOffset(ConditionList& conditions) {
  GridManager* grid = GetManager();
  long now = 0, before = 0;
  if (!grid) return 0;
  if (int result = grid->GetDigitOffset(GetPort(), now, conditions)) return result;
  if (int result = grid->GetPrevDigitOffset(GetPort(), before, conditions)) return result;
  // The buffer start is a vector, so sideways scrolling needs only the redraw.
  if (now != before) Invalidate();
  return 0;
}

void PatternEdit::CursorOn() {
  // The cursor state is a flag and not a counter: repeated calls cost no redraw, and one CursorOff
  // undoes any number of CursorOn calls.
  if (mCursorShown) return;
  mCursorShown = 1;
  Invalidate();
}

void PatternEdit::CursorOff() {
  if (!mCursorShown) return;
  mCursorShown = 0;
  Invalidate();
}

// Works out the bounds, moves the cursor inside them, scrolls it into view and reports the move.
// When scrolling or reporting fails, the cursor keeps its new position but stays hidden, unless
// the caller turns it on again.
int PatternEdit::MoveCursor(int code, ConditionList& conditions, unsigned afterPaste) {
  if (!mDs) return 0;
  FWBlocker blocker("PatternEdit::MoveCursor", conditions);
  if (int result = blocker.Block()) return result;
  long length = 0, h = 0;
  if (int result = Length(length, conditions)) return result;
  if (int result = HighestDigit(h, conditions)) return result;
  const bool selected = mSelection.has_value();
  const DataFormat format = GetDataFormat();
  // Without a selection the cursor roams the segment, with one it stays in the selected block.
  const long top = selected ? mSelection->GetStartVector() : 0;
  const long bottom = selected ? mSelection->GetEndVector() : length - 1;
  // Digits count down toward the right, so left is the larger number: the highest digit h down to
  // 0 without a selection.
  const long left = selected ? mSelection->GetStartDigit(format) : h;
  const long right = selected ? mSelection->GetEndDigit(format) : 0;
  // These are references to the members, so every assignment below moves the real cursor at once.
  long& v = mCursorVector;
  long& d = mCursorDigit;
  const bool wasShown = IsCursorShown();
  CursorOff();
  // After a paste the cursor jumps past the pasted block instead of one digit. With a selection it
  // takes the ordinary step below.
  if (code == pattern_key::kRight && afterPaste && !selected) {
    long clipWidth = 0, clipLength = 0;
    if (int result = mDs->GetClipBoardWidth(clipWidth, conditions)) return result;
    if (int result = mDs->GetClipBoardLength(clipLength, conditions)) return result;
    long width = 0;
    if (int result = mDs->GetWidth(width, conditions, 0)) return result;
    // Keeps the division below from meeting a zero.
    const long perDigit = std::max(1L, TracesPerDigit(format));
    // The clipboard width counts traces and has to become digits: 16 traces at 4 per digit move
    // the cursor 4 digits.
    const long digits = format == DATA_FORMAT_BIN ? clipWidth : clipWidth / perDigit;
    // A paste over the full width, or one that reaches past digit 0, continues at the left end
    // below the pasted rows. From digit 3, 4 pasted digits would give -1 and so go down.
    if ((clipWidth == width && d == h) || d - digits < 0) {
      // The cursor stays put when no row follows: vector 10 plus 5 pasted rows in a length of 15
      // is already the end.
      if (v + clipLength < length) {
        v += clipLength;
        d = h;
      }
    } else {
      d -= digits;
    }
  } else {
    switch (code) {
      case pattern_key::kClamp:
        // Brings the cursor back into a segment that became shorter or narrower, whatever is
        // selected: vector 40 in a length of 30 becomes 29. An empty segment gives vector 0,
        // because the outer max wins over length - 1.
        v = std::max(0L, std::min(v, length - 1));
        d = std::min(d, h);
        if (d < 0) v = 0;
        break;
      case pattern_key::kBackspace:
      case pattern_key::kLeft:
        // Backspace only moves, like the left key. At the left edge the cursor wraps to the right
        // end of the row above, and on the top row it stays.
        if (d < left) ++d;
        else if (v > top) --v, d = right;
        break;
      case pattern_key::kRight:
        // The mirror image of the left step: past the right edge it goes on at the left end of the
        // next row, until the last row.
        if (d > right) --d;
        else if (v < bottom) ++v, d = left;
        break;
      case pattern_key::kUp:
        if (v > top) --v;
        break;
      case pattern_key::kDown:
        if (v < bottom) ++v;
        break;
      // A page is the number of shown rows, cut at the last row of the segment or selection.
      case pattern_key::kPageDown: v = std::min(v + mShownVectors, bottom); break;
      case pattern_key::kPageUp: v = std::max(v - mShownVectors, top); break;
      case pattern_key::kHome:
      case pattern_key::kHomeKey: v = top, d = left; break;
      case pattern_key::kEnd: v = bottom, d = right; break;
      default: break;
    }
  }
  // Scrolling comes before the report, so the grid hears of the move with the cursor already on
  // view.
  int result = ScrollDigitVisible(v, d, conditions);
  if (result == 0) result = TellCursorMoved(conditions);
  if (result == 0 && wasShown) CursorOn();
  return result;
}

// Paints the background of the selected block in the foreground colour. It has to run before the
// cells, whose selected characters DrawCell then writes in the background colour.
void PatternEdit::DrawSelectionBlock(display::Canvas& canvas, long vOff, long dOff, ConditionList& conditions) {
  if (!mSelection) return;
  const DataFormat format = GetDataFormat();
  const long startDigit = mSelection->GetStartDigit(format), endDigit = mSelection->GetEndDigit(format);
  if (mSelection->GetEndVector() < vOff || mSelection->GetStartVector() >= vOff + mShownVectors ||
      endDigit >= dOff + mShownDigits || startDigit < dOff)
    return;
  const int w = GetBox().ext.x, h = GetBox().ext.y, b = nd_pen::kBorder;
  NDRect16 first{}, last{};
  // DigitCell does not clip, so corners scrolled out of view still give usable coordinates.
  if (DigitCell(mSelection->GetStartVector(), startDigit, first, conditions) != 0 ||
      DigitCell(mSelection->GetEndVector(), endDigit, last, conditions) != 0)
    return;
  // An edge that is scrolled out runs on to the widget's border, showing that the selection
  // continues there; an edge on view ends at its cell plus the selection margin.
  const int top = mSelection->GetStartVector() < vOff ? b : first.ori.y - mSDY;
  const int bottom = mSelection->GetEndVector() >= vOff + mShownVectors ? h - 2 * b : last.ori.y + last.ext.y + mSDY;
  const int left = startDigit >= dOff + mShownDigits ? b : first.ori.x - mSDX;
  const int right = endDigit < dOff ? w - 2 * b : last.ori.x + last.ext.x + mSDX;
  display::Fill fill;
  fill.fg = fill.bg = GetFgColor() ? GetFgColor()->Get() : NDColor::Stock("Black");
  canvas.SetPen(nd_pen::Solid());
  canvas.SetFill(fill);
  canvas.FillRect({left, top, right - left, bottom - top});
}

// Eight characters are drawn as icons and all others as text. If the icon resource is missing or
// not an NDIcon, the cell stays empty.
void PatternEdit::DrawCell(display::Canvas& canvas, const NDRect16& cell, char character, bool selected) {
  NDRes* icon = nullptr;
  switch (character) {
    case '!': icon = mIconErr; break;
    case 'G': icon = mIconG; break;
    case 'K': icon = mIconK; break;
    case 'M': icon = mIconM; break;
    case 'N': icon = mIconN; break;
    case 'P': icon = mIconP; break;
    case 'R': icon = mIconR; break;
    case 'i': icon = mIconi; break;
    default: {
      const display::Color on = GetFgColor() ? GetFgColor()->Get() : NDColor::Stock("Black");
      const display::Color off = GetBgColor() ? GetBgColor()->Get() : NDColor::Stock("White");
      const display::Font& face = GridFace(*this);
      canvas.SetFont(&face);
      // The colours swap on a selected cell, since its background is already filled with the
      // foreground colour.
      canvas.SetTextColor(selected ? off : on);
      // Takes back the offsets that DigitCell applied and so finds the base point again: a cell at
      // (158, 11), 8 by 12, with offsets 2 and 3 gives (160, 20). The text box starts one ascent
      // above it, which puts the baseline there.
      const int baseX = cell.ori.x + mFOffX, baseY = cell.ori.y + cell.ext.y - mFOffY;
      canvas.Text({baseX, baseY - face.Ascent(), std::max(1, int(mFDX) - mFOffX), face.Height()},
                  std::string(1, character), display::text_flag::kLeft | display::text_flag::kTop);
      return;
    }
  }
  if (auto* image = dynamic_cast<NDIcon*>(icon)) canvas.DrawImage(ToRect(cell), image->Image());
}

void PatternEdit::DrawCursor(display::Canvas& canvas, ConditionList& conditions) {
  // Cleared first, so every early return leaves an empty cell on record and not the place of an
  // earlier cursor.
  mCursorCell = {};
  NDRect16 cell{}, block{};
  NDPoint16 base{};
  if (DigitCell(mCursorVector, mCursorDigit, cell, conditions) != 0 ||
      ConvertDigitToWgtPnt(mCursorVector, mCursorDigit, base, conditions) != 0 || GetPartArea(PART_BLOCK, &block) != 0)
    return;
  // A cursor scrolled out of view has its base point outside the block and must not be drawn over
  // the margins.
  if (base.x < block.ori.x || base.x >= block.ori.x + block.ext.x || base.y < block.ori.y ||
      base.y >= block.ori.y + block.ext.y)
    return;
  // Inverting changes what is already on the canvas, so the cursor has to be drawn after the
  // cells; the character stays readable in it.
  display::Fill invert;
  invert.kind = display::Fill::Kind::Invert;
  canvas.SetPen(nd_pen::Solid());
  canvas.SetFill(invert);
  canvas.FillRect(ToRect(cell));
  mCursorCell = cell;
}

void PatternEdit::NfyRedraw(display::Canvas& canvas) {
  SegmentEdit::NfyRedraw(canvas);
  mCursorCell = {};
  // The base class has already drawn by now, so a view without a source or buffer still shows its
  // frame.
  if (IsInEditor() || !mDs || !mBuffer) return;
  ConditionList conditions;
  FWBlocker blocker("PatternEdit::NfyRedraw", conditions);
  if (blocker.Block() != 0) return;
  long bits = 0, vOff = 0, dOff = 0, h = 0, length = 0;
  // A state width of 0 means there are no digits to read, so drawing ends before the offsets are
  // asked for.
  if (mDs->GetStateWidth(bits, conditions, 0) != 0 || bits == 0) return;
  if (GetVectorOffset(vOff, conditions) != 0 || DigitOffset(dOff, conditions) != 0 ||
      HighestDigit(h, conditions) != 0 || Length(length, conditions) != 0)
    return;
  // Goes under the characters, so it must precede the loop.
  DrawSelectionBlock(canvas, vOff, dOff, conditions);
  const DataFormat format = GetDataFormat();
  for (long i = 0; i < mShownVectors; ++i) {
    for (long j = 0; j < mShownDigits; ++j) {
      const long v = vOff + i, d = dOff + j;
      // Rows and columns beyond the segment stay blank: length 100 at offset 95 with 20 rows shown
      // draws 5.
      if (v >= length || d > h) continue;
      char character = ' ';
      NDRect16 cell{};
      if (mDs->GetDigit(mBuffer, v, d, format, character, conditions) != 0 ||
          DigitCell(v, d, cell, conditions) != 0)
        return;  // any error stops drawing
      DrawCell(canvas, cell, character, IsInSelection(v, d));
    }
  }
  // Skipped when the loop above ended on an error, which leaves mCursorCell empty.
  if (mCursorShown) DrawCursor(canvas, conditions);
}

namespace {

// The cursor-move code of a kit key; -1 when the key moves no cursor.
int CursorMoveCode(int key) {
  namespace kc = display::key_code;
  // Escape, Delete and Insert also come out as -1 here; NfyKeyCirc lets them through by name and
  // RunKey handles them before it asks for a move code.
  switch (key) {
    case kc::kBackspace: return pattern_key::kBackspace;
    case kc::kHome: return pattern_key::kHome;
    case kc::kLeft: return pattern_key::kLeft;
    case kc::kRight: return pattern_key::kRight;
    case kc::kUp: return pattern_key::kUp;
    case kc::kDown: return pattern_key::kDown;
    case kc::kPageUp: return pattern_key::kPageUp;
    case kc::kPageDown: return pattern_key::kPageDown;
    case kc::kEnd: return pattern_key::kEnd;
    default: return -1;
  }
}

// A character typed without CTRL, ALT or META (those make shortcuts such as CTRL+C).
bool IsPrintable(const NDEventRec& event) {
  namespace m = display::modifier;
  // Space counts as printable, because TypeAtCursor uses it to toggle a state. A nonzero key code
  // marks a special key and is left to the key handling.
  return event.key == 0 && event.ch >= 0x20 && event.ch < 0x7f && (event.modifiers & (m::kControl | m::kAlt | m::kMeta)) == 0;
}

}  // namespace

int PatternEdit::TypeAtCursor(char typed, ConditionList& conditions) {
  // The cursor may have been scrolled away, so its cell is brought into view before anything is
  // written, even when the write is then not possible.
  if (int result = ScrollDigitVisible(mCursorVector, mCursorDigit, conditions)) return result;
  // A view that is not writable ignores the typing without a beep; the beep below is for
  // characters the source refuses.
  if (!IsWritable() || !mBuffer) return 0;
  const DataFormat format = GetDataFormat();
  // A refusal is the user's typing error, answered by the beep alone.
  ConditionList refused;
  // Space flips the state in binary notation; in the others it goes to SetDigit like any other
  // character.
  const int written = typed == ' ' && format == DATA_FORMAT_BIN
                          ? mDs->ToggleState(mBuffer, mCursorVector, mCursorDigit, refused)
                          : mDs->SetDigit(mBuffer, mCursorVector, mCursorDigit, format, typed, refused);
  if (written != 0) {
    NDMsw::Beep();
    return 0;
  }
  // Hiding the cursor first means MoveCursor finds it hidden and does not turn it on itself; the
  // CursorOn afterwards shows it even if the move failed.
  CursorOff();
  const int result = MoveCursor(pattern_key::kRight, conditions);
  CursorOn();
  return result;
}

// Escape, Delete and Insert go to the grid and every other key moves the cursor. Without a grid,
// or when the grid rules the edit out, the key does nothing and returns 0.
int PatternEdit::RunKey(int key, ConditionList& conditions) {
  GridManager* grid = GetManager();
  namespace kc = display::key_code;
  switch (key) {
    case kc::kEscape: return grid ? grid->ResetSelection(conditions) : 0;
    case kc::kDelete:
      return grid && !mErrorMarking && grid->IsDeletePossible() ? grid->ModifyDelete(conditions) : 0;
    case kc::kInsert:
      return grid && !mErrorMarking && grid->IsInsertPossible()
                 ? grid->ModifyInsert(conditions, VT_VECTORS, INSERT_BEFORE, -1)
                 : 0;
    default: break;
  }
  CursorOff();
  // The code is never -1 for keys from NfyKeyCirc, which drops those that neither move the cursor
  // nor have a case above.
  const int result = MoveCursor(CursorMoveCode(key), conditions);
  CursorOn();
  return result;
}

void PatternEdit::NfyKeyCirc(NDEventRec* event) {
  // The base class gets the key first; if it claims it, nothing happens here.
  SegmentEdit::NfyKeyCirc(event);
  if (IsKeyHandled() || !mDs) return;
  // The copy and paste shortcuts (SHIFT+INSERT among them) are left to the accelerators.
  if (NDStdKeyList(nd_stdkeys::kCopy).MatchEvent(*event) || NDStdKeyList(nd_stdkeys::kPaste).MatchEvent(*event)) return;
  namespace kc = display::key_code;
  const int key = event->key;
  if (IsPrintable(*event)) {
    // Marked as handled before the command runs, so a refused character is consumed as well.
    KeyHandled();
    const char typed = static_cast<char>(event->ch);
    RunGridCommand("PatternEdit::NfyKeyCirc", [this, typed](ConditionList& c) { return TypeAtCursor(typed, c); });
    return;
  }
  // Other keys return without being marked as handled, so they stay available elsewhere.
  if (key != kc::kEscape && key != kc::kDelete && key != kc::kInsert && CursorMoveCode(key) < 0) return;
  KeyHandled();
  RunGridCommand("PatternEdit::NfyKeyCirc", [this, key](ConditionList& c) { return RunKey(key, c); });
}

// Gives the state of one menu item, or 0 for an unknown id or a missing grid. NfyItemHit passes
// the same value to RunGridItem, so the look of an item and the decision to run it rest on one
// answer.
unsigned long PatternEdit::NfyGetMenuItemState(unsigned short id) {
  GridManager* grid = GetManager();
  if (!grid) return 0;
  const auto possible = [](unsigned yes) -> unsigned long { return yes ? 0x12 : 0x21; };
  // The notation items are checked for the current one and enabled while the header shows digits.
  const auto notation = [this, grid](DataFormat format) -> unsigned long {
    return (GetDataFormat() == format ? 0x04 : 0x08) | (grid->GetDispMode() == DIGIT_DISP_DIGITS ? 0x02 : 0x01);
  };
  switch (id) {
    case griditem::kCopy: return grid->IsCopyPossible() ? 0x12 : 0x11;
    case griditem::kPaste: return grid->IsPastePossible() ? 0x12 : 0x11;
    case griditem::kInsert: return possible(grid->IsInsertPossible());
    case griditem::kDelete: return possible(grid->IsDeletePossible());
    case griditem::kFind: return possible(grid->IsFindPossible());
    case griditem::kProperties: return possible(mDs != nullptr);
    case griditem::kDataBinary: return notation(DATA_FORMAT_BIN);
    case griditem::kDataHex: return notation(DATA_FORMAT_HEX);
    case griditem::kDataOctal: return notation(DATA_FORMAT_OCT);
    case griditem::kFill: return possible(grid->IsFillPossible());
    case griditem::kMirrorMenu: return possible(grid->IsMirrorPossible());
    case griditem::kInvert: return possible(grid->IsInvertPossible());
    case griditem::kCoding: return possible(grid->IsCodingPossible());
    case griditem::kSerialize: return possible(grid->IsSerializePossible());
    case griditem::kDeserialize: return possible(grid->IsDeserializePossible());
    default: return 0;
  }
}

// Sends each item to its command. Edits go through the grid, which knows the selection across its
// cells, while the properties are shown by this view.
int PatternEdit::RunMenuItem(unsigned short id, ConditionList& conditions) {
  GridManager* grid = GetManager();
  switch (id) {
    case griditem::kCopy: return grid->ModifyCopy(conditions);
    case griditem::kPaste: return grid->ModifyPaste(conditions);
    // The same arguments as for the Insert key in RunKey; the two must change together to keep
    // menu and keyboard alike.
    case griditem::kInsert: return grid->ModifyInsert(conditions, VT_VECTORS, INSERT_BEFORE, -1);
    case griditem::kDelete: return grid->ModifyDelete(conditions);
    case griditem::kFind: return grid->FindPattern(conditions, FIND_FIRST, VT_VECTORS);
    case griditem::kProperties: return ShowProperties(conditions);
    case griditem::kDataBinary: return grid->SetDataFormat(GetPort(), DATA_FORMAT_BIN, conditions);
    case griditem::kDataHex: return grid->SetDataFormat(GetPort(), DATA_FORMAT_HEX, conditions);
    case griditem::kDataOctal: return grid->SetDataFormat(GetPort(), DATA_FORMAT_OCT, conditions);
    case griditem::kFill: return grid->ModifyFill(conditions);
    case griditem::kMirrorVectors: return grid->ModifyMirror(MIRROR_VECTORS, conditions);
    case griditem::kMirrorTraces: return grid->ModifyMirror(MIRROR_TRACES, conditions);
    case griditem::kInvert: return grid->ModifyInvert(conditions);
    case griditem::kCoding: return grid->ModifyCoding(conditions);
    case griditem::kSerialize: return grid->ModifySerialize(conditions, DIRECTION_NORMAL);
    // Every id without a case above ends up here, so a new menu item needs its own case or it
    // would deserialize.
    default: return grid->ModifyDeserialize(conditions, 4, 0);
  }
}

// The mirror items take their state from the item that holds them, which runs nothing itself.
unsigned int PatternEdit::NfyItemHit(unsigned short id) {
  // The id is captured by value, so the command runs for the item that was hit.
  const auto run = [this, id](ConditionList& conditions) { return RunMenuItem(id, conditions); };
  if (id == griditem::kMirrorVectors || id == griditem::kMirrorTraces) {
    RunGridCommand("PatternEdit::NfyItemHit", run);
    return 1;
  }
  // The holder of the mirror items answers 0 without running anything; the other items run through
  // RunGridItem with their current state.
  return id == griditem::kMirrorMenu ? 0 : RunGridItem("PatternEdit::NfyItemHit", NfyGetMenuItemState(id), run);
}
