// dialoganswers_test.cpp - modal dialogs and message boxes answered from the script that the
// environment names
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "winfixture.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/dialoganswers.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"

namespace {

using namespace winlite;

constexpr int kNobodyAnswered = 99;

// Ends with the button clicked; a timer, which comes only after everything posted, ends it
// with kNobodyAnswered.
std::intptr_t QuestionProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) SetTimer(dialog, 1, 100);
  if (message == WM_TIMER) EndDialog(dialog, kNobodyAnswered);
  if (message != WM_COMMAND) return message == WM_INITDIALOG;
  EndDialog(dialog, LOWORD(wParam));
  return 1;
}

class DialogAnswersTest : public WinTest {
protected:
  void SetUp() override {
    script = std::filesystem::temp_directory_path() / ("answers-" + std::to_string(getpid()) + ".txt");
    std::ofstream(script) << "2 Question\r\n7 Box\n\nOK Question\n5\n1 Question\n";
    setenv(kDialogAnswersVariable, script.c_str(), 1);
    WinTest::SetUp();  // reads the script
  }
  void TearDown() override {
    WinTest::TearDown();
    unsetenv(kDialogAnswersVariable);
    std::filesystem::remove(script);
  }
  std::intptr_t Ask(const std::string& title) {
    DialogTemplate question;
    question.caption = title;
    question.cx = 120;
    question.cy = 40;
    question.items = {{WC_BUTTON, "OK", IDOK, 4, 20, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
                      {WC_BUTTON, "Cancel", IDCANCEL, 60, 20, 50, 14, WS_TABSTOP}};
    return DialogBoxIndirect(question, nullptr, QuestionProc, 0);
  }
  std::filesystem::path script;
};

TEST_F(DialogAnswersTest, EachLineClicksItsButtonInOneDialogOfItsTitleInFileOrder) {
  EXPECT_EQ(Ask("Other"), kNobodyAnswered);
  EXPECT_EQ(Ask("Question"), IDCANCEL);
  EXPECT_EQ(MessageBox(nullptr, "Go on?", "Box", MB_YESNO), IDNO);
  EXPECT_EQ(Ask("Question"), IDOK);  // the malformed lines were skipped
  EXPECT_EQ(Ask("Question"), kNobodyAnswered);
}

}  // namespace
