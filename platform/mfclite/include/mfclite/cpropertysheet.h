// cpropertysheet.h - pages of one dialog shown one at a time, chosen by tab buttons
#pragma once
#include <string>
#include <vector>

#include "mfclite/cdialog.h"

namespace mfclite {

// A page's template is a child dialog (WS_CHILD, no caption); its caption names its tab.
class CPropertyPage : public CDialog {
public:
  explicit CPropertyPage(const winlite::DialogTemplate& page);
  // The page becomes the visible one: shows the members in the fields.
  virtual bool OnSetActive();
  // The page is left (another tab, OK): takes the fields; false keeps it the active page.
  virtual bool OnKillActive();
  // Creates the page as a child of the sheet, hidden; false when it could not be created.
  bool CreatePage(CWnd& sheet);
};

// The sheet's dialog: a row of tabs (the active page's pressed), the pages below it at one place,
// OK and Cancel.
// The pages belong to the caller and outlive the sheet.
//   CPropertySheet sheet("Tool", {&first, &second});
//   sheet.DoModal();
class CPropertySheet : public CDialog {
public:
  CPropertySheet(const std::string& caption, std::vector<CPropertyPage*> pages, CWnd* parent = nullptr);
  static constexpr int kFirstTab = 0x3020;

  bool OnInitDialog() override;
  void OnOK() override;
  // Leaves the active page (when it lets itself be left) and shows the page at index.
  bool SetActivePage(int index);
  int GetActiveIndex() const { return active_; }
  CPropertyPage* GetPage(int index) const { return pages_.at(std::size_t(index)); }

private:
  bool ShowPage(int index);

  std::vector<CPropertyPage*> pages_;
  int active_ = -1;
};

}  // namespace mfclite
