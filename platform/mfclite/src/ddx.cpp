// ddx.cpp - dialog data exchange and validation
#include "mfclite/ddx.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "mfclite/cwnd.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace mfclite {

namespace {

// The number of the text: blanks around it allowed, nothing else; false when it is none or
// out of the type's range.
bool ParseNumber(const std::string& text, long long& number) {
  const char* start = text.c_str();
  char* end = nullptr;
  errno = 0;
  number = std::strtoll(start, &end, 10);
  if (end == start || errno == ERANGE) return false;
  while (*end == ' ' || *end == '\t') ++end;
  return *end == '\0' && text.find_first_not_of(" \t") != std::string::npos;
}

std::string Text(CDataExchange& dx, int id) { return winlite::GetWindowText(dx.PrepareCtrl(id)); }

}  // namespace

winlite::HWND CDataExchange::PrepareCtrl(int id) {
  last_ = window_.GetDlgItem(id);
  return last_;
}

void CDataExchange::Fail(const std::string& message) {
  failed_ = true;
  winlite::MessageBox(window_.m_hWnd, message, "", winlite::MB_OK | winlite::MB_ICONWARNING);
  if (last_) winlite::SetFocus(last_);
}

void DDX_Text(CDataExchange& dx, int id, int& value) {
  if (!dx.Active()) return;
  if (!dx.m_bSaveAndValidate) {
    winlite::SetWindowText(dx.PrepareCtrl(id), std::to_string(value));
    return;
  }
  long long number = 0;
  if (!ParseNumber(Text(dx, id), number) || number < INT32_MIN || number > INT32_MAX)
    return dx.Fail("Please enter an integer.");
  value = int(number);
}

void DDX_Text(CDataExchange& dx, int id, unsigned& value) {
  if (!dx.Active()) return;
  if (!dx.m_bSaveAndValidate) {
    winlite::SetWindowText(dx.PrepareCtrl(id), std::to_string(value));
    return;
  }
  long long number = 0;
  if (!ParseNumber(Text(dx, id), number) || number < 0 || number > UINT32_MAX)
    return dx.Fail("Please enter a positive integer.");
  value = unsigned(number);
}

void DDX_Text(CDataExchange& dx, int id, std::string& value) {
  if (!dx.Active()) return;
  if (dx.m_bSaveAndValidate)
    value = Text(dx, id);
  else
    winlite::SetWindowText(dx.PrepareCtrl(id), value);
}

void DDX_Check(CDataExchange& dx, int id, int& value) {
  if (!dx.Active()) return;
  const winlite::HWND box = dx.PrepareCtrl(id);
  if (dx.m_bSaveAndValidate)
    value = int(winlite::SendMessage(box, winlite::BM_GETCHECK, 0, 0));
  else
    winlite::SendMessage(box, winlite::BM_SETCHECK, winlite::WPARAM(value), 0);
}

void DDV_MinMaxInt(CDataExchange& dx, int value, int minimum, int maximum) {
  if (!dx.Active() || !dx.m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  dx.Fail("Please enter an integer between " + std::to_string(minimum) + " and " + std::to_string(maximum) + ".");
}

void DDV_MaxChars(CDataExchange& dx, const std::string& value, int count) {
  if (!dx.Active() || !dx.m_bSaveAndValidate || int(value.size()) <= count) return;
  dx.Fail("Enter no more than " + std::to_string(count) + " characters.");
}

}  // namespace mfclite
