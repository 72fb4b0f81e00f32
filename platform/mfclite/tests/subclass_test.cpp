// subclass_test.cpp - a dialog item's messages taken over by its object: the map's handlers first,
// the item's own procedure for the rest, and the binding dropped when the item goes
#include <gtest/gtest.h>

#include "display/headless.h"
#include "mfclite/controls.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

class SubclassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup(backend);
    DialogTemplate form;
    form.cx = 100;
    form.cy = 40;
    form.items = {{WC_EDIT, "", 100, 4, 4, 60, 12, 0}};
    dialog = CreateDialogIndirect(form, nullptr, nullptr, 0);
  }
  void TearDown() override { Shutdown(); }

  display::HeadlessBackend backend;
  HWND dialog = nullptr;
};

TEST_F(SubclassTest, TheMapSeesTheItemsMessagesFirst) {
  mfclite::CEdit edit;
  // Digits only: other characters are dropped before the edit sees them.
  edit.OnMessage(WM_CHAR, [&](WPARAM wParam, LPARAM lParam) -> LRESULT {
    return wParam >= '0' && wParam <= '9' ? edit.DefWindowProc(WM_CHAR, wParam, lParam) : 0;
  });
  ASSERT_TRUE(edit.SubclassDlgItem(100, dialog));
  EXPECT_FALSE(mfclite::CEdit().SubclassDlgItem(999, dialog));
  for (char c : std::string("4x2")) SendMessage(GetDlgItem(dialog, 100), WM_CHAR, WPARAM(c), 0);
  EXPECT_EQ(GetDlgItemText(dialog, 100), "42");
  DestroyWindow(dialog);
  EXPECT_EQ(edit.m_hWnd, nullptr);
}

}  // namespace
