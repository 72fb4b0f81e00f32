// ccombobox.h - the combo box wrapper and the data exchange of its selected text
#pragma once
#include <string>

#include "mfclite/cwnd.h"

namespace mfclite {

class CDataExchange;

// Wraps the box's window without binding to it (as dialogs hand out their controls).
class CComboBox : public CWnd {
public:
  explicit CComboBox(HWND hwnd = nullptr) { m_hWnd = hwnd; }
  // The new text's index (its sorted place in a CBS_SORT box).
  int AddString(const std::string& text);
  void ResetContent();
  int GetCount() const;
  // The selected index, CB_ERR (-1) when none is selected.
  int GetCurSel() const;
  int SetCurSel(int index);
  std::string GetLBText(int index) const;
  int FindStringExact(const std::string& text) const;
};

// The selected text: empty when none is selected; shown by selecting the entry of that text
// (none when the box has no such entry).
void DDX_CBString(CDataExchange& dx, int id, std::string& value);

}  // namespace mfclite
