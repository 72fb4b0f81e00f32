// editbercolordlg.cpp - the stop dialog of the BER colour map: its template, the BER shown in the
// edit's precision, the colour button and the entry taken on OK
#include "irisgauge/qzEditBERColorDlg.h"

#include <cstdio>
#include <string>

#include "mfclite/colordialog.h"
#include "mfclite/cwnd.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

// The BER in "%.*G" with the edit's digits.
std::string BERValueText(double ber, int digits) {
  char text[400];
  std::snprintf(text, sizeof text, "%.*G", digits, ber);
  return text;
}

}  // namespace

CqzEditBERColorDlg::CqzEditBERColorDlg(double ber, std::uint32_t colour, HWND parent) : parent_(parent), colour_(colour) {
  edit_.SetValue(ber, BERValueText(ber, edit_.Digits()));
}

const DialogTemplate& CqzEditBERColorDlg::DialogResource() const {
  static const DialogTemplate dialog{
      "Edit BER Color", WS_CAPTION | WS_SYSMENU, 186, 52, "MS Sans Serif", 8,
      {
          {WC_STATIC, "BER Value:", -1, 17, 9, 38, 8, SS_LEFT},
          {WC_EDIT, "", kBEREdit, 73, 7, 106, 14, ES_AUTOHSCROLL | WS_TABSTOP},
          {WC_BUTTON, "Color...", kColorButton, 17, 31, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
          {WC_BUTTON, "OK", IDOK, 73, 31, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
          {WC_BUTTON, "Cancel", IDCANCEL, 129, 31, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      }};
  return dialog;
}

void CqzEditBERColorDlg::EnableBERField(bool enable) {
  berEnabled_ = enable;
  if (m_hWnd) EnableWindow(GetDlgItem(m_hWnd, kBEREdit), enable);
}

bool CqzEditBERColorDlg::IsBERFieldEnabled() const {
  return m_hWnd ? IsWindowEnabled(GetDlgItem(m_hWnd, kBEREdit)) : berEnabled_;
}

void CqzEditBERColorDlg::EnableColorButton(bool enable) {
  colorEnabled_ = enable;
  if (m_hWnd) EnableWindow(GetDlgItem(m_hWnd, kColorButton), enable);
}

bool CqzEditBERColorDlg::IsColorButtonEnabled() const {
  return m_hWnd ? IsWindowEnabled(GetDlgItem(m_hWnd, kColorButton)) : colorEnabled_;
}

std::intptr_t CqzEditBERColorDlg::DoModal() { return CqzDialogImpl::DoModal(parent_); }

void CqzEditBERColorDlg::OnInitDialog() {
  const double ber = edit_.CommittedValue();
  edit_.SubclassDlgItem(kBEREdit, m_hWnd);
  edit_.SetUnitText("");
  edit_.SetInputMode(2);
  edit_.SetValue(ber, BERValueText(ber, edit_.Digits()));
  EnableBERField(berEnabled_);
  EnableColorButton(colorEnabled_);
  SetWindowText(m_hWnd, mode_ == kAdd ? "Add BER Color..." : "Edit BER Color...");
}

void CqzEditBERColorDlg::OnChooseColor() {
  // The colour dialog is owned by this dialog: an object naming its window, not bound to it.
  mfclite::CWnd owner;
  owner.m_hWnd = m_hWnd;
  mfclite::CColorDialog dialog(colour_, 0, &owner);
  if (dialog.DoModal() == IDOK) colour_ = dialog.GetColor();
  owner.m_hWnd = nullptr;
}

void CqzEditBERColorDlg::OnOk() {
  // What the user typed is taken; an entry that is no number shows the last value again and
  // keeps the dialog open rather than closing with a value the user did not see.
  if (berEnabled_ && !edit_.SetValueText(edit_.GetWindowText())) {
    edit_.RestoreText(true);
    return;
  }
  EndDialog(IDOK);
}

bool CqzEditBERColorDlg::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  try {
    if (message == WM_INITDIALOG) {
      OnInitDialog();
      result = 1;
      return true;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
      switch (LOWORD(wParam)) {
        case kColorButton:
          OnChooseColor();
          break;
        case IDOK:
          OnOk();
          break;
        case IDCANCEL:
          EndDialog(IDCANCEL);
          break;
        default:
          return CqzDialogImpl::ProcessWindowMessage(message, wParam, lParam, result);
      }
      result = 0;
      return true;
    }
  } catch (...) {
    return false;
  }
  return CqzDialogImpl::ProcessWindowMessage(message, wParam, lParam, result);
}
