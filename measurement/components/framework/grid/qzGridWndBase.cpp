// qzGridWndBase.cpp - the grid's set-up, splitter rule, routing of presses, keys, menus and tips
// to its rows, and its clipboard operations
#include "qzframework/grid/qzGridWndBase.h"

#include "qzcommon/qzLogger.h"
#include "qzframework/grid/IqzGridRow.h"
#include "qzframework/grid/qzGridCopy.h"
#include "qzframework/grid/qzGridRowBase.h"
#include "winlite/dialogkeys.h"
#include "winlite/memdc.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"
#include "winlite/window.h"

namespace {

// Runs a handler; an exception is traced with the handler's text.
template <class Work>
void Guarded(CqzLogger& logger, const char* failure, Work work) {
  try {
    work();
  } catch (...) {
    logger.Log(9, failure);
  }
}

}  // namespace

CqzGridWndBase::CqzGridWndBase() : logger_(std::make_unique<CqzLogger>("CqzGridWndBase")) {
  OnMessage(winlite::WM_DESTROY, [this](winlite::WPARAM w, winlite::LPARAM l) {
    Finalize();
    return sfttree::DefaultProc(m_hWnd, winlite::WM_DESTROY, w, l);
  });
  OnMessage(winlite::WM_ERASEBKGND, [](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT { return 1; });
  OnMessage(winlite::WM_SIZE, [this](winlite::WPARAM w, winlite::LPARAM l) -> winlite::LRESULT {
    sfttree::DefaultProc(m_hWnd, winlite::WM_SIZE, w, l);
    OnSize(winlite::GET_X_LPARAM(l), winlite::GET_Y_LPARAM(l));
    return 0;
  });
  OnMessage(winlite::WM_KEYDOWN, [this](winlite::WPARAM key, winlite::LPARAM flags) -> winlite::LRESULT {
    OnKeyDown(key, flags);
    return 0;
  });
  OnMessage(sfttree::kNotify, [this](winlite::WPARAM code, winlite::LPARAM point) -> winlite::LRESULT {
    OnNotify(int(code), {winlite::GET_X_LPARAM(point), winlite::GET_Y_LPARAM(point)});
    return 0;
  });
  OnMessage(winlite::WM_LBUTTONUP, [this](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT {
    OnLButtonUp();
    return 0;
  });
}

// Panes that outlive the grid object lose its hooks, which would otherwise point at nothing.
CqzGridWndBase::~CqzGridWndBase() {
  for (CqzMsgHook* hook : {static_cast<CqzMsgHook*>(&leftHandler_), static_cast<CqzMsgHook*>(&rightHandler_)})
    if (hook->IsHooked()) hook->HookWindow(nullptr);
  DeleteFonts();
}

bool CqzGridWndBase::Initalize() {
  try {
    logger_->Log(4, "Initalize()");
    SetToolTipCallback(&CqzGridWndBase::ToolTipsCallback, this);
    resizeCursor_ = winlite::LoadCursor(nullptr, winlite::IDC_SIZENS);
    return true;
  } catch (...) {
    logger_->Log(9, "Initialize() failed - exception caught");
    return false;
  }
}

bool CqzGridWndBase::Finalize() {
  logger_->Log(5, "Finalize()");
  columnKeys_.clear();
  DeleteFonts();
  return true;
}

void CqzGridWndBase::SetCellFonts(winlite::HFONT cell, winlite::HFONT bold) {
  DeleteFonts();
  cellFont_ = cell;
  boldFont_ = bold;
}

void CqzGridWndBase::CreateCellFonts(const char* face) {
  const winlite::HDC screen = winlite::GetDC(nullptr);
  const int height = -winlite::MulDiv(printFontSize_, winlite::GetDeviceCaps(screen, winlite::LOGPIXELSY), 72);
  winlite::ReleaseDC(nullptr, screen);
  const auto font = [&](int weight) {
    return winlite::CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, winlite::ANSI_CHARSET, 0, 0, 0, 0, face);
  };
  SetCellFonts(font(winlite::FW_NORMAL), font(winlite::FW_BOLD));
}

void CqzGridWndBase::DeleteFonts() {
  for (winlite::HFONT* font : {&cellFont_, &boldFont_})
    if (*font) winlite::DeleteObject(*font), *font = nullptr;
}

bool CqzGridWndBase::SubclassDlgItem(int id, winlite::HWND parent) {
  const winlite::HWND item = winlite::GetDlgItem(parent, id);
  const bool attached = item && Attach(item);
  if (attached) Guarded(*logger_, "PreSubclassWindow() failed - exception caught", [this] { Initalize(); });
  PostSubClassWindow();
  return attached;
}

void CqzGridWndBase::PostSubClassWindow() {
  Guarded(*logger_, "PostSubClassWindow() failed - exception caught", [this] {
    if (!leftHandler_.IsHooked() && GetLeftPane()) leftHandler_.HookWindow(GetLeftPane(), this);
    if (!rightHandler_.IsHooked() && GetRightPane()) rightHandler_.HookWindow(GetRightPane(), this);
  });
}

bool CqzGridWndBase::RecalcSplitterOffset() {
  try {
    const winlite::RECT client = GetClientRect();
    SetSplitterPosition(client.right);
    int position = 0;
    for (int k = 0; k < GetLockedColumns(); ++k) position += GetHeaderCellRect(k).Width();
    if (position >= client.right - 5) position = -1;
    splitterPosition_ = position;
    SetSplitterPosition(position);
    return true;
  } catch (...) {
    logger_->Log(9, "RecalcSplitterOffset() failed - exception caught");
    return false;
  }
}

IqzGridRow* CqzGridWndBase::GetRow(int index) const { return static_cast<IqzGridRow*>(GetItemData(index)); }

bool CqzGridWndBase::UpdateAllRows() {
  try {
    for (int row = 0; row < GetRowCount(); ++row)
      if (auto* line = dynamic_cast<CqzGridRowBase*>(GetRow(row))) {
        line->ApplyExpandState();
        line->Update();
      }
    return true;
  } catch (...) {
    return false;
  }
}

CqzGridOutput CqzGridWndBase::Output() const {
  CqzGridOutput out;
  for (const sfttree::Column& column : GetColumns()) out.titles.push_back(column.title);
  out.columns = outputColumns_;
  for (int row = 0; row < GetRowCount(); ++row)
    if (IqzGridRow* r = GetRow(row)) out.rows.push_back(r);
  out.current = GetRow(GetCurrentRow());
  return out;
}

void CqzGridWndBase::ToolTipsCallback(std::string& buffer, int area, int row, int column, void* user) {
  auto* grid = static_cast<CqzGridWndBase*>(user);
  if (!grid) return;
  try {
    std::string text = grid->GetToolTipText(area, row, column);
    if (text.empty()) {
      if (area == sfttree::kAreaCell) {
        IqzGridRow* r = grid->GetRow(row);
        if (!r) return;
        text = r->GetToolTipText(column);
      } else if (area == sfttree::kAreaHeader) {
        const auto columns = grid->GetColumns();
        if (column < 0 || column >= int(columns.size())) return;
        text = columns[std::size_t(column)].title;
      } else {
        return;
      }
    }
    buffer = text;
  } catch (...) {
    // No tip then.
  }
}

HRESULT CqzGridWndBase::Copy(bool) { return NqzGridCopy::Copy(Output()); }

bool CqzGridWndBase::IsPasteAvailable() {
  IqzGridRow* row = GetRow(GetCurrentRow());
  return row && row->IsPasteAvailable();
}

HRESULT CqzGridWndBase::Paste(bool) {
  IqzGridRow* row = GetRow(GetCurrentRow());
  return row ? row->Paste(false) : S_OK;
}

bool CqzGridWndBase::IsDeleteAvailable() {
  IqzGridRow* row = GetRow(GetCurrentRow());
  return row && row->IsDeleteAvailable();
}

HRESULT CqzGridWndBase::Delete(bool selection) {
  IqzGridRow* row = GetRow(GetCurrentRow());
  return row ? row->Delete(selection) : S_OK;
}

void CqzGridWndBase::OnSize(int cx, int cy) {
  if (m_hWnd && automaticSplitter_ && cx && cy && !RecalcSplitterOffset())
    logger_->Log(9, "OnSize() failed - exception caught");
}

void CqzGridWndBase::OnNotify(int code, winlite::POINT cursor) {
  switch (code) {
    case sfttree::kColumnResize: OnColumnResize(cursor); break;
    case sfttree::kContextMenu: OnContextMenu(cursor); break;
    case sfttree::kExpandCollapseLeft:
    case sfttree::kExpandCollapseRight:
      // Ctrl held at the moment of the click widens the expansion (the row decides how).
      ExpandCollapseRow(-1, winlite::GetKeyState(winlite::VK_CONTROL) < 0);
      break;
    case sfttree::kTextClickLeft:
    case sfttree::kTextClickRight: OnLButtonDownText(); break;
    default: break;
  }
}
