// ccombobox.cpp - the combo box wrapper and its data exchange
#include "mfclite/ccombobox.h"

#include "mfclite/ddx.h"
#include "winlite/controls/combobox.h"
#include "winlite/messages.h"

namespace mfclite {

using namespace winlite;

int CComboBox::AddString(const std::string& text) {
  return int(winlite::SendMessage(m_hWnd, CB_ADDSTRING, 0, LPARAM(text.c_str())));
}
void CComboBox::ResetContent() { winlite::SendMessage(m_hWnd, CB_RESETCONTENT, 0, 0); }
int CComboBox::GetCount() const { return int(winlite::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0)); }
int CComboBox::GetCurSel() const { return int(winlite::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0)); }
int CComboBox::SetCurSel(int index) { return int(winlite::SendMessage(m_hWnd, CB_SETCURSEL, WPARAM(index), 0)); }

std::string CComboBox::GetLBText(int index) const {
  std::string text;
  winlite::SendMessage(m_hWnd, CB_GETLBTEXT, WPARAM(index), LPARAM(&text));
  return text;
}

int CComboBox::FindStringExact(const std::string& text) const {
  return int(winlite::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, 0, LPARAM(text.c_str())));
}

void DDX_CBString(CDataExchange& dx, int id, std::string& value) {
  if (!dx.Active()) return;
  CComboBox box(dx.PrepareCtrl(id));
  if (dx.m_bSaveAndValidate) {
    const int selected = box.GetCurSel();
    value = selected < 0 ? std::string() : box.GetLBText(selected);
  } else {
    box.SetCurSel(box.FindStringExact(value));
  }
}

}  // namespace mfclite
