// editfocus_test.cpp - an edit of the lost-focus style tells its parent when the focus leaves
// it; a plain edit does not
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "winfixture.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/editfocus.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

// The (id, code) of every command the dialog received.
std::vector<std::pair<int, int>> focusCommands;

std::intptr_t RecordFocusCommands(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND) focusCommands.push_back({LOWORD(wParam), HIWORD(wParam)});
  return 0;
}

TEST_F(WinTest, AnEditOfTheLostFocusStyleTellsItsParent) {
  focusCommands.clear();
  DialogTemplate form;
  form.caption = "Fields";
  form.cx = 100;
  form.cy = 50;
  form.items = {{WC_EDIT, "", 20, 4, 4, 60, 12, WS_TABSTOP | ES_NOTIFYKILLFOCUS},
                {WC_EDIT, "", 21, 4, 20, 60, 12, WS_TABSTOP}};
  const HWND dialog = CreateDialogIndirect(form, nullptr, RecordFocusCommands, 0);
  ShowWindow(dialog, SW_SHOW);
  ProcessPending();
  SetFocus(GetDlgItem(dialog, 20));
  focusCommands.clear();
  SetFocus(GetDlgItem(dialog, 21));
  EXPECT_EQ(focusCommands, (std::vector<std::pair<int, int>>{{20, EN_KILLFOCUS}}));
  focusCommands.clear();
  SetFocus(GetDlgItem(dialog, 20));
  EXPECT_TRUE(focusCommands.empty());
  DestroyWindow(dialog);
}

}  // namespace
