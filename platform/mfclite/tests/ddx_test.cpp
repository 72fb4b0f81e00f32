// ddx_test.cpp - dialog data exchange: fields to members in order, the framework's messages,
// the failing field's focus, and members shown in the fields
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/headless.h"
#include "mfclite/cdialog.h"
#include "mfclite/ddx.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

DialogTemplate Fields() {
  DialogTemplate fields;
  fields.caption = "Fields";
  fields.cx = 120;
  fields.cy = 90;
  fields.items = {
      {WC_EDIT, "", 200, 7, 7, 60, 12, WS_TABSTOP},
      {WC_EDIT, "", 201, 7, 22, 60, 12, WS_TABSTOP},
      {WC_EDIT, "", 202, 7, 37, 60, 12, WS_TABSTOP},
      {WC_EDIT, "", 203, 7, 52, 60, 12, WS_TABSTOP},
      {WC_BUTTON, "On", 204, 7, 67, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
  };
  return fields;
}

// A gap (signed), a length (0 or more), a depth (1 to 32000), a name (8 characters at most)
// and a switch.
class FieldsDialog : public mfclite::CDialog {
public:
  FieldsDialog() : CDialog(Fields()) {}
  void DoDataExchange(mfclite::CDataExchange& dx) override {
    mfclite::DDX_Text(dx, 200, gap);
    mfclite::DDX_Text(dx, 201, length);
    mfclite::DDX_Text(dx, 202, depth);
    mfclite::DDV_MinMaxInt(dx, depth, 1, 32000);
    mfclite::DDX_Text(dx, 203, name);
    mfclite::DDV_MaxChars(dx, name, 8);
    mfclite::DDX_Check(dx, 204, on);
  }
  int gap = -3;
  unsigned length = 100;
  int depth = 1000;
  std::string name = "qxib7";
  int on = 1;
};

class DdxTest : public ::testing::Test {
protected:
  void SetUp() override {
    Startup(backend);
    SetMessageBoxHandler([this](const MessageBoxRequest& request) {
      messages.push_back(request.text);
      EXPECT_EQ(MB_OK | MB_ICONWARNING, request.type);
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(nullptr);
    Shutdown();
  }
  display::HeadlessBackend backend;
  std::vector<std::string> messages;
};

TEST_F(DdxTest, OpeningShowsTheMembersInTheFields) {
  FieldsDialog dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ("-3", dialog.GetDlgItemText(200));
  EXPECT_EQ("100", dialog.GetDlgItemText(201));
  EXPECT_EQ("1000", dialog.GetDlgItemText(202));
  EXPECT_EQ("qxib7", dialog.GetDlgItemText(203));
  EXPECT_EQ(BST_CHECKED, SendMessage(dialog.GetDlgItem(204), BM_GETCHECK, 0, 0));
  EXPECT_TRUE(messages.empty());
}

TEST_F(DdxTest, SavingTakesTheFieldsUpToTheFirstThatFailsItsCheck) {
  const struct Case {
    const char* gap;
    const char* length;
    const char* depth;
    const char* name;
    const char* message;  // null: all taken
    int focused;
    int gapTaken;
    unsigned lengthTaken;
    int depthTaken;
  } cases[] = {
      {" 12 ", "0", "32000", "gpib0", nullptr, 0, 12, 0, 32000},
      {"-2147483648", "4294967295", "1", "12345678", nullptr, 0, INT32_MIN, 4294967295u, 1},
      {"abc", "5", "5", "x", "Please enter an integer.", 200, -3, 100, 1000},
      {"3x", "5", "5", "x", "Please enter an integer.", 200, -3, 100, 1000},
      {"", "5", "5", "x", "Please enter an integer.", 200, -3, 100, 1000},
      {"2147483648", "5", "5", "x", "Please enter an integer.", 200, -3, 100, 1000},
      {"7", "-1", "5", "x", "Please enter a positive integer.", 201, 7, 100, 1000},
      {"7", "4294967296", "5", "x", "Please enter a positive integer.", 201, 7, 100, 1000},
      {"7", "8", "0", "x", "Please enter an integer between 1 and 32000.", 202, 7, 8, 0},
      {"7", "8", "32001", "x", "Please enter an integer between 1 and 32000.", 202, 7, 8, 32001},
      {"7", "8", "9", "123456789", "Enter no more than 8 characters.", 203, 7, 8, 9},
  };
  for (const Case& c : cases) {
    FieldsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    messages.clear();
    dialog.SetDlgItemText(200, c.gap);
    dialog.SetDlgItemText(201, c.length);
    dialog.SetDlgItemText(202, c.depth);
    dialog.SetDlgItemText(203, c.name);
    SendMessage(dialog.GetDlgItem(204), BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_EQ(c.message == nullptr, dialog.UpdateData(true)) << c.gap << " " << c.length << " " << c.depth;
    EXPECT_EQ(c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}, messages) << c.gap;
    EXPECT_EQ(c.gapTaken, dialog.gap) << c.gap;
    EXPECT_EQ(c.lengthTaken, dialog.length) << c.length;
    EXPECT_EQ(c.depthTaken, dialog.depth) << c.depth;
    // The switch comes last: taken only when every field passed.
    EXPECT_EQ(c.message ? 1 : 0, dialog.on) << c.gap;
    if (c.message) {
      EXPECT_EQ(c.focused, GetDlgCtrlID(GetFocus())) << c.gap;
    }
  }
}

TEST_F(DdxTest, OkStaysOpenOnABadFieldAndEndsOnceItIsMended) {
  FieldsDialog dialog;
  ASSERT_TRUE(dialog.Create());
  const HWND hwnd = dialog.m_hWnd;
  dialog.SetDlgItemText(202, "0");
  SendMessage(hwnd, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(1u, messages.size());
  dialog.SetDlgItemText(202, "20");
  SendMessage(hwnd, WM_COMMAND, IDOK, 0);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(20, dialog.depth);
}

}  // namespace
