// dialogmodal.cpp - the dialog part run as a modal dialog of its own rather than as a page
#include "qzframework/pages/qzDialogImpl.h"
#include "winlite/dialog.h"

std::intptr_t CqzDialogImpl::DoModal(winlite::HWND owner) {
  return winlite::DialogBoxIndirect(DialogResource(), owner, &DialogProc, reinterpret_cast<winlite::LPARAM>(this));
}

void CqzDialogImpl::EndDialog(std::intptr_t result) {
  if (m_hWnd != nullptr) winlite::EndDialog(m_hWnd, result);
}
