// subclass.cpp - a dialog item's procedure taken over by its object
#include "mfclite/cwnd.h"
#include "winlite/subclass.h"
#include "winlite/window.h"

namespace mfclite {

namespace {

LRESULT SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* object = CWnd::FromHandlePermanent(hwnd);
  if (object == nullptr) return winlite::DefWindowProc(hwnd, message, wParam, lParam);
  const LRESULT result = object->WindowProc(message, wParam, lParam);
  if (message == winlite::WM_NCDESTROY) object->Detach();
  return result;
}

}  // namespace

bool CWnd::SubclassDlgItem(int id, HWND parent) { return SubclassWindow(winlite::GetDlgItem(parent, id)); }

bool CWnd::SubclassWindow(HWND item) {
  if (item == nullptr || !Attach(item)) return false;
  superProc_ = reinterpret_cast<winlite::WNDPROC>(
      winlite::SetWindowLongPtr(item, winlite::GWL_WNDPROC, reinterpret_cast<winlite::LONG_PTR>(&SubclassProc)));
  return true;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (OnWndMsg(message, wParam, lParam, result)) return result;
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (superProc_ == nullptr) return winlite::DefWindowProc(m_hWnd, message, wParam, lParam);
  return winlite::CallWindowProc(superProc_, m_hWnd, message, wParam, lParam);
}

}  // namespace mfclite
