// qzPreferencesDialog.h - the preferences dialog: every preference of the store in the
// property grid; OK writes the changes, Cancel throws them away
#pragma once

#include "mfclite/cdialog.h"
#include "preferences/qzPropBrowseWnd.h"

// Dialog 175 "Preferences", opened modally without a parent.
//   CPreferencesDialog preferences;
//   preferences.DoModal();
class CPreferencesDialog : public mfclite::CDialog {
 public:
  static constexpr int kGridId = 110;
  static constexpr int kGridPlace = 1054;

  CPreferencesDialog();
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  CQZPropBrowseWnd& Grid() { return grid_; }

 private:
  CQZPropBrowseWnd grid_;
};
