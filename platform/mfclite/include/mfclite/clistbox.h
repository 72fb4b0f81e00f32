// clistbox.h - the list box wrapper
#pragma once

#include <string>

#include "mfclite/cwnd.h"

namespace mfclite {

// Wraps the box's window without binding to it (as dialogs hand out their controls).
class CListBox : public CWnd {
public:
  explicit CListBox(HWND hwnd = nullptr) { m_hWnd = hwnd; }
  int AddString(const std::string& text);
  // At the index (-1: the end); its index, LB_ERR when out of range.
  int InsertString(int index, const std::string& text);
  // The lines left, LB_ERR when out of range.
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const;
  // Empty for an index out of range.
  std::string GetText(int index) const;
  void SetHorizontalExtent(int pixels);
  int GetHorizontalExtent() const;
};

}  // namespace mfclite
