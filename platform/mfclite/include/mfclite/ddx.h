// ddx.h - dialog data exchange: fields to members and back, with the framework's checks
#pragma once
#include <string>

#include "winlite/types.h"

namespace mfclite {

class CWnd;

// One exchange between a window's controls and its members (CWnd::UpdateData). Saving takes
// the fields in the order DoDataExchange names them; the first field that fails shows its
// message (exclamation icon), gets the focus and stops the exchange: the fields before it have
// been taken, none after it.
class CDataExchange {
public:
  CDataExchange(CWnd& window, bool saveAndValidate) : window_(window), m_bSaveAndValidate(saveAndValidate) {}
  CWnd& Window() { return window_; }
  // The control of the field now exchanged; null when the window has none with the id.
  winlite::HWND PrepareCtrl(int id);
  // Reports the failure of the prepared field and stops the exchange.
  void Fail(const std::string& message);
  bool Failed() const { return failed_; }
  // False once the exchange has stopped: the DDX and DDV functions then do nothing.
  bool Active() const { return !failed_; }

private:
  CWnd& window_;
  winlite::HWND last_ = nullptr;
  bool failed_ = false;

public:
  const bool m_bSaveAndValidate;
};

// A signed number: "Please enter an integer." for anything else.
void DDX_Text(CDataExchange& dx, int id, int& value);
// A number of 0 or more: "Please enter a positive integer." for anything else.
void DDX_Text(CDataExchange& dx, int id, unsigned& value);
void DDX_Text(CDataExchange& dx, int id, std::string& value);
// A check box's state (0, 1 or 2).
void DDX_Check(CDataExchange& dx, int id, int& value);
// On saving: "Please enter an integer between %1 and %2." outside the range.
void DDV_MinMaxInt(CDataExchange& dx, int value, int minimum, int maximum);
// On saving: "Enter no more than %1 characters." for a longer text.
void DDV_MaxChars(CDataExchange& dx, const std::string& value, int count);

}  // namespace mfclite
