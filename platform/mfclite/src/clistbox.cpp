// clistbox.cpp - the list box wrapper
#include "mfclite/clistbox.h"

#include "winlite/controls/listbox.h"
#include "winlite/messages.h"

namespace mfclite {

using namespace winlite;

// Forwards list box operations to the window in m_hWnd, most of them as a single message, so the
// rows and the horizontal extent live in the window and nothing is cached here. Results of adding,
// inserting, deleting and counting come back as plain ints, so a caller has to test for the
// negative LB_ERR itself.
int CListBox::AddString(const std::string& text) {
  return int(winlite::SendMessage(m_hWnd, LB_ADDSTRING, 0, LPARAM(text.c_str())));
}

int CListBox::InsertString(int index, const std::string& text) {
  return int(winlite::SendMessage(m_hWnd, LB_INSERTSTRING, WPARAM(index), LPARAM(text.c_str())));
}

int CListBox::DeleteString(int index) { return int(winlite::SendMessage(m_hWnd, LB_DELETESTRING, WPARAM(index), 0)); }

void CListBox::ResetContent() { winlite::SendMessage(m_hWnd, LB_RESETCONTENT, 0, 0); }

int CListBox::GetCount() const { return int(winlite::SendMessage(m_hWnd, LB_GETCOUNT, 0, 0)); }

std::string CListBox::GetText(int index) const { return winlite::GetListBoxText(m_hWnd, index); }

void CListBox::SetHorizontalExtent(int pixels) {
  winlite::SendMessage(m_hWnd, LB_SETHORIZONTALEXTENT, WPARAM(pixels), 0);
}

int CListBox::GetHorizontalExtent() const { return int(winlite::SendMessage(m_hWnd, LB_GETHORIZONTALEXTENT, 0, 0)); }

}  // namespace mfclite
