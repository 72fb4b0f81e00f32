// capplysheet.cpp - a property sheet with an Apply button that the pages' changes enable
#include "mfclite/capplysheet.h"

#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/window.h"

namespace mfclite {

namespace {

// The buttons' size and gap in dialog units, as the sheet lays them out.
constexpr int kApplyButtonWidth = 50;
constexpr int kApplyButtonHeight = 14;
constexpr int kApplyMargin = 7;

}  // namespace

bool CApplySheet::OnInitDialog() {
  if (!CPropertySheet::OnInitDialog()) return false;
  // OK and Cancel move one place to the left; Apply takes Cancel's place.
  const int right = Template().cx - kApplyMargin;
  const int top = Template().cy - kApplyMargin - kApplyButtonHeight;
  const int ids[] = {winlite::IDOK, winlite::IDCANCEL, ID_APPLY_NOW};
  for (int i = 0; i < 3; ++i) {
    const int left = right - (3 - i) * kApplyButtonWidth - (2 - i) * kApplyMargin;
    const RECT box = winlite::MapDialogRect(m_hWnd, {left, top, left + kApplyButtonWidth, top + kApplyButtonHeight});
    if (ids[i] == ID_APPLY_NOW) {
      winlite::HWND apply = winlite::CreateWindow(winlite::WC_BUTTON, "&Apply",
                                                  winlite::WS_CHILD | winlite::WS_VISIBLE | winlite::WS_TABSTOP |
                                                      winlite::BS_PUSHBUTTON,
                                                  box, m_hWnd, ID_APPLY_NOW);
      winlite::EnableWindow(apply, modified_);
    } else if (winlite::HWND button = GetDlgItem(ids[i])) {
      winlite::MoveWindow(button, box);
    }
  }
  OnCommand(ID_APPLY_NOW, [this] { ApplyNow(); });
  return true;
}

void CApplySheet::SetModified(bool modified) {
  modified_ = modified;
  if (winlite::HWND apply = GetDlgItem(ID_APPLY_NOW)) winlite::EnableWindow(apply, modified);
}

void CApplySheet::ApplyNow() {
  const int active = GetActiveIndex();
  if (active >= 0 && !GetPage(active)->OnKillActive()) return;
  if (OnApply()) SetModified(false);
}

}  // namespace mfclite
