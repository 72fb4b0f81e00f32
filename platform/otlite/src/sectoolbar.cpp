// sectoolbar.cpp - the kit's toolbars and their manager
#include "otlite/sectoolbar.h"

#include <algorithm>

#include "otlite/visiblestyle.h"

#include "mfclite/profile.h"
#include "winlite/controls.h"
#include "winlite/controls/tooltip.h"
#include "winlite/dib.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace otlite {

namespace {

using namespace winlite;

constexpr int kImageSize = 16;

std::string BarSection(const std::string& name, std::size_t index) { return name + "-Bar" + std::to_string(index); }

}  // namespace

bool SECCustomToolBar::OnKitMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
  if (message == WM_PAINT) {
    Paint();
    return true;
  }
  if (tip_ && (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)) {
    MSG relayed{m_hWnd, message, wParam, lParam};
    winlite::SendMessage(tip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
  }
  if (message != WM_LBUTTONDOWN) return false;
  const UINT command = CommandAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  if (command != 0) winlite::SendMessage(GetParent(m_hWnd), WM_COMMAND, command, 0);
  return true;
}

bool SECCustomToolBar::Create(HWND frame, UINT id, const std::string& title, const std::vector<ToolButton>& buttons,
                              int imageId) {
  RegisterClass({kToolBarClass, &SECWnd::KitProc, GetSysColor(COLOR_BTNFACE)});
  title_ = title;
  buttons_.clear();
  for (const ToolButton& button : buttons) buttons_.push_back(button.command);
  imageId_ = imageId;
  HWND hwnd = CreateWindow(kToolBarClass, title, WS_CHILD | WS_VISIBLE, {0, 0, GetWidth(), kHeight}, frame,
                           static_cast<int>(id));
  if (hwnd == nullptr || !Attach(hwnd)) return false;
  AddTips(buttons);
  return true;
}

// One tool per button that has a tip, over the button's box; the tooltip goes with the bar.
void SECCustomToolBar::AddTips(const std::vector<ToolButton>& buttons) {
  tip_ = CreateWindow(TOOLTIPS_CLASS, "", TTS_ALWAYSTIP, {0, 0, 40, 40}, m_hWnd, 0);
  if (!tip_) return;
  for (int index = 0; index < static_cast<int>(buttons.size()); ++index) {
    if (buttons[index].command == 0 || buttons[index].tip.empty()) continue;
    std::string text = buttons[index].tip;  // the control keeps a copy
    TOOLINFO tool;
    tool.hwnd = m_hWnd;
    tool.uId = buttons[index].command;
    tool.rect = GetButtonRect(index);
    tool.lpszText = text.data();
    winlite::SendMessage(tip_, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

int SECCustomToolBar::GetWidth() const {
  int width = 4;
  for (UINT button : buttons_) width += button == 0 ? kGapWidth : kButtonSize;
  return width + 4;
}

RECT SECCustomToolBar::GetButtonRect(int index) const {
  if (index < 0 || index >= static_cast<int>(buttons_.size())) return {};
  int left = 4;
  for (int at = 0; at < index; ++at) left += buttons_[at] == 0 ? kGapWidth : kButtonSize;
  return {left, 2, left + (buttons_[index] == 0 ? kGapWidth : kButtonSize), 2 + kButtonSize};
}

UINT SECCustomToolBar::CommandAt(POINT p) const {
  for (int index = 0; index < static_cast<int>(buttons_.size()); ++index)
    if (buttons_[index] != 0 && GetButtonRect(index).Contains(p)) return buttons_[index];
  return 0;
}

void SECCustomToolBar::Paint() {
  HDC dc = BeginPaint(m_hWnd);
  FillRect(dc, GetClientRect(), GetSysColor(COLOR_BTNFACE));
  DrawEdge(dc, GetClientRect(), EDGE_ETCHED);
  HBITMAP strip = LoadImage(nullptr, MAKEINTRESOURCE(imageId_), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  HDC images = strip ? CreateCompatibleDC(dc) : nullptr;
  if (images) SelectObject(images, strip);
  int cell = 0;
  for (int index = 0; index < static_cast<int>(buttons_.size()); ++index) {
    if (buttons_[index] == 0) continue;
    const RECT box = GetButtonRect(index);
    DrawEdge(dc, box, EDGE_RAISED);
    const int offset = (kButtonSize - kImageSize) / 2;
    if (images) BitBlt(dc, box.left + offset, box.top + offset, kImageSize, kImageSize, images, cell * kImageSize, 0, SRCCOPY);
    ++cell;
  }
  if (images) DeleteDC(images);
  if (strip) DeleteObject(strip);
  EndPaint(m_hWnd);
}

struct SECToolBarManager::Definition {
  UINT id = 0;
  std::string title;
  std::vector<ToolButton> buttons;
  int imageId = 0;
};

SECToolBarManager::SECToolBarManager() = default;
SECToolBarManager::~SECToolBarManager() = default;

void SECToolBarManager::DefineToolBar(UINT id, const std::string& title, std::vector<ToolButton> buttons, int imageId) {
  definitions_.push_back({id, title, std::move(buttons), imageId});
}

bool SECToolBarManager::CreateToolBars(HWND frame) {
  bars_.clear();
  for (const Definition& definition : definitions_) {
    auto bar = std::make_unique<SECCustomToolBar>();
    if (!bar->Create(frame, definition.id, definition.title, definition.buttons, definition.imageId)) return false;
    bars_.push_back(std::move(bar));
  }
  return true;
}

SECCustomToolBar* SECToolBarManager::GetToolBar(UINT id) const {
  for (const auto& bar : bars_)
    if (static_cast<UINT>(GetDlgCtrlID(bar->m_hWnd)) == id) return bar.get();
  return nullptr;
}

std::vector<SECCustomToolBar*> SECToolBarManager::GetToolBars() const {
  std::vector<SECCustomToolBar*> bars;
  for (const auto& bar : bars_) bars.push_back(bar.get());
  return bars;
}

void SECToolBarManager::ShowToolBar(UINT id, bool show) {
  if (SECCustomToolBar* bar = GetToolBar(id)) bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

int SECToolBarManager::GetDockedHeight() const {
  for (const auto& bar : bars_)
    if (HasVisibleStyle(bar->m_hWnd)) return SECCustomToolBar::kHeight;
  return 0;
}

int SECToolBarManager::DockAt(int top, int width) {
  int left = 0;
  for (const auto& bar : bars_) {
    if (!HasVisibleStyle(bar->m_hWnd)) continue;
    const int barWidth = std::min(bar->GetWidth(), std::max(width - left, 0));
    bar->MoveWindow({left, top, left + barWidth, top + SECCustomToolBar::kHeight});
    left += barWidth;
  }
  return GetDockedHeight();
}

bool SECToolBarManager::SaveState(const std::string& name) const {
  for (std::size_t index = 0; index < bars_.size(); ++index) {
    const std::string section = BarSection(name, index);
    if (!mfclite::WriteProfileInt(section, "BarID", GetDlgCtrlID(bars_[index]->m_hWnd)) ||
        !mfclite::WriteProfileInt(section, "Visible", HasVisibleStyle(bars_[index]->m_hWnd) ? 1 : 0))
      return false;
  }
  return true;
}

void SECToolBarManager::LoadState(const std::string& name) {
  for (std::size_t index = 0; index < bars_.size(); ++index) {
    const std::string section = BarSection(name, index);
    const int visible = mfclite::GetProfileInt(section, "Visible", -1);
    if (visible >= 0 && mfclite::GetProfileInt(section, "BarID", -1) == GetDlgCtrlID(bars_[index]->m_hWnd))
      bars_[index]->ShowWindow(visible ? SW_SHOW : SW_HIDE);
  }
}

namespace {

winlite::DialogTemplate SheetTemplate(const SECToolBarManager& manager) {
  winlite::DialogTemplate sheet;
  sheet.caption = "Toolbars";
  sheet.cx = 160;
  const std::vector<SECCustomToolBar*> bars = manager.GetToolBars();
  int top = 7;
  for (std::size_t index = 0; index < bars.size(); ++index, top += 14)
    sheet.items.push_back({winlite::WC_BUTTON, bars[index]->GetTitle(), SECToolBarSheet::kFirstCheck + static_cast<int>(index),
                           7, top, 90, 10, winlite::BS_AUTOCHECKBOX | winlite::WS_TABSTOP});
  sheet.items.push_back({winlite::WC_BUTTON, "OK", winlite::IDOK, 103, 7, 50, 14, winlite::BS_DEFPUSHBUTTON | winlite::WS_TABSTOP});
  sheet.items.push_back({winlite::WC_BUTTON, "Cancel", winlite::IDCANCEL, 103, 24, 50, 14, winlite::WS_TABSTOP});
  sheet.cy = std::max(top, 45);
  return sheet;
}

}  // namespace

SECToolBarSheet::SECToolBarSheet(SECToolBarManager& manager, mfclite::CWnd* parent)
    : CDialog(SheetTemplate(manager), parent), manager_(manager) {}

bool SECToolBarSheet::OnInitDialog() {
  const bool result = CDialog::OnInitDialog();
  const std::vector<SECCustomToolBar*> bars = manager_.GetToolBars();
  for (std::size_t index = 0; index < bars.size(); ++index)
    winlite::SendMessage(GetDlgItem(kFirstCheck + static_cast<int>(index)), winlite::BM_SETCHECK,
                         HasVisibleStyle(bars[index]->m_hWnd) ? winlite::BST_CHECKED : 0, 0);
  return result;
}

void SECToolBarSheet::OnOK() {
  const std::vector<SECCustomToolBar*> bars = manager_.GetToolBars();
  for (std::size_t index = 0; index < bars.size(); ++index) {
    const bool shown = winlite::SendMessage(GetDlgItem(kFirstCheck + static_cast<int>(index)), winlite::BM_GETCHECK, 0, 0) ==
                       winlite::BST_CHECKED;
    bars[index]->ShowWindow(shown ? winlite::SW_SHOW : winlite::SW_HIDE);
  }
  CDialog::OnOK();
}

}  // namespace otlite
