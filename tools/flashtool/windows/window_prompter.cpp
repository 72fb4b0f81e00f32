// window_prompter.cpp - message boxes from any thread and the unknown-module question
#include "window_prompter.h"

#include "flashtool/update_windows.h"

#include "winlite/anythreadbox.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

#include <string>

namespace flashtool {

namespace {

const char* const kNameChoices[] = {"R2350A", "R2398A", "R2328A", "R2318A", "<other>"};

struct NameQuestion {
  std::string address;
  std::string slot;
  std::string frame;
  std::string chosen;
};

std::intptr_t NameQuestionProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                               winlite::LPARAM lParam) {
  using namespace winlite;
  auto* question = static_cast<NameQuestion*>(GetWindowData(hwnd));
  if (message == WM_INITDIALOG) {
    question = reinterpret_cast<NameQuestion*>(lParam);
    SetWindowData(hwnd, question);
    SetDlgItemText(hwnd, 211, question->address);
    SetDlgItemText(hwnd, 212, question->slot);
    SetDlgItemText(hwnd, 213, question->frame);
    for (const char* name : kNameChoices)
      SendMessage(GetDlgItem(hwnd, kNameList), CB_ADDSTRING, 0, LPARAM(name));
    return 1;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    HWND names = GetDlgItem(hwnd, kNameList);
    std::string chosen;
    LRESULT index = SendMessage(names, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR ||
        SendMessage(names, CB_GETLBTEXT, WPARAM(index), LPARAM(&chosen)) == CB_ERR) {
      MessageBox(hwnd, "Module name undefined.", kApplicationName, MB_OK);
      return 1;
    }
    question->chosen = chosen;
    EndDialog(hwnd, IDOK);
    return 1;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) return 1;  // only OK ends it
  return 0;
}

}  // namespace

BoxAnswer WindowPrompter::Show(const std::string& text, const std::string& caption, BoxIcon icon,
                               BoxButtons buttons) {
  using namespace winlite;
  UINT type = buttons == BoxButtons::YesNo ? MB_YESNO : MB_OK;
  if (icon == BoxIcon::Error) type |= MB_ICONERROR;
  if (icon == BoxIcon::Information) type |= MB_ICONINFORMATION;
  int answer = MessageBoxFromAnyThread(owner, text, caption.empty() ? kApplicationName : caption, type);
  return answer == IDYES ? BoxAnswer::Yes : answer == IDNO ? BoxAnswer::No : BoxAnswer::Ok;
}

std::string WindowPrompter::AskModuleName(const std::string& address, const std::string& slot,
                                          const std::string& frame) {
  using namespace winlite;
  DialogTemplate dialog;
  dialog.caption = kApplicationName;
  dialog.cx = 180;
  dialog.cy = 108;
  dialog.items = {
      {WC_STATIC, "Unknown module detected:", -1, 7, 7, 160, 8},
      {WC_STATIC, "Logical Address:", -1, 7, 22, 60, 8},
      {WC_EDIT, "", 211, 70, 20, 40, 12, ES_READONLY},
      {WC_STATIC, "Slot Number:", -1, 7, 36, 60, 8},
      {WC_EDIT, "", 212, 70, 34, 40, 12, ES_READONLY},
      {WC_STATIC, "Frame Number:", -1, 7, 50, 60, 8},
      {WC_EDIT, "", 213, 70, 48, 40, 12, ES_READONLY},
      {WC_STATIC, "Module Name:", -1, 7, 66, 60, 8},
      {WC_COMBOBOX, "", kNameList, 70, 64, 70, 12, CBS_DROPDOWNLIST | WS_TABSTOP},
      {WC_BUTTON, "OK", IDOK, 65, 86, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  NameQuestion question{address, slot, frame, ""};
  DialogBoxIndirect(dialog, owner, NameQuestionProc, LPARAM(&question));
  return question.chosen;
}

}  // namespace flashtool
