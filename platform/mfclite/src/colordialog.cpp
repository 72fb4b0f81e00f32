// colordialog.cpp - the colour dialog and its test handler
#include "mfclite/colordialog.h"

#include <charconv>
#include <mutex>
#include <string>
#include <utility>

#include "winlite/controls.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace mfclite {

namespace {

// The red, green and blue fields have the ids 1001 to 1003.
constexpr int kRed = 1001;

// One handler serves the whole process. The lock covers copying and swapping it, not the call to
// it.
struct Handler {
  std::mutex lock;
  ColorDialogHandler handler;
};

Handler& TheHandler() {
  static Handler handler;
  return handler;
}

winlite::DialogTemplate ColorTemplate() {
  using winlite::DialogItem;
  winlite::DialogTemplate dialog;
  dialog.caption = "Color";
  dialog.cx = 150;
  dialog.cy = 80;
  const char* names[] = {"&Red:", "&Green:", "&Blue:"};
  for (int i = 0; i < 3; ++i) {
    // Rows lie 16 units apart: the fields start at 7, 23 and 39 with the ids 1001, 1002 and 1003,
    // and each label sits two units lower than its field.
    dialog.items.push_back(DialogItem{winlite::WC_STATIC, names[i], -1, 7, 9 + 16 * i, 40, 8, 0});
    dialog.items.push_back(DialogItem{winlite::WC_EDIT, "", kRed + i, 50, 7 + 16 * i, 40, 12, winlite::WS_TABSTOP});
  }
  dialog.items.push_back(DialogItem{winlite::WC_BUTTON, "OK", winlite::IDOK, 100, 7, 43, 14,
                                    winlite::WS_TABSTOP | winlite::BS_DEFPUSHBUTTON});
  dialog.items.push_back(DialogItem{winlite::WC_BUTTON, "Cancel", winlite::IDCANCEL, 100, 25, 43, 14,
                                    winlite::WS_TABSTOP});
  return dialog;
}

// Accepts a whole decimal number from 0 to 255 and nothing around it. An empty text fails in
// from_chars, "12a" stops before the end of the text, and "300" parses but is out of range. value
// may have been changed even when the result is false.
bool Channel(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0 && value <= 255;
}

}  // namespace

CColorDialog::CColorDialog(winlite::COLORREF initial, DWORD flags, CWnd* parent)
    : CDialog(ColorTemplate(), parent), request_{parent ? parent->GetSafeHwnd() : nullptr, initial, flags},
      color_(initial) {}

std::intptr_t CColorDialog::DoModal() {
  ColorDialogHandler handler;
  {
    Handler& h = TheHandler();
    std::lock_guard<std::mutex> hold(h.lock);
    // Copied under the lock and called after it is released, so a handler may itself call
    // SetColorDialogHandler without a deadlock.
    handler = h.handler;
  }
  if (!handler) return CDialog::DoModal();
  winlite::COLORREF chosen = request_.initial;
  // A refusal leaves color_ at its previous value, whatever the handler has written to chosen.
  if (!handler(request_, chosen)) return winlite::IDCANCEL;
  color_ = chosen;
  return winlite::IDOK;
}

bool CColorDialog::OnInitDialog() {
  // Red is in the lowest byte: 0x336699 fills the fields with 153, 102 and 51.
  const unsigned channels[] = {color_ & 255, (color_ >> 8) & 255, (color_ >> 16) & 255};
  for (int i = 0; i < 3; ++i) winlite::SetDlgItemText(m_hWnd, kRed + i, std::to_string(channels[i]));
  return CDialog::OnInitDialog();
}

void CColorDialog::OnOK() {
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    if (!Channel(winlite::GetDlgItemText(m_hWnd, kRed + i), channels[i])) {
      winlite::MessageBox(m_hWnd, "Enter a number from 0 to 255.", "Color", winlite::MB_OK | winlite::MB_ICONWARNING);
      winlite::SetFocus(winlite::GetDlgItem(m_hWnd, kRed + i));
      // The dialog stays open with the focus on the first bad field, and color_ is untouched
      // because it is set only after all three have passed.
      return;
    }
  }
  color_ = winlite::RGB(channels[0], channels[1], channels[2]);
  CDialog::OnOK();
}

// Returns the handler that was set before, so a caller can put it back afterwards; an empty
// handler brings back the real dialog.
ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler) {
  Handler& h = TheHandler();
  std::lock_guard<std::mutex> hold(h.lock);
  std::swap(h.handler, handler);
  return handler;
}

}  // namespace mfclite
