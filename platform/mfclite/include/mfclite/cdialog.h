// cdialog.h - a dialog object over a template: modal or modeless, OK and Cancel, the map
#pragma once
#include <cstdint>

#include "mfclite/cwnd.h"
#include "winlite/dialog.h"

namespace mfclite {

// The template is copied; the dialog's messages go through the object's map first, then to
// OnInitDialog, OnOK (IDOK) and OnCancel (IDCANCEL, Esc and the close box).
//   CDialog dialog(kTemplate, parent);
//   if (dialog.DoModal() == IDOK) ...
class CDialog : public CWnd {
public:
  explicit CDialog(const winlite::DialogTemplate& dialog, CWnd* parent = nullptr);
  ~CDialog() override;

  // Runs the dialog modally; the EndDialog result, -1 when it could not be created.
  std::intptr_t DoModal();
  // Creates the dialog modeless and shows it; false when it could not be created.
  bool Create();
  void EndDialog(std::intptr_t result);
  void DestroyWindow();
  const winlite::DialogTemplate& Template() const { return template_; }

  // Shows the members in the fields; true: focus goes to the first tab stop.
  virtual bool OnInitDialog();
  // OK takes the fields (and stays when one fails); both end a modal dialog and destroy a
  // modeless one.
  virtual void OnOK();
  virtual void OnCancel();

  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
  // The window the dialog is created over (a property page's sheet).
  void SetParentWnd(CWnd* parent) { parent_ = parent; }

private:
  static std::intptr_t DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  winlite::DialogTemplate template_;
  CWnd* parent_;
  bool modal_ = false;
};

}  // namespace mfclite
