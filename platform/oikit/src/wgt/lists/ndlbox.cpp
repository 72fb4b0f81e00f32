// ndlbox.cpp - the kit's list box: cells, selection, keys and scrolling
#include "oikit/ndlbox.h"

#include <algorithm>
#include <cstdlib>

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "display/canvas.h"
#include "display/keycodes.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"

using namespace oikit_detail;
namespace kc = display::key_code;

NDPFld NDLBox::OiFields[] = {{"multi", ND_FIELD_OFFSET(NDLBox, mMulti), nd_field::kShort, 2, 0, 0},
                             {"items", ND_FIELD_OFFSET(NDLBox, mItems), nd_field::kList, 2, 0, 0},
                             {"columns", ND_FIELD_OFFSET(NDLBox, mColumns), nd_field::kList, 2, 0, 0},
                             {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

NDRes* NDLBox::OiNew(const NDResConstruct* c) { return new NDLBox(Class(), c); }

NDRClas* NDLBox::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDLBox", NDLBox::OiNew, NDResDelete, nullptr, NDWgt::Class(), OiFields);
  return klass;
}

NDLBox::NDLBox() : NDLBox(Class(), nullptr) {}
NDLBox::NDLBox(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {}
NDLBox::NDLBox(const char* module, const char* name) : NDWgt(Class(), module, name) { ApplyKnownFields(); }

namespace {
bool InRange(int row, int count) { return row >= 0 && row < count; }
}  // namespace

void NDLBox::NfyInit() {
  for (const std::string& width : mColumns.items) mWidths.push_back(std::atoi(width.c_str()));
  for (const std::string& item : mItems.items) {
    std::vector<std::string> cells;
    for (size_t from = 0;;) {
      const size_t bar = item.find('|', from);
      cells.push_back(item.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
    AppendRow(cells);
  }
}

void NDLBox::SetRowCount(int rows) {
  rows = std::max(0, rows);
  mSelected.resize(size_t(rows), 0);
  if (int(mCells.size()) > rows) mCells.resize(size_t(rows));
  if (mFocusRow >= rows) mFocusRow = rows - 1;
  SetTopRow(mTop);
}

int NDLBox::AppendRow(const std::vector<std::string>& cells) {
  const int row = GetRowCount();
  SetRowCount(row + 1);
  mCells.resize(size_t(row + 1));
  mCells[size_t(row)] = cells;
  Invalidate();
  return row;
}

int NDLBox::RemoveRow(int row) {
  if (!InRange(row, GetRowCount())) return ND_NOT_FOUND;
  if (row < int(mCells.size())) mCells.erase(mCells.begin() + row);
  mSelected.erase(mSelected.begin() + row);
  if (mFocusRow >= GetRowCount()) mFocusRow = GetRowCount() - 1;
  SetTopRow(mTop);
  return 1;
}

void NDLBox::SetColumnWidths(const std::vector<int>& widths) {
  mWidths = widths;
  Invalidate();
}

int NDLBox::SetCellText(int row, int col, const std::string& text) {
  if (!InRange(row, GetRowCount()) || !InRange(col, GetColumnCount())) return ND_NOT_FOUND;
  if (int(mCells.size()) <= row) mCells.resize(size_t(row + 1));
  auto& cells = mCells[size_t(row)];
  if (int(cells.size()) <= col) cells.resize(size_t(col + 1));
  cells[size_t(col)] = text;
  Invalidate();
  return 1;
}

std::string NDLBox::GetCellString(int row, int col) {
  if (!InRange(row, GetRowCount()) || !InRange(col, GetColumnCount())) return {};
  return NfyCellString(row, col);
}

std::string NDLBox::NfyCellString(int row, int col) {
  if (row == kHeaderRow) return col < int(mHeader.size()) ? mHeader[size_t(col)] : std::string();
  if (row >= int(mCells.size()) || col >= int(mCells[size_t(row)].size())) return {};
  return mCells[size_t(row)][size_t(col)];
}

int NDLBox::GetVisibleRows() const { return std::max(1, (GetBox().ext.y - 2 - GetHeaderHeight()) / kRowHeight); }

void NDLBox::SetTopRow(int row) {
  const int top = std::max(0, std::min(row, GetRowCount() - GetVisibleRows()));
  if (top != mTop) Invalidate();
  mTop = top;
}

int NDLBox::ScrollRowIntoView(int row) {
  if (!InRange(row, GetRowCount())) return ND_NOT_FOUND;
  if (row < mTop) SetTopRow(row);
  else if (row >= mTop + GetVisibleRows()) SetTopRow(row - GetVisibleRows() + 1);
  return 1;
}

int NDLBox::IsRowSelected(int row) const { return InRange(row, GetRowCount()) && mSelected[size_t(row)]; }

int NDLBox::SelectRow(int row, int notify) {
  if (!InRange(row, GetRowCount())) return ND_NOT_FOUND;
  if (!mMulti) std::fill(mSelected.begin(), mSelected.end(), 0);
  mSelected[size_t(row)] = 1;
  Invalidate();
  if (notify) SendRow(kNfySelChanged, row);
  return 1;
}

int NDLBox::DeselectRow(int row) {
  if (!InRange(row, GetRowCount())) return ND_NOT_FOUND;
  mSelected[size_t(row)] = 0;
  Invalidate();
  return 1;
}

void NDLBox::SelectAll() {
  if (mMulti) std::fill(mSelected.begin(), mSelected.end(), 1);
  Invalidate();
}

void NDLBox::DeselectAll() {
  std::fill(mSelected.begin(), mSelected.end(), 0);
  Invalidate();
}

std::vector<int> NDLBox::GetSelectedRows() const {
  std::vector<int> rows;
  for (int i = 0; i < GetRowCount(); ++i)
    if (mSelected[size_t(i)]) rows.push_back(i);
  return rows;
}

int NDLBox::SetFocusRow(int row) {
  if (!InRange(row, GetRowCount())) return ND_NOT_FOUND;
  mFocusRow = row;
  Invalidate();
  return 1;
}

void NDLBox::SendRow(int nfy, int row) {
  NDLBoxRowNfy info;
  info.row = row;
  SendNfyData(nfy, &info);
}

void NDLBox::MoveFocus(int row, int modifiers) {
  if (GetRowCount() == 0) return;
  row = std::max(0, std::min(row, GetRowCount() - 1));
  mFocusRow = row;
  ScrollRowIntoView(row);
  if (mMulti && (modifiers & display::modifier::kControl)) {
    mSelected[size_t(row)] = !mSelected[size_t(row)];
    mAnchor = row;
  } else if (mMulti && (modifiers & display::modifier::kShift) && mAnchor != ND_NOT_FOUND) {
    std::fill(mSelected.begin(), mSelected.end(), 0);
    for (int i = std::min(row, mAnchor); i <= std::max(row, mAnchor); ++i) mSelected[size_t(i)] = 1;
  } else {
    std::fill(mSelected.begin(), mSelected.end(), 0);
    mSelected[size_t(row)] = 1;
    mAnchor = row;
  }
  Invalidate();
  SendRow(kNfySelChanged, row);
}

void NDLBox::NfyMouseClick(NDEventRec* event) {
  NDPoint16 loc;
  if (!TakeLeftPress(*this, *event, &loc)) return;
  if (loc.y - 1 < GetHeaderHeight()) return;
  const int row = mTop + (loc.y - 1 - GetHeaderHeight()) / kRowHeight;
  if (!InRange(row, GetRowCount())) return;
  if (event->clicks == 2 && row == mFocusRow) {
    SendRow(kNfyHit, row);
    return;
  }
  MoveFocus(row, event->modifiers);
}

void NDLBox::NfyKeyCirc(NDEventRec* event) {
  if (!IsEnabled()) return;
  const int page = GetVisibleRows();
  const int from = mFocusRow == ND_NOT_FOUND ? -1 : mFocusRow;
  static constexpr int kKeys[] = {kc::kUp, kc::kDown, kc::kPageUp, kc::kPageDown, kc::kHome, kc::kEnd, kc::kReturn, kc::kEnter};
  if (std::find(std::begin(kKeys), std::end(kKeys), event->key) == std::end(kKeys)) return;
  KeyHandled();
  switch (event->key) {
    case kc::kUp: MoveFocus(from - 1, event->modifiers); break;
    case kc::kDown: MoveFocus(from + 1, event->modifiers); break;
    case kc::kPageUp: MoveFocus(from - page, event->modifiers); break;
    case kc::kPageDown: MoveFocus(from + page, event->modifiers); break;
    case kc::kHome: MoveFocus(0, event->modifiers); break;
    case kc::kEnd: MoveFocus(GetRowCount() - 1, event->modifiers); break;
    default:
      if (mFocusRow != ND_NOT_FOUND) SendRow(kNfyValidate, mFocusRow);
  }
}

void NDLBox::NfyCellDraw(display::Canvas& canvas, int row, int col, const display::Rect& box, bool selected) {
  canvas.SetTextColor(selected ? FieldColor() : TextColor(IsEnabled()));
  canvas.Text({box.x + 2, box.y, box.w - 4, box.h}, NfyCellString(row, col),
              display::text_flag::kLeft | display::text_flag::kVCenter | display::text_flag::kClip);
}

void NDLBox::NfyRedraw(display::Canvas& canvas) {
  const int w = GetBox().ext.x;
  const int h = GetBox().ext.y;
  display::Fill fill;
  fill.fg = GetBgColor() ? GetBgColor()->Get() : FieldColor();
  canvas.SetFill(fill);
  canvas.FillRect({0, 0, w, h});
  canvas.SetFont(&WgtFont(*this));
  DrawHeader(canvas, w);
  for (int row = mTop; row < GetRowCount(); ++row) {
    const int y = 1 + GetHeaderHeight() + (row - mTop) * kRowHeight;
    if (y >= h - 1) break;
    const bool selected = mSelected[size_t(row)] != 0;
    if (selected) {
      fill.fg = HighlightColor();
      canvas.SetFill(fill);
      canvas.FillRect({1, y, w - 2, kRowHeight});
    }
    int x = 1;
    for (int col = 0; col < GetColumnCount(); ++col) {
      const int cw = mWidths.empty() ? w - 2 : mWidths[size_t(col)];
      canvas.SetClip({x, y, std::min(cw, w - 1 - x), kRowHeight});
      NfyCellDraw(canvas, row, col, {x, y, cw, kRowHeight}, selected);
      canvas.ClearClip();
      x += cw;
    }
    if (row == mFocusRow && mHighlightFocus && HasFocus()) {
      canvas.SetPen({display::PenKind::Dashed, 1, TextColor(true)});
      canvas.FrameRect({1, y, w - 2, kRowHeight});
    }
  }
  canvas.SetClip({0, 0, w, h});
  DrawBevel(canvas, {0, 0, w, h}, true);
}
