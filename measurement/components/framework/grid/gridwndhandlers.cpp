// gridwndhandlers.cpp - the grid's handlers of the splitter drag, context menus, presses,
// expanding and keys, each passing on to the row concerned
#include "qzcommon/qzLogger.h"
#include "qzframework/grid/IqzGridRow.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

bool Inside(const winlite::RECT& box, winlite::POINT p) {
  return p.x >= box.left && p.x < box.right && p.y >= box.top && p.y < box.bottom;
}

}  // namespace

void CqzGridWndBase::OnColumnResize(winlite::POINT cursor) {
  try {
    // The user moves the splitter: from now on it stays where the user leaves it.
    if (automaticSplitter_ && Inside(GetSplitterRect(), cursor)) automaticSplitter_ = false;
  } catch (...) {
    logger_->Log(9, "OnColumnResize() failed - exception caught");
  }
}

void CqzGridWndBase::OnContextMenu(winlite::POINT cursor) {
  try {
    const int row = GetRowFromPoint(cursor);
    const int column = GetCurrentColumn();
    if (row < 0 || column < 0) {
      winlite::SendMessage(m_hWnd, winlite::WM_CANCELMODE, 0, 0);
      OnContextMenuOutsideRows();
      return;
    }
    IqzGridRow* target = GetRow(row);
    winlite::SendMessage(m_hWnd, winlite::WM_CANCELMODE, 0, 0);
    if (target) target->OnContextMenu(column, m_hWnd);
  } catch (...) {
    logger_->Log(9, "OnContextMenu() failed - exception caught");
  }
}

void CqzGridWndBase::OnLButtonDownText() {
  try {
    pressedRow_ = GetCurrentRow();
    pressedColumn_ = GetCurrentColumn();
    IqzGridRow* row = GetRow(pressedRow_);
    if (pressedRow_ < 0 || pressedColumn_ < 0 || !row) {
      logger_->Log(0, "OnLButtonDownText() failed - invalid row or column");
      return;
    }
    row->OnLButtonDown(pressedColumn_, m_hWnd);
  } catch (...) {
    logger_->Log(9, "OnLButtonDownText() failed - exception caught");
  }
}

void CqzGridWndBase::OnLButtonUp() {
  try {
    IqzGridRow* row = pressedRow_ >= 0 && pressedColumn_ >= 0 ? GetRow(pressedRow_) : nullptr;
    if (row)
      row->OnLButtonUp(pressedColumn_, m_hWnd);
    else
      logger_->Log(0, "OnLButtonUp() failed - invalid row or column");
  } catch (...) {
    logger_->Log(9, "OnLButtonUp() failed - exception caught");
  }
  winlite::SendMessage(m_hWnd, winlite::WM_CANCELMODE, 0, 0);
  pressedRow_ = pressedColumn_ = -1;
}

void CqzGridWndBase::ExpandCollapseRow(int row, bool withControlKey) {
  try {
    if (row == -1) row = GetCurrentRow();
    pressedRow_ = row;
    pressedColumn_ = 0;
    IqzGridRow* target = GetRow(row);
    if (row < 0 || !target) {
      logger_->Log(0, "ExpandCollapseRow() failed - invalid row or column");
      return;
    }
    if (IsExpanded(row))
      target->Collapse(true);
    else
      target->Expand(true, withControlKey);
  } catch (...) {
    logger_->Log(9, "ExpandCollapseRow() failed - exception caught");
  }
}

void CqzGridWndBase::OnKeyDown(winlite::WPARAM key, winlite::LPARAM flags) {
  try {
    const int row = GetCurrentRow();
    const int column = GetCurrentColumn();
    IqzGridRow* target = GetRow(row);
    if (row < 0 || column < 0 || !target) {
      logger_->Log(0, "OnKeyDown() failed - invalid row or column");
      return;
    }
    // The window layer's key messages carry the modifiers held in their flags; a backend with
    // release events also reports the held Ctrl key itself.
    const bool control =
        (winlite::WPARAM(flags) & winlite::MK_CONTROL) != 0 || winlite::GetKeyState(winlite::VK_CONTROL) < 0;
    if (key == winlite::VK_SPACE)
      target->OnLButtonDown(-1, m_hWnd);
    else if (key == winlite::VK_ESCAPE)
      winlite::ReleaseCapture();
    else if (key == winlite::VK_RIGHT && column == 0 && !IsExpanded(row))
      target->Expand(true, control);
    else if (key == winlite::VK_LEFT && column == 0 && IsExpanded(row))
      target->Collapse(true);
    sfttree::DefaultProc(m_hWnd, winlite::WM_KEYDOWN, key, flags);
  } catch (...) {
    logger_->Log(9, "OnKeyDown() failed - exception caught");
  }
}
