// qzGridRowBase.cpp - a results-grid row's place in the tree-grid control and its cells
#include "qzframework/grid/qzGridRowBase.h"

#include <utility>

#include "qzframework/grid/qzGridWndBase.h"
#include "sfttree/cells.h"

namespace {

// The cell record of the row's line; false when the window, row or column is missing.
bool ReadCell(const CqzGridWndBase* window, int row, int column, sfttree::CellInfo& cell) {
  return window && sfttree::GetCellInfo(window->m_hWnd, row, column, cell);
}

template <class Change>
bool ChangeCell(CqzGridWndBase* window, int row, int column, Change change) {
  sfttree::CellInfo cell;
  if (!ReadCell(window, row, column, cell)) return false;
  change(cell);
  return sfttree::SetCellInfo(window->m_hWnd, row, column, cell);
}

}  // namespace

CqzGridRowBase::CqzGridRowBase(CqzGridWndBase* window, int level, std::string text)
    : level_(level), text_(std::move(text)) {
  SetModel(window);
}

void CqzGridRowBase::Expand(bool, bool withControlKey) {
  RememberExpanded(true);
  CqzGridWndBase* window = Model();
  if (!window || rowHandle_ < 0) return;
  window->SetExpanded(rowHandle_, true);
  if (!withControlKey) return;
  const int level = window->GetRowLevel(rowHandle_);
  for (int row = rowHandle_ + 1; row < window->GetRowCount() && window->GetRowLevel(row) > level; ++row)
    window->SetExpanded(row, true);
}

void CqzGridRowBase::Collapse(bool) {
  RememberExpanded(false);
  if (CqzGridWndBase* window = Model(); window && rowHandle_ >= 0) window->SetExpanded(rowHandle_, false);
}

bool CqzGridRowBase::InsertRow() {
  CqzGridWndBase* window = Model();
  if (!window) return false;
  rowHandle_ = window->AddRow(text_, level_, static_cast<IqzGridRow*>(this));
  ApplyExpandState();
  return true;
}

bool CqzGridRowBase::SetCellBitmap(int column, winlite::HBITMAP bitmap, unsigned short flags) {
  return ChangeCell(Model(), rowHandle_, column, [&](sfttree::CellInfo& cell) {
    cell.bitmap = bitmap;
    cell.bitmapFlags = flags;
  });
}

bool CqzGridRowBase::SetCellTextColor(int column, winlite::COLORREF colour) {
  return ChangeCell(Model(), rowHandle_, column, [&](sfttree::CellInfo& cell) { cell.textColor = colour; });
}

bool CqzGridRowBase::SetCellBackColor(int column, winlite::COLORREF colour) {
  return ChangeCell(Model(), rowHandle_, column, [&](sfttree::CellInfo& cell) { cell.backColor = colour; });
}

winlite::COLORREF CqzGridRowBase::GetCellTextColor(int column) const {
  sfttree::CellInfo cell;
  return ReadCell(Model(), rowHandle_, column, cell) ? cell.textColor : sfttree::kCellDefault;
}

winlite::COLORREF CqzGridRowBase::GetCellBackColor(int column) const {
  sfttree::CellInfo cell;
  return ReadCell(Model(), rowHandle_, column, cell) ? cell.backColor : sfttree::kCellDefault;
}

winlite::HBITMAP CqzGridRowBase::GetCellBitmap(int column) const {
  sfttree::CellInfo cell;
  return ReadCell(Model(), rowHandle_, column, cell) ? cell.bitmap : nullptr;
}

bool CqzGridRowBase::SetCellText(int column, const std::string& text) {
  return ChangeCell(Model(), rowHandle_, column, [&](sfttree::CellInfo& cell) { cell.text = text; });
}

std::string CqzGridRowBase::GetCellText(int column) const {
  sfttree::CellInfo cell;
  return ReadCell(Model(), rowHandle_, column, cell) ? cell.text : std::string();
}

winlite::RECT CqzGridRowBase::GetColumnRect(int column) const {
  const CqzGridWndBase* window = Model();
  return window ? window->GetHeaderCellRect(column) : winlite::RECT{};
}

int CqzGridRowBase::GetColumnWidth(int column) const { return GetColumnRect(column).Width(); }

void CqzGridRowBase::FillCells(int first, int last, const std::string& text) {
  for (int column = first; column < last; ++column) {
    SetCellText(column, text);
    SetCellTextColor(column, GetDefaultTextColor(column));
    SetCellBackColor(column, GetDefaultBackColor(column));
    SetCellBitmap(column, GetDefaultBitmap(column), 0);
  }
}

void CqzGridRowBase::ResetCellColors(int first, int last) {
  for (int column = first; column < last; ++column) {
    SetCellTextColor(column, GetDefaultTextColor(column));
    SetCellBackColor(column, GetDefaultBackColor(column));
  }
}
