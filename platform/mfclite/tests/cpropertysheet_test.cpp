// cpropertysheet_test.cpp - pages of a sheet: one shown at a time, its tab pressed, leaving
// refused by a page, the selected text of a combo box exchanged
#include <gtest/gtest.h>

#include <string>

#include "display/headless.h"
#include "mfclite/ccombobox.h"
#include "mfclite/cpropertysheet.h"
#include "mfclite/ddx.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

// A page with a sorted list; it can be told to refuse being left.
class ListPage : public mfclite::CPropertyPage {
public:
  explicit ListPage(const std::string& caption) : CPropertyPage(Template(caption)) {}
  bool OnInitDialog() override {
    mfclite::CComboBox list(GetDlgItem(30));
    for (const char* text : {"Beta", "Alpha", "Gamma"}) list.AddString(text);
    return CPropertyPage::OnInitDialog();
  }
  bool OnKillActive() override {
    ++left;
    return !refuse && CPropertyPage::OnKillActive();
  }
  bool OnSetActive() override {
    ++shown;
    return CPropertyPage::OnSetActive();
  }
  void DoDataExchange(mfclite::CDataExchange& dx) override { mfclite::DDX_CBString(dx, 30, chosen); }

  std::string chosen = "Gamma";
  bool refuse = false;
  int left = 0;
  int shown = 0;

private:
  static DialogTemplate Template(const std::string& caption) {
    DialogTemplate page;
    page.caption = caption;
    page.style = WS_CHILD;
    page.cx = 120;
    page.cy = 40;
    page.items = {{WC_COMBOBOX, "", 30, 7, 7, 80, 12, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP}};
    return page;
  }
};

class PropertySheetTest : public ::testing::Test {
protected:
  void SetUp() override { Startup(backend); }
  void TearDown() override { Shutdown(); }
  display::HeadlessBackend backend;
};

TEST_F(PropertySheetTest, TheTabsSwitchPagesUnlessThePageRefusesToBeLeft) {
  ListPage first("First");
  ListPage second("Second");
  mfclite::CPropertySheet sheet("Sheet", {&first, &second});
  ASSERT_TRUE(sheet.Create());
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_TRUE(first.IsWindowVisible());
  EXPECT_FALSE(second.IsWindowVisible());
  EXPECT_EQ(mfclite::CComboBox(first.GetDlgItem(30)).GetCurSel(), 2) << "Gamma shown as selected";
  EXPECT_EQ(GetParent(first.m_hWnd), sheet.m_hWnd);

  mfclite::CComboBox(first.GetDlgItem(30)).SetCurSel(0);
  SendMessage(GetDlgItem(sheet.m_hWnd, mfclite::CPropertySheet::kFirstTab + 1), BM_CLICK, 0, 0);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_EQ(first.chosen, "Alpha") << "leaving took the fields";
  EXPECT_FALSE(first.IsWindowVisible());
  EXPECT_TRUE(second.IsWindowVisible());

  second.refuse = true;
  EXPECT_FALSE(sheet.SetActivePage(0));
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_TRUE(second.IsWindowVisible());
  EXPECT_FALSE(sheet.SetActivePage(5));
  sheet.OnOK();
  EXPECT_TRUE(IsWindow(sheet.m_hWnd)) << "OK stays while the page refuses";
  second.refuse = false;
  sheet.OnOK();
  EXPECT_EQ(sheet.m_hWnd, nullptr);
}

// The active page's tab is the one pressed: at the start the first, after a click the clicked
// one, and still the active one when a click on another meets a page that refuses to be left.
TEST_F(PropertySheetTest, TheActivePagesTabShowsPressed) {
  ListPage first("First");
  ListPage second("Second");
  mfclite::CPropertySheet sheet("Sheet", {&first, &second});
  ASSERT_TRUE(sheet.Create());
  const auto pressed = [&](int i) {
    return SendMessage(GetDlgItem(sheet.m_hWnd, mfclite::CPropertySheet::kFirstTab + i), BM_GETCHECK, 0, 0) ==
           BST_CHECKED;
  };
  EXPECT_TRUE(pressed(0));
  EXPECT_FALSE(pressed(1));
  SendMessage(GetDlgItem(sheet.m_hWnd, mfclite::CPropertySheet::kFirstTab + 1), BM_CLICK, 0, 0);
  EXPECT_FALSE(pressed(0));
  EXPECT_TRUE(pressed(1));
  second.refuse = true;
  SendMessage(GetDlgItem(sheet.m_hWnd, mfclite::CPropertySheet::kFirstTab), BM_CLICK, 0, 0);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_FALSE(pressed(0)) << "the refused page's tab is not the pressed one";
  EXPECT_TRUE(pressed(1));
  second.refuse = false;
  sheet.DestroyWindow();
}

// Pages narrower than their tab row: the sheet widens so that every tab shows whole inside it.
TEST_F(PropertySheetTest, EveryTabShowsWithinTheSheetWhenThePagesAreNarrowerThanTheTabs) {
  ListPage first("Connection Settings");
  ListPage second("Analyzer Synchronization");
  ListPage third("Generation and Expected Data");
  ListPage fourth("Post Processing");
  mfclite::CPropertySheet sheet("Sheet", {&first, &second, &third, &fourth});
  ASSERT_TRUE(sheet.Create());
  // A child's window box is in its parent's client coordinates.
  const RECT inside = GetClientRect(sheet.m_hWnd);
  int previousRight = 0;
  for (int i = 0; i < 4; ++i) {
    const RECT tab = GetWindowRect(GetDlgItem(sheet.m_hWnd, mfclite::CPropertySheet::kFirstTab + i));
    EXPECT_GE(tab.left, previousRight) << "tab " << i;
    EXPECT_LE(tab.right, inside.right) << "tab " << i;
    previousRight = tab.right;
  }
  EXPECT_GT(inside.Width(), GetWindowRect(first.m_hWnd).Width());
  sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, ASelectedTextWithoutItsEntryShowsNoneAndTakesBackEmpty) {
  ListPage page("Only");
  page.chosen = "Missing";
  mfclite::CPropertySheet sheet("Sheet", {&page});
  ASSERT_TRUE(sheet.Create());
  EXPECT_EQ(mfclite::CComboBox(page.GetDlgItem(30)).GetCurSel(), CB_ERR);
  EXPECT_TRUE(page.UpdateData(true));
  EXPECT_EQ(page.chosen, "");
}

}  // namespace
