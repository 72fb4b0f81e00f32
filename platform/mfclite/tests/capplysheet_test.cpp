// capplysheet_test.cpp - the Apply button of a sheet: enabled by a change, storing through the
// sheet, kept when a field fails or the sheet refuses
#include <gtest/gtest.h>

#include <string>

#include "display/headless.h"
#include "mfclite/capplysheet.h"
#include "mfclite/ddx.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

class NumberPage : public mfclite::CPropertyPage {
public:
  NumberPage() : CPropertyPage(Template()) {}
  void DoDataExchange(mfclite::CDataExchange& dx) override { mfclite::DDX_Text(dx, 40, number); }
  int number = 5;

private:
  static DialogTemplate Template() {
    DialogTemplate page;
    page.caption = "Number";
    page.style = WS_CHILD;
    page.cx = 120;
    page.cy = 40;
    page.items = {{WC_EDIT, "", 40, 7, 7, 60, 12, WS_TABSTOP}};
    return page;
  }
};

class StoringSheet : public mfclite::CApplySheet {
public:
  explicit StoringSheet(NumberPage& page) : CApplySheet("Sheet", {&page}), page_(page) {}
  int stored = -1;
  bool accept = true;

protected:
  bool OnApply() override {
    if (accept) stored = page_.number;
    return accept;
  }

private:
  NumberPage& page_;
};

class ApplySheetTest : public ::testing::Test {
protected:
  void SetUp() override {
    Startup(backend);
    SetMessageBoxHandler([this](const MessageBoxRequest& request) {
      boxes.push_back(request.text);
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(nullptr);
    Shutdown();
  }
  void Apply(StoringSheet& sheet) { SendMessage(GetDlgItem(sheet.m_hWnd, mfclite::CApplySheet::ID_APPLY_NOW), BM_CLICK, 0, 0); }
  display::HeadlessBackend backend;
  std::vector<std::string> boxes;
};

TEST_F(ApplySheetTest, ApplyIsEnabledByAChangeAndStoresTheActivePagesFields) {
  NumberPage page;
  StoringSheet sheet(page);
  ASSERT_TRUE(sheet.Create());
  const HWND apply = GetDlgItem(sheet.m_hWnd, mfclite::CApplySheet::ID_APPLY_NOW);
  ASSERT_NE(apply, nullptr);
  EXPECT_EQ(GetWindowText(apply), "&Apply");
  EXPECT_FALSE(IsWindowEnabled(apply));
  // OK, Cancel and Apply in a row, left to right, below the page.
  const RECT ok = GetWindowRect(GetDlgItem(sheet.m_hWnd, IDOK));
  const RECT cancel = GetWindowRect(GetDlgItem(sheet.m_hWnd, IDCANCEL));
  const RECT applyBox = GetWindowRect(apply);
  EXPECT_LT(ok.right, cancel.left);
  EXPECT_LT(cancel.right, applyBox.left);
  EXPECT_EQ(ok.top, applyBox.top);

  sheet.SetModified(true);
  EXPECT_TRUE(IsWindowEnabled(apply));
  SetWindowText(page.GetDlgItem(40), "17");
  Apply(sheet);
  EXPECT_EQ(sheet.stored, 17);
  EXPECT_FALSE(IsWindowEnabled(apply));
  EXPECT_FALSE(sheet.IsModified());

  // A field that fails keeps Apply and stores nothing; so does a refusing sheet.
  sheet.SetModified(true);
  SetWindowText(page.GetDlgItem(40), "x");
  Apply(sheet);
  EXPECT_EQ(boxes, std::vector<std::string>{"Please enter an integer."});
  EXPECT_EQ(sheet.stored, 17);
  EXPECT_TRUE(IsWindowEnabled(apply));
  SetWindowText(page.GetDlgItem(40), "3");
  sheet.accept = false;
  Apply(sheet);
  EXPECT_EQ(sheet.stored, 17);
  EXPECT_TRUE(sheet.IsModified());
  sheet.OnOK();
}

}  // namespace
