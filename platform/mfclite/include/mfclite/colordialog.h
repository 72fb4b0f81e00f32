// colordialog.h - the colour dialog: red, green and blue of a colour asked in a dialog, and the
// handler that answers it instead (in tests)
#pragma once
#include <cstdint>
#include <functional>

#include "mfclite/cdialog.h"
#include "winlite/colorref.h"

namespace mfclite {

struct ColorDialogRequest {
  HWND owner = nullptr;
  winlite::COLORREF initial = 0;
  DWORD flags = 0;
};

// Asks for a colour; DoModal answers IDOK with GetColor the choice, or IDCANCEL.
//   CColorDialog dialog(RGB(0, 0, 0), 0, parent);
//   if (dialog.DoModal() == IDOK) colour = dialog.GetColor();
class CColorDialog : public CDialog {
public:
  explicit CColorDialog(winlite::COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);

  std::intptr_t DoModal();
  winlite::COLORREF GetColor() const { return color_; }

  bool OnInitDialog() override;
  // Takes the three channels (0..255 each); stays open when one is not such a number.
  void OnOK() override;

private:
  ColorDialogRequest request_;
  winlite::COLORREF color_;
};

using ColorDialogHandler = std::function<bool(const ColorDialogRequest&, winlite::COLORREF& chosen)>;
// Installs the handler for every thread (true: OK with chosen, false: Cancel); returns the one
// it replaces (empty: dialogs are shown).
ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler);

}  // namespace mfclite
