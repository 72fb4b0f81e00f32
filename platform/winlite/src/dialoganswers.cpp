// dialoganswers.cpp - the scripted answers of modal dialogs, read at Startup
#include "winlite/dialoganswers.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "core.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace {

struct ScriptedAnswer {
  int id = 0;
  std::string title;
  bool used = false;
};

std::mutex answersLock;
std::vector<ScriptedAnswer> answers;

// "<id> <title>"; false for a line without both.
bool ParseLine(std::string line, ScriptedAnswer& answer) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::size_t space = line.find(' ');
  if (space == 0 || space == std::string::npos || space + 1 == line.size()) return false;
  char* end = nullptr;
  const long id = std::strtol(line.c_str(), &end, 10);
  if (end != line.c_str() + space || id <= 0 || id > 0xFFFF) return false;
  answer = {int(id), line.substr(space + 1)};
  return true;
}

}  // namespace

namespace core {

void LoadDialogAnswers() {
  std::lock_guard<std::mutex> hold(answersLock);
  answers.clear();
  const char* path = std::getenv(kDialogAnswersVariable);
  if (!path || !*path) return;
  std::ifstream script(path);
  std::string line;
  ScriptedAnswer answer;
  while (std::getline(script, line))
    if (ParseLine(line, answer)) answers.push_back(answer);
}

void AnswerFromScript(HWND dialog) {
  const std::string title = GetWindowText(dialog);
  int id = 0;
  {
    std::lock_guard<std::mutex> hold(answersLock);
    for (ScriptedAnswer& answer : answers) {
      if (answer.used || answer.title != title) continue;
      answer.used = true;
      id = answer.id;
      break;
    }
  }
  if (id != 0) PostMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

}  // namespace core

}  // namespace winlite
