// scriptedresponder.cpp - a program's windows driven by a script
#include "winlite/scriptedresponder.h"

#include "display/headless.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

#include <atomic>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

namespace winlite {

struct ScriptedResponder::State {
  std::atomic<bool> done{false};
  std::mutex lock;
  std::deque<int> answers;
  std::ofstream out;
  void Write(const std::string& line) {
    std::lock_guard<std::mutex> hold(lock);
    out << line << "\n";
    out.flush();
  }
};

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream text(line);
  std::string word;
  while (std::getline(text, word, '|')) words.push_back(word);
  return words;
}

std::string Escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
  return escaped;
}

// The control with the id in the window's tree, depth first.
HWND FindControl(HWND window, int id) {
  for (HWND child : GetChildren(window)) {
    if (GetDlgCtrlID(child) == id && IsWindowVisible(child)) return child;
    if (HWND inner = FindControl(child, id)) return inner;
  }
  return nullptr;
}

bool Run(TestDriver& driver, ScriptedResponder::State& state, const std::vector<std::string>& words) {
  const std::string& command = words[0];
  if (command == "answer") return true;
  if (words.size() < 2) return false;
  const HWND window = driver.WaitForWindow(words[1], 20000);
  if (!window) return false;
  if (command == "wait") return true;
  if (command == "close") {
    driver.Close(window);
    return true;
  }
  if (words.size() < 3) return false;
  if (command == "key") {
    driver.Key(window, std::atoi(words[2].c_str()));
    driver.WaitIdle();
    return true;
  }
  HWND control = nullptr;
  driver.OnGui([&] { control = FindControl(window, std::atoi(words[2].c_str())); });
  if (!control) return false;
  if (command == "click" || command == "press") {
    driver.Click(control);
    if (command == "click") driver.WaitIdle();
  } else if (command == "list") {
    std::string rows;
    driver.OnGui([&] {
      const int count = static_cast<int>(SendMessage(control, LB_GETCOUNT, 0, 0));
      for (int row = 0; row < count; ++row) {
        if (row > 0) rows.push_back(',');
        rows.append(GetListBoxText(control, row));
      }
    });
    state.Write("list|" + words[2] + "|" + rows);
  } else if (command == "row" && words.size() >= 4) {
    int height = 0;
    driver.OnGui([&] { height = static_cast<int>(SendMessage(control, LB_GETITEMHEIGHT, 0, 0)); });
    driver.ClickAt(control, {8, 2 + std::atoi(words[3].c_str()) * height + height / 2});
    driver.WaitIdle();
  } else if (command == "type" && words.size() >= 4) {
    driver.OnGui([&] {
      SetWindowText(control, "");
      SetFocus(control);
    });
    driver.Type(control, words[3]);
    driver.WaitIdle();
  } else if (command == "text") {
    state.Write("text|" + words[2] + "|" + Escaped(driver.Text(control)));
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<ScriptedResponder> ScriptedResponder::FromEnvironment(display::HeadlessBackend& backend) {
  const char* script = std::getenv(kResponderScriptVariable);
  if (!script || !*script) return nullptr;
  return std::make_unique<ScriptedResponder>(backend, script);
}

ScriptedResponder::ScriptedResponder(display::HeadlessBackend& backend, const std::string& script)
    : backend_(backend), state_(std::make_shared<State>()) {
  std::vector<std::vector<std::string>> lines;
  std::ifstream file(script);
  std::string line;
  while (std::getline(file, line)) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    if (words[0] == "answer" && words.size() >= 2) state_->answers.push_back(std::atoi(words[1].c_str()));
    lines.push_back(std::move(words));
  }
  state_->out.open(script + ".out", std::ios::trunc);
  std::shared_ptr<State> state = state_;
  SetMessageBoxHandler([state](const MessageBoxRequest& request) {
    state->Write("box|" + request.caption + "|" + Escaped(request.text));
    std::lock_guard<std::mutex> hold(state->lock);
    if (state->answers.empty()) return IDOK;
    const int answer = state->answers.front();
    state->answers.pop_front();
    return answer;
  });
  thread_ = std::thread([&backend, state, lines] {
    TestDriver driver(backend);
    for (const std::vector<std::string>& words : lines) {
      if (Run(driver, *state, words)) continue;
      std::string text;
      for (const std::string& word : words) text += (text.empty() ? "" : "|") + word;
      state->Write("failed|" + text);
      break;
    }
    state->done = true;
  });
}

void ScriptedResponder::Finish() {
  TestDriver(backend_).ServeUntil([this] { return state_->done.load(); });
  if (thread_.joinable()) thread_.join();
}

ScriptedResponder::~ScriptedResponder() {
  if (thread_.joinable()) thread_.join();
  SetMessageBoxHandler(nullptr);
}

}  // namespace winlite
