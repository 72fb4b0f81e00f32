// qzListSamplePage.h - the "Examples" page: an example file from the preferences' list, or one
// browsed for
#pragma once

#include <string>

#include "mfclite/cpropertysheet.h"

// Lists, in a report list with the one column "Files", the "File1", "File2", ... values of the
// "Sample File List" key below the preferences up to the first missing or empty one. OK takes the selected entry unless a file was browsed;
// Browse asks for a file of the sheet's kind and ends the sheet with OK; a double click on an
// entry posts OK to the sheet, which then ends as after a click on OK.
class CqzListSamplePage : public mfclite::CPropertyPage {
 public:
  static constexpr int kList = 1027, kBrowse = 1015;

  // The sheet whose mode (1 measurements, 0 workspaces) names the files browsed for, and which
  // Browse ends.
  CqzListSamplePage(mfclite::CDialog* sheet, int mode);
  bool OnInitDialog() override;
  // Takes the selected entry when no file was chosen yet.
  void TakeSelection();
  void OnBrowse();
  bool OnWndMsg(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam, winlite::LRESULT& result) override;

  std::string m_path;
  // Set when Browse ended the sheet on this page.
  bool m_browsed = false;

 private:
  void FillList();

  mfclite::CDialog* sheet_;
  int mode_;
};
