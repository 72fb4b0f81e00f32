// scriptedresponder_test.cpp - a script drives a dialog: clicks, typing, texts, boxes and close
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "winfixture.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/scriptedresponder.h"

namespace {

using namespace winlite;

// Runs a modal dialog with no user: a script file supplies the clicks, typing, box answers and the
// close, and the responder writes what it read to a second file with ".out" added to the name. The
// dialog procedure stores each message box answer here, so the test can compare both the answers
// and the output file.
std::vector<int> boxAnswers;

std::intptr_t ScriptedDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && LOWORD(wParam) == 40)
    boxAnswers.push_back(MessageBox(dialog, "Sure?\nReally", "Question", MB_OKCANCEL));
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
  return 0;
}

TEST_F(WinTest, AScriptTypesReadsAnswersBoxesAndCloses) {
  boxAnswers.clear();
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("responder-" + std::to_string(::getpid()) + ".txt");
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before the responder is made. The scripted answer serves one box only: the first click gets 2,
  // which is IDCANCEL, and the second gets IDOK.
  std::ofstream(script) << "answer|2\n"
                           "wait|Scripted\n"
                           "type|Scripted|41|typed text\n"
                           "text|Scripted|41\n"
                           "click|Scripted|40\n"
                           "click|Scripted|40\n"
                           "close|Scripted\n";
  DialogTemplate form;
  form.caption = "Scripted";
  form.cx = 120;
  form.cy = 60;
  form.items = {{WC_BUTTON, "Ask", 40, 7, 7, 50, 14, BS_PUSHBUTTON}, {WC_EDIT, "", 41, 7, 25, 80, 14, WS_TABSTOP}};
  std::intptr_t result = 0;
  {
    // The responder must exist before the dialog opens, because DialogBoxIndirect blocks until the
    // script closes it. Leaving this scope destroys the responder before its output is read.
    ScriptedResponder responder(backend, script.string());
    result = DialogBoxIndirect(form, nullptr, ScriptedDialog, 0);
    responder.Finish();
  }
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(boxAnswers, (std::vector<int>{IDCANCEL, IDOK}));
  std::ifstream in(script.string() + ".out");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // A line break inside a box text is written as a backslash and an n, so each record stays on one
  // line.
  EXPECT_EQ(lines, (std::vector<std::string>{"text|41|typed text", "box|Question|Sure?\\nReally",
                                             "box|Question|Sure?\\nReally"}));
  std::filesystem::remove(script);
  std::filesystem::remove(script.string() + ".out");
}

}  // namespace
