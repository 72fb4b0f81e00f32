// boxrecorder.h - the window layer on the headless backend with every message box recorded
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/headless.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

// Answers every box with OK and keeps its text, caption and type.
class BoxRecorder {
public:
  BoxRecorder() {
    previous_ = winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes.push_back(request);
      return winlite::IDOK;
    });
  }
  ~BoxRecorder() { winlite::SetMessageBoxHandler(previous_); }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes) texts.push_back(box.text);
    return texts;
  }
  std::vector<winlite::MessageBoxRequest> boxes;

private:
  winlite::MessageBoxHandler previous_;
};

class HeadlessTest : public ::testing::Test {
protected:
  void SetUp() override { winlite::Startup(backend); }
  void TearDown() override { winlite::Shutdown(); }
  display::HeadlessBackend backend;
  BoxRecorder recorder;
};
