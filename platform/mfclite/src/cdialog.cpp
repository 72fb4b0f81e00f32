// cdialog.cpp - dialog objects over winlite's dialogs
#include "mfclite/cdialog.h"

#include "winlite/messages.h"
#include "winlite/window.h"

namespace mfclite {

CDialog::CDialog(const winlite::DialogTemplate& dialog, CWnd* parent) : template_(dialog), parent_(parent) {}

CDialog::~CDialog() { DestroyWindow(); }

std::intptr_t CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == winlite::WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    dialog->Attach(hwnd);
    LRESULT result = 0;
    if (dialog->OnWndMsg(message, wParam, lParam, result)) return result;
    return dialog->OnInitDialog() ? 1 : 0;
  }
  CWnd* wnd = FromHandlePermanent(hwnd);
  if (!wnd) return 0;
  LRESULT result = 0;
  const bool handled = wnd->OnWndMsg(message, wParam, lParam, result);
  if (message == winlite::WM_DESTROY) wnd->Detach();
  // A notification's answer is the handler's result itself: 0 lets an up-down control step, as
  // the window layer's default answer to a notification does.
  if (message == winlite::WM_NOTIFY) return handled ? result : 0;
  // A dialog procedure says "handled" with nonzero.
  return handled ? (result ? result : 1) : 0;
}

bool CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (CWnd::OnWndMsg(message, wParam, lParam, result)) return true;
  if (message != winlite::WM_COMMAND) return false;
  const int id = winlite::LOWORD(wParam);
  if (id == winlite::IDOK) OnOK();
  else if (id == winlite::IDCANCEL) OnCancel();
  else return false;
  result = 0;
  return true;
}

std::intptr_t CDialog::DoModal() {
  modal_ = true;
  const std::intptr_t result = winlite::DialogBoxIndirect(template_, parent_ ? parent_->m_hWnd : nullptr, DialogProc,
                                                          reinterpret_cast<LPARAM>(this));
  Detach();
  return result;
}

bool CDialog::Create() {
  modal_ = false;
  const HWND hwnd = winlite::CreateDialogIndirect(template_, parent_ ? parent_->m_hWnd : nullptr, DialogProc,
                                                  reinterpret_cast<LPARAM>(this));
  if (!hwnd) return false;
  winlite::ShowWindow(hwnd, winlite::SW_SHOW);
  return true;
}

void CDialog::EndDialog(std::intptr_t result) {
  if (modal_)
    winlite::EndDialog(m_hWnd, result);
  else
    DestroyWindow();
}

void CDialog::DestroyWindow() {
  const HWND hwnd = m_hWnd;
  Detach();
  if (!modal_ && winlite::IsWindow(hwnd)) winlite::DestroyWindow(hwnd);
}

bool CDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialog::OnOK() {
  if (UpdateData(true)) EndDialog(winlite::IDOK);
}
void CDialog::OnCancel() { EndDialog(winlite::IDCANCEL); }

}  // namespace mfclite
