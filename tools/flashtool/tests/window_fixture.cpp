// window_fixture.cpp - the update program's windows on their GUI thread for the tests
#include "window_fixture.h"

#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"

#include <chrono>

namespace flashtool_test {

WindowTest::WindowTest() {
  flashtool::SetProgressEndPause(0);
  winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
    std::lock_guard<std::mutex> hold(boxLock_);
    boxes_.push_back(request.text);
    if (answers_.empty()) return winlite::IDOK;
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

WindowTest::~WindowTest() {
  if (gui_.joinable()) {
    EXPECT_TRUE(WaitForEnd());
    finished_ = true;
    gui_.join();
  }
  winlite::SetMessageBoxHandler(nullptr);
}

void WindowTest::Start(const flashtool::Options& options,
                       const std::function<void(flashtool::UpdateEngine&)>& prepare) {
  gui_ = std::thread([this, options, prepare] {
    winlite::Startup(backend);
    exitCode = flashtool::RunUpdateProgram(options, log, [&](flashtool::UpdateEngine& engine) {
      engine.pause = [](unsigned) {};
      if (prepare) prepare(engine);
    });
    ended_ = true;
    driver.ServeUntil([this] { return finished_.load(); });
    winlite::Shutdown();
  });
  while (winlite::GuiThread() != gui_.get_id()) std::this_thread::yield();
}

bool WindowTest::WaitForEnd() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!ended_) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void WindowTest::AnswerBoxes(std::initializer_list<int> answers) {
  std::lock_guard<std::mutex> hold(boxLock_);
  answers_.insert(answers_.end(), answers);
}

std::vector<std::string> WindowTest::BoxTexts() {
  std::lock_guard<std::mutex> hold(boxLock_);
  return boxes_;
}

void WindowTest::Click(winlite::HWND window, int id) {
  winlite::HWND button = nullptr;
  driver.OnGui([&] { button = winlite::GetDlgItem(window, id); });
  ASSERT_NE(button, nullptr) << id;
  driver.Click(button);
  driver.WaitIdle();
}

int WindowTest::Rows(winlite::HWND main) {
  int rows = 0;
  driver.OnGui([&] {
    rows = static_cast<int>(winlite::SendMessage(winlite::GetDlgItem(main, flashtool::kModuleList),
                                                 winlite::LVM_GETITEMCOUNT, 0, 0));
  });
  return rows;
}

}  // namespace flashtool_test
