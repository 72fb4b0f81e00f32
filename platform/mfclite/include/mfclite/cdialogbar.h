// cdialogbar.h - a control bar made from a dialog template, along the top of its frame; its
// buttons' commands go to the bar's owner
#pragma once

#include "mfclite/cdialog.h"

namespace mfclite {

//   CDialogBar bar(kTemplate);
//   bar.Create(frame);
//   bar.SetOwner(&view);
class CDialogBar : public CDialog {
 public:
  explicit CDialogBar(const winlite::DialogTemplate& dialog);

  // The bar as a child of the frame, as wide as the frame's client area and as high as the
  // template, at its top; false when it cannot be made.
  bool Create(HWND frame);
  // Where the commands of the bar's controls go (none: the frame).
  void SetOwner(CWnd* owner) { owner_ = owner; }
  // The bar's height in pixels, 0 before it is made.
  int Height() const;
  // Whether the focus is on the bar or one of its controls.
  bool HasFocusWithin() const;

  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  // A bar does not end on Enter or Esc.
  void OnOK() override {}
  void OnCancel() override {}

 private:
  static winlite::DialogTemplate ChildTemplate(winlite::DialogTemplate dialog);

  // The frame's handle only: the frame's own object stays bound to its window.
  CWnd frame_;
  CWnd* owner_ = nullptr;
};

}  // namespace mfclite
