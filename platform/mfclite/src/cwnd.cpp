// cwnd.cpp - the window wrapper and its message map
#include "mfclite/cwnd.h"

#include "mfclite/ddx.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace mfclite {

CWnd::~CWnd() { Detach(); }

bool CWnd::Attach(HWND hwnd) {
  if (!winlite::IsWindow(hwnd)) return false;
  m_hWnd = hwnd;
  winlite::SetWindowData(hwnd, this);
  return true;
}

HWND CWnd::Detach() {
  const HWND hwnd = m_hWnd;
  if (winlite::IsWindow(hwnd) && winlite::GetWindowData(hwnd) == this) winlite::SetWindowData(hwnd, nullptr);
  m_hWnd = nullptr;
  return hwnd;
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) { return static_cast<CWnd*>(winlite::GetWindowData(hwnd)); }

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == winlite::WM_COMMAND) {
    const auto found = commands_.find(winlite::LOWORD(wParam));
    if (found != commands_.end()) {
      found->second();
      result = 0;
      return true;
    }
  }
  if (message == winlite::WM_NOTIFY) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    const auto found = notifies_.find({int(header->idFrom), header->code});
    if (found != notifies_.end()) {
      found->second(header);
      result = 0;
      return true;
    }
  }
  const auto found = messages_.find(message);
  if (found == messages_.end()) return false;
  result = found->second(wParam, lParam);
  return true;
}

bool CWnd::UpdateData(bool saveAndValidate) {
  CDataExchange exchange(*this, saveAndValidate);
  DoDataExchange(exchange);
  return !exchange.Failed();
}

void CWnd::SetWindowText(const std::string& text) { winlite::SetWindowText(m_hWnd, text); }
HICON CWnd::SetIcon(HICON icon, bool big) {
  return reinterpret_cast<HICON>(SendMessage(winlite::WM_SETICON, big ? winlite::ICON_BIG : winlite::ICON_SMALL, LPARAM(icon)));
}
std::string CWnd::GetWindowText() const { return winlite::GetWindowText(m_hWnd); }
void CWnd::SetDlgItemText(int id, const std::string& text) { winlite::SetDlgItemText(m_hWnd, id, text); }
std::string CWnd::GetDlgItemText(int id) const { return winlite::GetDlgItemText(m_hWnd, id); }
HWND CWnd::GetDlgItem(int id) const { return winlite::GetDlgItem(m_hWnd, id); }
RECT CWnd::GetWindowRect() const { return winlite::GetWindowRect(m_hWnd); }
RECT CWnd::GetClientRect() const { return winlite::GetClientRect(m_hWnd); }
void CWnd::MoveWindow(const RECT& box) { winlite::MoveWindow(m_hWnd, box); }
bool CWnd::ShowWindow(int command) { return winlite::ShowWindow(m_hWnd, command); }
bool CWnd::IsIconic() const { return winlite::IsIconic(m_hWnd); }
bool CWnd::IsWindowVisible() const { return winlite::IsWindowVisible(m_hWnd); }
void CWnd::EnableWindow(bool enable) { winlite::EnableWindow(m_hWnd, enable); }
void CWnd::Invalidate() { winlite::InvalidateRect(m_hWnd); }
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return winlite::SendMessage(m_hWnd, message, wParam, lParam);
}
bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return winlite::PostMessage(m_hWnd, message, wParam, lParam);
}
void CWnd::SetTimer(std::uintptr_t id, int periodMs) { winlite::SetTimer(m_hWnd, id, periodMs); }
void CWnd::KillTimer(std::uintptr_t id) { winlite::KillTimer(m_hWnd, id); }
int CWnd::MessageBox(const std::string& text, const std::string& caption, UINT type) {
  return winlite::MessageBox(m_hWnd, text, caption, type);
}

namespace {

CWnd*& MainWindow() {
  static CWnd* window = nullptr;
  return window;
}

}  // namespace

void AfxSetMainWnd(CWnd* window) { MainWindow() = window; }
CWnd* AfxGetMainWnd() { return MainWindow(); }
HWND AfxGetMainHwnd() { return MainWindow() ? MainWindow()->m_hWnd : nullptr; }

int AfxMessageBox(const std::string& text, UINT type) { return winlite::MessageBox(AfxGetMainHwnd(), text, "", type); }

}  // namespace mfclite
